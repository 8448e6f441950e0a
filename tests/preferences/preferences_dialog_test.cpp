// The Preferences dialog on real widgets, offscreen, run through the scripting seam.
#include "preferences_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialog_driver.h"
#include "resources.h"
#include "scoped_variable.h"
#include "scripted_modals.h"
#include "temp_dir.h"

namespace {

using namespace qv::res;
using qv::Preferences;
using qv::PreferencesDialog;
namespace drive = qv::ui::testing;

// The box of each option, in the order the dialog lists them from the top.
constexpr int kBoxesTopDown[] = {kPrefCapWordsBox,     kPrefNumbersBox,       kPrefMixedCaseBox,
                                 kPrefDoubledWordsBox, kPrefAlwaysSuggestBox, kPrefBackupBox};

// Points XDG_CONFIG_HOME at a temporary config directory, so quorvapp.ini is read and written
// there. The directory itself is not created; tests that need it make it. configDir and iniPath
// are built from earlier members, so the member order must stay as it is.
class PreferencesDialogTest : public ::testing::Test {
  protected:
    // Runs the dialog over `preferences` with `step` inside it; the dialog's result.
    int run(Preferences& preferences, qv::ui::testing::ScriptedModals::DialogStep step) {
        // The step is queued before the dialog is built, so the script picks it up when execute
        // opens the modal loop.
        script.inNextDialog(std::move(step));
        PreferencesDialog dialog(&parent, preferences);
        return dialog.execute();
    }
    std::string ini() const { return qvtest::readFile(iniPath); }

    qvtest::TempDir temp;
    std::string configDir = temp.file("config");
    std::string iniPath = configDir + "/quorvapp.ini";
    qvtest::ScopedVariable configHome{"XDG_CONFIG_HOME", configDir};
    // An owner for the modal dialog; its window is never made.
    qv::ui::Dialog parent{nullptr, kAboutDialogId};
    drive::ScriptedModals script;
};

TEST_F(PreferencesDialogTest, ShowsTheSixOptionsInOrderWithTheirMnemonics) {
    Preferences preferences;
    run(preferences, [](qv::ui::Dialog& dialog) {
        EXPECT_EQ(dialog.caption(), "Preferences");
        const char* texts[] = {"&Ignore capitalized words", "I&gnore words with numbers/symbols",
                               "&Report mixed-case words",  "R&eport doubled words",
                               "&Always suggest",           "&Make backup of changed files"};
        // The six labels in top-down order, each with & before its mnemonic letter.
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(dialog.controlText(kBoxesTopDown[i], 64), texts[i]);
        }
        EXPECT_TRUE(drive::isDefaultButton(dialog, kPrefOkButton));
        // Cancel ends the dialog without writing anything.
        drive::click(dialog, kPrefCancelButton);
    });
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(PreferencesDialogTest, OptionHeldAsTwoIsShownCheckedAndWrittenBackAsOne) {
    std::filesystem::create_directories(configDir);
    qvtest::writeFile(iniPath, "[Quorvel]\nreportMixedCase=2\nignoreCapWords=0\n");
    Preferences preferences;
    // The value 2 is held as read, not narrowed to 1.
    ASSERT_EQ(preferences.reportMixedCase, 2);
    run(preferences, [](qv::ui::Dialog& dialog) {
        // Any non-zero value is shown as checked.
        EXPECT_TRUE(qv::ui::CheckBox(dialog, kPrefMixedCaseBox).getCheck());
        // Enter presses the default button, which is OK.
        drive::pressKey(dialog, drive::Key::Enter);  // OK, the default button
    });
    // OK stores each box as 0 or 1, so the 2 that was read becomes 1.
    EXPECT_EQ(preferences.reportMixedCase, 1);
    EXPECT_NE(ini().find("reportMixedCase=1"), std::string::npos) << ini();
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(PreferencesDialogTest, OkStoresEveryBoxAndRewritesAllNineKeys) {
    Preferences preferences;
    preferences.userLexFileName = "/lex/user.txt";
    const int before[] = {preferences.ignoreCapWords,  preferences.ignoreWordsWithNumbers,
                          preferences.reportMixedCase, preferences.reportDoubledWords,
                          preferences.alwaysSuggest,   preferences.backupFiles};
    // Captured inside the step, before each click flips its box.
    bool shownChecked[6] = {};
    EXPECT_EQ(run(preferences,
                  [&](qv::ui::Dialog& dialog) {
                      for (int i = 0; i < 6; ++i) {
                          qv::ui::CheckBox box(dialog, kBoxesTopDown[i]);
                          shownChecked[i] = box.getCheck();
                          // Every box turned over.
                          drive::click(dialog, kBoxesTopDown[i]);
                      }
                      drive::click(dialog, kPrefOkButton);
                  }),
              qv::ui::IDOK);
    const int after[] = {preferences.ignoreCapWords,  preferences.ignoreWordsWithNumbers,
                         preferences.reportMixedCase, preferences.reportDoubledWords,
                         preferences.alwaysSuggest,   preferences.backupFiles};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(shownChecked[i], before[i] != 0) << i;
        // For example, an option that was 1 shows checked, is clicked, and is stored as 0; one
        // that was 0 is stored as 1.
        EXPECT_EQ(after[i], before[i] != 0 ? 0 : 1) << i;
    }
    const std::string written = ini();
    // All nine keys are written, including the supplemental and exclusion names that were never
    // changed. Only the user lexicon's value is checked.
    for (const char* key : {"userLexFileName=/lex/user.txt", "suppLexFileName=", "exclLexFileName=",
                            "reportMixedCase=", "ignoreCapWords=", "ignoreWordsWithNumbers=",
                            "reportDoubledWords=", "backupFiles=", "alwaysSuggest="}) {
        EXPECT_NE(written.find(key), std::string::npos) << key << " in " << written;
    }
    // What was written is what a fresh start reads.
    Preferences reread;
    EXPECT_EQ(reread.ignoreCapWords, after[0]);
    EXPECT_EQ(reread.backupFiles, after[5]);
}

TEST_F(PreferencesDialogTest, CancelChangesNeitherTheSettingsNorTheFile) {
    Preferences preferences;
    const std::int16_t backup = preferences.backupFiles;
    run(preferences, [](qv::ui::Dialog& dialog) {
        drive::click(dialog, kPrefBackupBox);
        drive::click(dialog, kPrefCapWordsBox);
        drive::click(dialog, kPrefCancelButton);
    });
    EXPECT_EQ(preferences.backupFiles, backup);
    // Cancel writes nothing, so not even the config directory appears, and no message is shown.
    EXPECT_FALSE(std::filesystem::exists(iniPath));
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(PreferencesDialogTest, FailedWriteIsReportedAndTheNewSettingsStayInForce) {
    // The configuration directory is a file: nothing can be written under it.
    qvtest::writeFile(configDir, "not a directory");
    Preferences preferences;
    const std::int16_t suggest = preferences.alwaysSuggest;
    run(preferences, [](qv::ui::Dialog& dialog) {
        drive::click(dialog, kPrefAlwaysSuggestBox);
        drive::click(dialog, kPrefOkButton);
    });
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Error saving preferences.");
    EXPECT_EQ(script.messages()[0].caption, "Quorvel");
    EXPECT_EQ(script.messages()[0].style, qv::ui::MB_ICONEXCLAMATION);
    // The toggled value stays in memory even though the write failed.
    EXPECT_EQ(preferences.alwaysSuggest, suggest != 0 ? 0 : 1);
    // The dialog closed all the same.
    EXPECT_TRUE(script.problems().empty());
}

}  // namespace
