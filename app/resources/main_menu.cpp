// Menu 120, the main dialog's menu bar.
#include "main_menu.h"

#include "resource_ids.h"

namespace qv::res {

using namespace ui;

namespace {

// Each item pairs its text, where '&' marks the mnemonic letter, with the command id it sends. An
// empty text paired with kSeparator makes a separator rather than a command.
constexpr MenuItemTemplate kFileItems[] = {
    {"&Check...", kCmFileCheck},
    {"", kSeparator},
    {"E&xit", kCmExit},
};
constexpr MenuItemTemplate kCheckItems[] = {
    {"&File...", kCmCheckFile},
    {"&Clipboard", kCmCheckClipboard},
    {"&Word...", kCmCheckWord},
};
constexpr MenuItemTemplate kOptionsItems[] = {
    {"&Preferences...", kCmPreferences},
};
constexpr MenuItemTemplate kLexiconItems[] = {
    {"&User...", kCmUserLexicon},
    {"&Supplemental...", kCmSupplementalLexicon},
    {"&Exclusion...", kCmExclusionLexicon},
};
constexpr MenuItemTemplate kHelpItems[] = {
    {"&Index", kCmHelpIndex},
    {"&Search for help on...", kCmHelpSearch},
    {"", kSeparator},
    {"&About Quorvel...", kCmAbout},
};
// The popups appear on the bar in this array order, from File first to Help last.
constexpr MenuPopupTemplate kPopups[] = {
    {"&File", kFileItems},       {"&Check", kCheckItems}, {"&Options", kOptionsItems},
    {"&Lexicon", kLexiconItems}, {"&Help", kHelpItems},
};
constexpr MenuTemplate kMainMenu{kMainMenuId, kPopups};

}  // namespace

// kMainMenuId is the menu id that the main dialog's template names, which ties this bar to that
// dialog.
const MenuTemplate& mainMenuTemplate() {
    return kMainMenu;
}

}  // namespace qv::res
