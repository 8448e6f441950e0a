// The lexicon editor on real widgets, offscreen, every modal interaction scripted.
#include "lexicon_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "resources.h"
#include "scripted_modals.h"
#include "temp_dir.h"

namespace {

using namespace qv::res;
using qv::ui::IDNO;
using qv::ui::IDOK;
using qv::ui::IDYES;
using qv::ui::MB_ICONEXCLAMATION;
using qv::ui::MB_ICONQUESTION;
using qv::ui::MB_YESNO;
using Words = std::vector<std::string>;
namespace drive = qv::ui::testing;

// Used as the editor's caption; its input dialog and messages must carry it too.
constexpr char kTitle[] = "User Lexicon";
constexpr char kSaveQuestion[] = "Do you want to save this lexicon first?";

class LexiconEditorTest : public ::testing::Test {
  protected:
    // The user lexicon's file, written before the list reads it.
    static std::string lexiconFile(const std::string& path) {
        // CRLF lines: later tests compare the file with this exact text to show it was left alone.
        qvtest::writeFile(path, "banana\r\ncherry\r\n");
        return path;
    }

    // Runs the editor on `list` with `step` inside it.
    void run(qv::WordList& list, std::function<void(qv::ui::Dialog&)> step) {
        // The step is queued before the editor runs because execute is modal. The step runs inside
        // the dialog and must close it, which every test's step does with Close or Escape.
        script.inNextDialog(std::move(step));
        // The editor works on list itself, so tests inspect list after execute returns.
        qv::LexiconEditor editor(&parent, kTitle, list);
        editor.execute();
    }
    void run(std::function<void(qv::ui::Dialog&)> step) { run(list, std::move(step)); }

    // Adds `word` through the Add button and its input dialog.
    void add(qv::ui::Dialog& dialog, const std::string& word) {
        // The answer to the input dialog is queued first, since clicking Add opens that dialog.
        script.typeInNextDialog(qv::ui::kInputEditId, word, IDOK);
        drive::click(dialog, kLexAddButton);
    }
    static Words shown(qv::ui::Dialog& dialog) { return drive::listEntries(dialog, kLexWordList); }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : script.messages()) {
            texts.push_back(message.text);
        }
        return texts;
    }

    qvtest::TempDir temp;
    // Members initialise in declaration order: temp before path, and path, whose file is written
    // here, before list.
    std::string path = lexiconFile(temp.file("userlex.txt"));
    qv::WordList list{qv::BoundedString(path.c_str())};
    // An owner for the modal dialog; its window is never made.
    qv::ui::Dialog parent{nullptr, kAboutDialogId};
    drive::ScriptedModals script;
};

