// The dialog templates: every control with its id, class, styles, place and size in dialog
// units, and text, in tab order.
#include "dialog_templates.h"

#include "resource_ids.h"
#include "window_codes.h"

namespace qv::res {

using namespace ui;

namespace {

// Every control starts from kChild and so is made shown. Static text adds WS_GROUP rather than
// WS_TABSTOP, so Tab never reaches it, but it starts a new group.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr std::uint32_t kPushButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;
// Each dialog here except the lexicon editor gives this style to exactly one button: Ignore in the
// main dialog, OK in the others.
constexpr std::uint32_t kDefaultButton = kChild | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr std::uint32_t kLeftText = kChild | WS_GROUP | SS_LEFT;
constexpr std::uint32_t kRightText = kChild | WS_GROUP | SS_RIGHT;
// The statistics, About, lexicon editor and input dialogs use this style. The preferences dialog
// spells out its own style, which has no WS_VISIBLE and no DS_NOIDLEMSG.
constexpr std::uint32_t kModalStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_NOIDLEMSG;

// Each entry is the id, class and style, then x, y, width and height in dialog units, then the
// text. The buttons form one column at x 162, each 54 wide, except Stop at 55 by 13. The
// suggestion list has no WS_TABSTOP, so Tab passes it by.
constexpr ControlTemplate kMainControls[] = {
    {kAddToLexButton, ControlClass::Button, kPushButton, 162, 38, 54, 12, "&Add to Lex"},
    {kRecheckButton, ControlClass::Button, kPushButton, 162, 52, 54, 12, "Rechec&k..."},
    {kSuggestButton, ControlClass::Button, kPushButton, 162, 70, 54, 12, "S&uggest"},
    {kIgnoreButton, ControlClass::Button, kDefaultButton, 162, 86, 54, 12, "&Ignore"},
    {kIgnoreAllButton, ControlClass::Button, kPushButton, 162, 102, 54, 12, "I&gnore All"},
    {kReplaceButton, ControlClass::Button, kPushButton, 162, 118, 54, 12, "&Replace"},
    {kReplaceAllButton, ControlClass::Button, kPushButton, 162, 134, 54, 12, "R&eplace All"},
    {kUndoButton, ControlClass::Button, kPushButton, 162, 150, 54, 12, "U&ndo last"},
    {kStopButton, ControlClass::Button, kPushButton, 162, 166, 55, 13, "&Stop checking"},
    {kCorrectionEdit, ControlClass::Edit, kChild | WS_BORDER | WS_TABSTOP | ES_LEFT, 66, 50, 88, 12,
     ""},
    {kSuggestionList, ControlClass::ListBox,
     kChild | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_DISABLENOSCROLL, 26, 74, 128, 110, ""},
    {kContextEdit, ControlClass::Edit,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 6,
     4, 208, 32, ""},
    {kNoId, ControlClass::Static, kRightText, 6, 40, 56, 8, "Misspelled word:"},
    {kNoId, ControlClass::Static, kRightText, 26, 52, 36, 8, "Correction:"},
    {kNoId, ControlClass::Static, kRightText, 4, 190, 54, 8, "Words checked:"},
    {kWordCountText, ControlClass::Static, kLeftText, 62, 190, 24, 8, "999999"},
    {kPercentText, ControlClass::Static, kLeftText, 198, 190, 18, 8, "xxx%"},
    {kMisspelledText, ControlClass::Static, kLeftText, 66, 40, 84, 8, "misspelled word"},
};

// This is the only dialog that names a menu and a window class and can be minimized. Its caption
// is written out here rather than taken from appName, so a rename must change both. The bottom
// row, at y 190 and 8 high, ends at 198, inside the height of 201.
constexpr DialogTemplate kMainDialog{
    kMainDialogId,
    WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_NOIDLEMSG,
    20,
    35,
    222,
    201,
    kMainMenuId,
    kMainClassName,
    "Quorvel",
    kMainControls};

// The values sit in a column at x 96 (the file name at 95), to the right of their labels. The
// grade label is 16 high so its text can take two lines; it ends at 58, and the fog row starts at
// 60 just below it.
constexpr ControlTemplate kStatisticsControls[] = {
    {kNoId, ControlClass::Static, kLeftText, 32, 8, 60, 8, "Finished checking"},
    {kStatNameText, ControlClass::Static, kLeftText, 95, 8, 60, 8, "filename.exe"},
    {kStatWordsText, ControlClass::Static, kLeftText, 96, 22, 26, 8, "999999"},
    {kNoId, ControlClass::Static, kLeftText, 40, 22, 52, 8, "Words checked"},
    {kStatSentencesText, ControlClass::Static, kLeftText, 96, 32, 26, 8, "999999"},
    {kNoId, ControlClass::Static, kLeftText, 56, 32, 36, 8, "Sentences"},
    {kNoId, ControlClass::Static, kRightText, 20, 42, 72, 16, "Flesch-Kincaid readability grade"},
    {kStatGradeText, ControlClass::Static, kLeftText, 96, 42, 38, 8, "xx.yy"},
    {kNoId, ControlClass::Static, kLeftText, 58, 60, 32, 8, "Fog index"},
    {kStatFogText, ControlClass::Static, kLeftText, 96, 60, 38, 8, "xx.yy"},
    {kStatOkButton, ControlClass::Button, kDefaultButton, 76, 76, 24, 14, "&OK"},
};

// The OK button, at y 76 and 14 high, ends at 90 of the 95-unit height.
constexpr DialogTemplate kStatisticsDialog{
    kStatisticsDialogId, kModalStyle, 18, 18, 170, 95, kNoMenu, "", "Quorvel", kStatisticsControls};

// The icon control takes kIconName as its text with SS_ICON rather than words to show. The two
// version fields at x 82 are 20 units wide.
constexpr ControlTemplate kAboutControls[] = {
    {kNoId, ControlClass::Static, kLeftText, 44, 6, 52, 8, "Quorvel"},
    {kNoId, ControlClass::Static, kLeftText, 52, 20, 28, 8, "Version:"},
    {kNoId, ControlClass::Static, kLeftText, 38, 30, 42, 8, "DLL Version:"},
    {kAboutAppVersionText, ControlClass::Static, kLeftText, 82, 20, 20, 8, "x.yy"},
    {kAboutEngineVersionText, ControlClass::Static, kLeftText, 82, 30, 20, 8, "x.yy"},
    {kAboutOkButton, ControlClass::Button, kDefaultButton, 60, 74, 24, 14, "&OK"},
    {kNoId, ControlClass::Static, kChild | SS_ICON, 11, 15, 16, 16, kIconName},
    {kNoId, ControlClass::Static, kLeftText, 38, 44, 60, 8, "Spell checker"},
    {kNoId, ControlClass::Static, kLeftText, 30, 54, 78, 8, "for text documents"},
};

constexpr DialogTemplate kAboutDialog{kAboutDialogId,  kModalStyle,   18, 18, 142, 92, kNoMenu, "",
                                      "About Quorvel", kAboutControls};

// The lexicon editor: the list of words on the left, its buttons 20 units apart on the right.
// The list keeps the engine's order. Its caption is the title of the lexicon being edited.
constexpr ControlTemplate kLexiconEditorControls[] = {
    {kLexWordList, ControlClass::ListBox,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_DISABLENOSCROLL, 8, 8, 118,
     138, ""},
    {kLexAddButton, ControlClass::Button, kPushButton, 136, 8, 46, 14, "&Add..."},
    {kLexDeleteButton, ControlClass::Button, kPushButton, 136, 28, 46, 14, "&Delete"},
    {kLexNewButton, ControlClass::Button, kPushButton, 136, 48, 46, 14, "&New"},
    {kLexOpenButton, ControlClass::Button, kPushButton, 136, 68, 46, 14, "&Open..."},
    {kLexMergeButton, ControlClass::Button, kPushButton, 136, 88, 46, 14, "&Merge..."},
    {kLexSaveButton, ControlClass::Button, kPushButton, 136, 108, 46, 14, "&Save..."},
    {kLexCloseButton, ControlClass::Button, kPushButton, 136, 128, 46, 14, "&Close"},
};

// The buttons step 20 units from y 8, so Close at 128 ends at 142. The list, at y 8 with height
// 138, ends at 146, within the height of 153. No button in this dialog is the default.
constexpr DialogTemplate kLexiconEditor{
    kLexiconEditorId, kModalStyle,           90, 57, 190, 153, kNoMenu, "",
    "Lexicon",        kLexiconEditorControls};

// The preferences: six check boxes, then OK (the default) and Cancel.
constexpr std::uint32_t kAutoCheckBox = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
// The boxes are matched to options by id, so their order here, which differs from the field order
// of Preferences, sets only the tab order and layout. Rows step 10 units, except after the
// mixed-case box, which is 11 high, so the next row starts at 39.
constexpr ControlTemplate kPreferencesControls[] = {
    {kPrefCapWordsBox, ControlClass::Button, kAutoCheckBox, 12, 8, 116, 10,
     "&Ignore capitalized words"},
    {kPrefNumbersBox, ControlClass::Button, kAutoCheckBox, 12, 18, 128, 10,
     "I&gnore words with numbers/symbols"},
    {kPrefMixedCaseBox, ControlClass::Button, kAutoCheckBox, 12, 28, 112, 11,
     "&Report mixed-case words"},
    {kPrefDoubledWordsBox, ControlClass::Button, kAutoCheckBox, 12, 39, 114, 10,
     "R&eport doubled words"},
    {kPrefAlwaysSuggestBox, ControlClass::Button, kAutoCheckBox, 12, 49, 114, 10,
     "&Always suggest"},
    {kPrefBackupBox, ControlClass::Button, kAutoCheckBox, 12, 59, 114, 10,
     "&Make backup of changed files"},
    {kPrefOkButton, ControlClass::Button, kDefaultButton, 30, 78, 32, 14, "&OK"},
    {kPrefCancelButton, ControlClass::Button, kPushButton, 84, 78, 32, 14, "&Cancel"},
};

// The widest box, 128 units wide starting at x 12, ends at 140, inside the width of 147.
constexpr DialogTemplate kPreferencesDialog{kPreferencesDialogId,
                                            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                            18,
                                            18,
                                            147,
                                            98,
                                            kNoMenu,
                                            "",
                                            "Preferences",
                                            kPreferencesControls};

// The one-line input dialog: prompt, edit, "&OK" and "&Cancel". Its caption comes from the
// caller.
constexpr ControlTemplate kInputControls[] = {
    {kInputPromptId, ControlClass::Static, kLeftText, 6, 6, 168, 8, ""},
    {kInputEditId, ControlClass::Edit, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 6, 18, 168,
     12, ""},
    {IDOK, ControlClass::Button, kDefaultButton, 40, 38, 40, 14, "&OK"},
    {IDCANCEL, ControlClass::Button, kPushButton, 100, 38, 40, 14, "&Cancel"},
};

// The caption and prompt are empty here and come from the caller. The buttons use IDOK and
// IDCANCEL as ids, the same values LexiconEditor::add tests the input dialog's result against.
constexpr DialogTemplate kInputDialog{
    kInputTemplateId, kModalStyle, 30, 30, 180, 58, kNoMenu, "", "", kInputControls};

}  // namespace

// Each getter returns a reference to a namespace-scope constexpr object, which has static storage,
// so the reference stays valid for the whole run.
const DialogTemplate& mainDialogTemplate() {
    return kMainDialog;
}
const DialogTemplate& statisticsDialogTemplate() {
    return kStatisticsDialog;
}
const DialogTemplate& aboutDialogTemplate() {
    return kAboutDialog;
}
const DialogTemplate& lexiconEditorTemplate() {
    return kLexiconEditor;
}
const DialogTemplate& preferencesDialogTemplate() {
    return kPreferencesDialog;
}
const DialogTemplate& inputDialogTemplate() {
    return kInputDialog;
}

}  // namespace qv::res
