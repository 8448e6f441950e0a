// The main dialog's commands that open other dialogs: the three lexicons and Preferences.
#include "shell_fixture.h"

namespace qvtest {
namespace {

using namespace qv::res;
namespace drive = qv::ui::testing;

using MenuCommandsTest = ShellTest;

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

}  // namespace
}  // namespace qvtest