TEST_F(LexiconEditorTest, AddShowsTheWordLowerCasedInItsPlaceAndRefusesOtherCharacters) {
    run([&](qv::ui::Dialog& dialog) {
        EXPECT_EQ(dialog.caption(), kTitle);
        EXPECT_EQ(shown(dialog), (Words{"banana", "cherry"}));
        add(dialog, "Apple");
        EXPECT_EQ(shown(dialog), (Words{"apple", "banana", "cherry"}));
        // The hyphens make rock-n-roll the one refused word; o'clock is accepted.
        add(dialog, "rock-n-roll");
        add(dialog, "o'clock");
        // Already held: no message, nothing changes.
        add(dialog, "banana");
        EXPECT_EQ(shown(dialog), (Words{"apple", "banana", "cherry", "o'clock"}));
        // An empty word is accepted and sorts first.
        add(dialog, "");
        EXPECT_EQ(shown(dialog), (Words{"", "apple", "banana", "cherry", "o'clock"}));
        // Answers are queued before the click that raises the question.
        script.answer(IDNO);
        drive::click(dialog, kLexCloseButton);
    });
    const auto dialogs = script.dialogs();
    // dialogs[0] is the editor and dialogs[1] the first Add's input dialog.
    ASSERT_GE(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].templateId, qv::ui::kInputTemplateId);
    EXPECT_EQ(dialogs[1].caption, kTitle);
    EXPECT_EQ(dialogs[1].controlTexts.at(qv::ui::kInputPromptId), "Enter a word to add:");
    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Word must contain only alphabetics and apostrophes.");
    EXPECT_EQ(messages[0].caption, kTitle);
    EXPECT_EQ(messages[0].style, MB_ICONEXCLAMATION);
    // Closing the modified list asked, and No left its file alone.
    EXPECT_EQ(messages[1].text, kSaveQuestion);
    EXPECT_EQ(messages[1].style, MB_ICONQUESTION | MB_YESNO);
    EXPECT_EQ(qvtest::readFile(path), "banana\r\ncherry\r\n");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(LexiconEditorTest, DeleteRemovesTheSelectedWordAndDoesNothingWithoutASelection) {
    run([&](qv::ui::Dialog& dialog) {
        // Nothing is selected yet, so Delete changes nothing and the list stays unmodified.
        drive::click(dialog, kLexDeleteButton);
        EXPECT_EQ(shown(dialog), (Words{"banana", "cherry"}));
        EXPECT_FALSE(list.modified());
        // Index 1 is cherry.
        drive::selectListEntry(dialog, kLexWordList, 1);
        drive::click(dialog, kLexDeleteButton);
        EXPECT_EQ(shown(dialog), (Words{"banana"}));
        EXPECT_EQ(drive::listSelection(dialog, kLexWordList), qv::ui::ListBox::kNoSelection);
        // Saved through the Save button, to the list's own file.
        drive::click(dialog, kLexSaveButton);
        drive::click(dialog, kLexCloseButton);
    });
    EXPECT_TRUE(script.messages().empty());
    // Save wrote the list's file, so Close asked nothing.
    EXPECT_EQ(qvtest::readFile(path), "banana\r\n");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(LexiconEditorTest, SaveOfAnUnmodifiedListDoesNothingEvenWithoutAFile) {
    // With no file name and no changes, Save neither writes nor asks for a file.
    qv::WordList nameless{qv::BoundedString()};
    run(nameless, [&](qv::ui::Dialog& dialog) {
        drive::click(dialog, kLexSaveButton);
        drive::click(dialog, kLexCloseButton);
    });
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(script.log().size(), 1u);  // the editor alone: no file dialog
}

TEST_F(LexiconEditorTest, NewAnsweredNoEmptiesTheListAndCloseAsksAgain) {
    // The word added before running makes the list modified, so New asks to save first.
    list.addWord("apple");
    run([&](qv::ui::Dialog& dialog) {
        script.answer(IDNO);
        drive::click(dialog, kLexNewButton);
        EXPECT_TRUE(shown(dialog).empty());
        // The list is still modified after New and has no file name, so Close asks again.
        EXPECT_TRUE(list.modified());
        EXPECT_EQ(list.getFileName().length(), 0);
        script.answer(IDNO);
        drive::click(dialog, kLexCloseButton);
    });
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kSaveQuestion, kSaveQuestion}));
    EXPECT_EQ(qvtest::readFile(path), "banana\r\ncherry\r\n");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(LexiconEditorTest, SaveAfterNewAsksForAFileAndCancellingItFails) {
    list.addWord("apple");
    // After New the list has no file, so Save opens a file dialog, and cancelling it reports an
    // error.
    run([&](qv::ui::Dialog& dialog) {
        script.answer(IDNO);
        drive::click(dialog, kLexNewButton);
        script.cancelFileDialog();
        drive::click(dialog, kLexSaveButton);
        script.answer(IDNO);
        drive::click(dialog, kLexCloseButton);
    });
    const auto& log = script.log();
    // The first file dialog in the log is the one Save opened.
    const auto fileDialog =
        std::find_if(log.begin(), log.end(), [](const drive::Interaction& interaction) {
            return interaction.kind == drive::Interaction::Kind::FileDialog;
        });
    ASSERT_NE(fileDialog, log.end());
    const qv::ui::OpenFileName& request = fileDialog->fileRequest;
    EXPECT_EQ(request.title, "Save Lexicon");
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, "Text Files (*.TXT)");
    EXPECT_EQ(request.filters[0].pattern, "*.txt");
    EXPECT_EQ(request.filters[1].description, "All Files (*.*)");
    EXPECT_EQ(request.filters[1].pattern, "*.*");
    // A file that does not exist yet may be named for a new lexicon.
    EXPECT_EQ(request.flags & qv::ui::OFN_FILEMUSTEXIST, 0u);
    // Close asked again because the failed save left the list modified.
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kSaveQuestion, "Error saving the lexicon.",
                                                        kSaveQuestion}));
    EXPECT_EQ(script.messages()[1].caption, kTitle);
}

