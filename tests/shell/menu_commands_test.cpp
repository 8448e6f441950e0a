// The main dialog's commands that open other windows: the three lexicons, Preferences, help and
// Exit.
#include <filesystem>

#include "help_viewer.h"
#include "shell_fixture.h"

namespace qvtest {
namespace {

using namespace qv::res;
namespace drive = qv::ui::testing;

using MenuCommandsTest = ShellTest;

// The supplemental lexicon file is seeded with one word before open(), so that list is not empty.
// Each lexicon command must open the editor under its own title, listing as many words as its
// WordList holds. clearLog runs per case so that dialogs()[0] is the current case's editor.
TEST_F(MenuCommandsTest, EachLexiconCommandEditsItsOwnListUnderItsTitle) {
    writeFile(context.preferences->suppLexFileName.chars(), "quorvel\r\n");
    open();
    struct Case {
        int command;
        const char* title;
        const qv::WordList* list;
    };
    const Case cases[] = {
        {kCmUserLexicon, "User Lexicon", context.userLexicon.get()},
        {kCmSupplementalLexicon, "Supplemental Lexicon", context.supplementalLexicon.get()},
        {kCmExclusionLexicon, "Exclusion Lexicon", context.exclusionLexicon.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        script.clearLog();
        std::vector<std::string> words;
        // Runs when the editor opens: it reads the list and then clicks Close, which lets
        // chooseMenuItem return.
        script.inNextDialog([&](qv::ui::Dialog& dialog) {
            words = drive::listEntries(dialog, kLexWordList);
            drive::click(dialog, kLexCloseButton);
        });
        ASSERT_TRUE(drive::chooseMenuItem(*window, c.command));
        ASSERT_EQ(script.dialogs().size(), 1u);
        EXPECT_EQ(script.dialogs()[0].templateId, kLexiconEditorId);
        EXPECT_EQ(script.dialogs()[0].caption, c.title);
        EXPECT_EQ(words.size(), c.list->count());
    }
    EXPECT_TRUE(script.problems().empty());
}

// Inside the editor, the input answer is queued before Add is clicked, and No answers the yes/no
// question that follows. The capitalised "Quorvel" is then accepted by Check Word.
TEST_F(MenuCommandsTest, WordAddedInTheUserLexiconIsAcceptedByTheNextCheck) {
    open();
    script.inNextDialog([&](qv::ui::Dialog& dialog) {
        script.typeInNextDialog(qv::ui::kInputEditId, "quorvel", qv::ui::IDOK);
        drive::click(dialog, kLexAddButton);
        script.answer(qv::ui::IDNO);
        drive::click(dialog, kLexCloseButton);
    });
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmUserLexicon));
    script.typeInNextDialog(qv::ui::kInputEditId, "Quorvel", qv::ui::IDOK);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckWord));
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().text, "\"Quorvel\" is correctly spelled.");
    EXPECT_TRUE(script.problems().empty());
}

// Clicking the box flips alwaysSuggest from 0 to 1, and OK applies the change to the shared
// preferences.
TEST_F(MenuCommandsTest, PreferencesChangedInTheDialogApplyToTheRunningProgram) {
    context.preferences->alwaysSuggest = 0;
    open();
    script.inNextDialog([](qv::ui::Dialog& dialog) {
        EXPECT_EQ(dialog.templateId(), kPreferencesDialogId);
        drive::click(dialog, kPrefAlwaysSuggestBox);
        drive::click(dialog, kPrefOkButton);
    });
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmPreferences));
    EXPECT_EQ(context.preferences->alwaysSuggest, 1);
    EXPECT_TRUE(script.problems().empty());
}

// The help index opens without search focus, and Search focuses the search field. searchHelp
// reports whether a phrase occurs in the help text. Choosing Exit also closes the help window.
TEST_F(MenuCommandsTest, HelpIndexShowsTheContentsAndSearchFocusesItsField) {
    open();
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmHelpIndex));
    qv::ui::HelpWindowState help = qv::ui::helpWindowState();
    ASSERT_TRUE(help.open);
    EXPECT_TRUE(help.found) << help.path;
    EXPECT_EQ(std::filesystem::path(help.path).filename(), "quorvapp.hlp");
    EXPECT_EQ(help.title, "Quorvel Help");
    EXPECT_FALSE(help.searchFocused);
    for (const char* topic : {"Contents", "Checking the clipboard", "Exclusion lexicon",
                              "Make backup of changed files", "Fog index", "quorvapp.ini"}) {
        EXPECT_NE(help.text.find(topic), std::string::npos) << topic;
    }

    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmHelpSearch));
    help = qv::ui::helpWindowState();
    EXPECT_TRUE(help.open);
    EXPECT_TRUE(help.searchFocused);
    EXPECT_TRUE(qv::ui::searchHelp("Replace All"));
    EXPECT_FALSE(qv::ui::searchHelp("xyzzy-not-in-help"));

    // The help window goes with the main window.
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmExit));
    drive::processEvents();
    EXPECT_FALSE(window->isWindow());
    EXPECT_FALSE(qv::ui::helpWindowState().open);
}

}  // namespace
}  // namespace qvtest