TEST_F(LexiconEditorTest, SaveAfterNewWritesANewFileTheUserNames) {
    const std::string fresh = temp.file("fresh.txt");
    run([&](qv::ui::Dialog& dialog) {
        drive::click(dialog, kLexNewButton);  // unmodified: no question
        add(dialog, "Zebra");
        script.chooseFile(fresh);
        drive::click(dialog, kLexSaveButton);
        drive::click(dialog, kLexCloseButton);  // saved: no question
    });
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(qvtest::readFile(fresh), "zebra\r\n");
    // The saved file becomes the list's file.
    EXPECT_EQ(list.getFileName(), fresh.c_str());
    EXPECT_EQ(qvtest::readFile(path), "banana\r\ncherry\r\n");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(LexiconEditorTest, OpenReplacesTheWordsButKeepsTheListsFile) {
    const std::string other = temp.file("other.txt");
    // Two words on one line, separated by a blank, are read as two words.
    qvtest::writeFile(other, "delta epsilon\n");
    run([&](qv::ui::Dialog& dialog) {
        script.chooseFile(other);
        // The list is unmodified here, so Open asks nothing.
        drive::click(dialog, kLexOpenButton);
        EXPECT_EQ(shown(dialog), (Words{"delta", "epsilon"}));
        // The opened words count as unsaved. Unreadable: a directory; the list is left empty.
        script.answer(IDNO);
        script.chooseFile(temp.file(""));
        drive::click(dialog, kLexOpenButton);
        EXPECT_TRUE(shown(dialog).empty());
        script.answer(IDNO);
        drive::click(dialog, kLexCloseButton);
    });
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kSaveQuestion, "Error opening the lexicon.",
                                                        kSaveQuestion}));
    // Opening other files never changed the list's own file name.
    EXPECT_EQ(list.getFileName(), path.c_str());
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(LexiconEditorTest, MergeAddsTheWordsOfAFileAndReportsAFailure) {
    const std::string other = temp.file("other.txt");
    qvtest::writeFile(other, "apple\nzebra\n");
    run([&](qv::ui::Dialog& dialog) {
        script.chooseFile(other);
        drive::click(dialog, kLexMergeButton);
        // Merged words join in sorted order, and banana and cherry stay.
        EXPECT_EQ(shown(dialog), (Words{"apple", "banana", "cherry", "zebra"}));
        script.chooseFile(temp.file("missing.txt"));
        drive::click(dialog, kLexMergeButton);
        // A failed merge leaves the words as they were.
        EXPECT_EQ(shown(dialog), (Words{"apple", "banana", "cherry", "zebra"}));
        script.answer(IDYES);
        drive::click(dialog, kLexCloseButton);
    });
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Error merging lexicon.", kSaveQuestion}));
    // log()[1] is the first Merge's file request. Open requires an existing file, unlike Save.
    EXPECT_EQ(script.log()[1].fileRequest.title, "Open Lexicon");
    EXPECT_NE(script.log()[1].fileRequest.flags & qv::ui::OFN_FILEMUSTEXIST, 0u);
    // Close answered Yes saved the merged words to the list's own file.
    EXPECT_EQ(qvtest::readFile(path), "apple\r\nbanana\r\ncherry\r\nzebra\r\n");
    EXPECT_TRUE(script.problems().empty());
}

TEST_F(LexiconEditorTest, CloseAnsweredYesWithAFailingSaveKeepsTheDialogOpen) {
    // A file in a directory that does not exist makes the save on Close fail.
    list.setFileName(temp.file("no-such-dir/userlex.txt").c_str());
    list.addWord("apple");
    run([&](qv::ui::Dialog& dialog) {
        script.answer(IDYES);
        drive::click(dialog, kLexCloseButton);
        // Answering Yes with a failing save shows the error, and the dialog stays open.
        EXPECT_TRUE(dialog.isVisible());
        // Escape asks as Close does; No lets the dialog go.
        script.answer(IDNO);
        drive::pressKey(dialog, drive::Key::Escape);
    });
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kSaveQuestion, "Error saving the lexicon.",
                                                        kSaveQuestion}));
    EXPECT_TRUE(script.problems().empty());
}

}  // namespace
