// Check Clipboard through the main window with a clipboard of the test's own, and Check Word
// both ways.
#include <algorithm>
#include <optional>

#include "input_dialog.h"
#include "resource_types.h"
#include "shell_fixture.h"

namespace qvtest {
namespace {

using namespace qv::res;
using qv::ui::IDCANCEL;
using qv::ui::IDOK;
using qv::ui::MB_ICONEXCLAMATION;
using qv::ui::MB_ICONINFORMATION;
namespace drive = qv::ui::testing;

// Holds the clipboard text in memory so a test can seed it and read back what the program wrote.
// An empty optional means there is no text, so hasText reports false.
class MemoryClipboard final : public qv::Clipboard {
  public:
    bool hasText() const override { return contents.has_value(); }
    std::optional<std::string> text() const override { return contents; }
    // Counts each write before storing the text and always reports success. A test can then tell
    // that the program wrote nothing, even when contents was changed directly.
    bool setText(std::string_view text) override {
        ++writes;
        contents = std::string(text);
        return true;
    }
    std::optional<std::string> contents;
    int writes = 0;
};

class ClipboardAndWordTest : public ShellTest {
  protected:
    // The clipboard is placed in the context in the constructor, before any test calls open(). The
    // window that open() creates therefore uses this object.
    ClipboardAndWordTest() { context.clipboard = &clipboard; }
    MemoryClipboard clipboard;
};

// The clipboard is seeded with "teh cat". The run stops on "teh", and the typed "the" replaces it.
// When the run ends, the corrected "the cat" is written back. Exactly one statistics dialog opens,
// naming its source "Clipboard", and the caption returns to plain "Quorvel".
TEST_F(ClipboardAndWordTest, ClipboardRunPutsTheCorrectedTextBack) {
    clipboard.contents = "teh cat";
    open();
    expectStatistics();
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckClipboard));
    EXPECT_EQ(window->caption(), "Quorvel - Clipboard");
    ASSERT_EQ(shown(kMisspelledText), "teh");
    type(kCorrectionEdit, "the");
    ASSERT_TRUE(press(kReplaceButton));
    EXPECT_EQ(clipboard.contents, "the cat");
    ASSERT_EQ(script.dialogs().size(), 1u);
    EXPECT_EQ(script.dialogs()[0].controlTexts.at(kStatNameText), "Clipboard");
    EXPECT_FALSE(window->checking());
    EXPECT_EQ(window->caption(), "Quorvel");
    EXPECT_TRUE(script.problems().empty());
}

// contents is never set here, so hasText is false. The command only warns with an exclamation
// icon; no document is loaded and no run begins.
TEST_F(ClipboardAndWordTest, ClipboardWithoutTextIsReportedAndTheWindowStaysIdle) {
    open();
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckClipboard));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "The clipboard is empty or does not contain text.");
    EXPECT_EQ(script.messages()[0].caption, "Quorvel");
    EXPECT_EQ(script.messages()[0].style, MB_ICONEXCLAMATION);
    EXPECT_FALSE(window->checking());
    EXPECT_EQ(window->document(), nullptr);
    EXPECT_EQ(window->caption(), "Quorvel");
}

// Ignore finishes the run with no replacement made, so setText is never called and writes stays 0.
// Text placed on the clipboard mid-run is not overwritten.
TEST_F(ClipboardAndWordTest, ClipboardRunWithoutCorrectionsLeavesTheClipboardUntouched) {
    clipboard.contents = "teh cat";
    open();
    expectStatistics();
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckClipboard));
    ASSERT_EQ(shown(kMisspelledText), "teh");
    // Another program changes the clipboard during the run.
    clipboard.contents = "copied elsewhere";
    ASSERT_TRUE(press(kIgnoreButton));
    EXPECT_FALSE(window->checking());
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_EQ(clipboard.contents, "copied elsewhere");
}

// The input answer is queued before the menu choice so that the dialog opened by Check Word
// receives "cat" and OK. A correct word yields only an information message; no word is loaded into
// the main window, and Recheck stays disabled.
TEST_F(ClipboardAndWordTest, CheckWordAcceptedShowsOnlyTheMessage) {
    open();
    script.typeInNextDialog(qv::ui::kInputEditId, "cat", IDOK);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckWord));
    ASSERT_EQ(script.dialogs().size(), 1u);
    EXPECT_EQ(script.dialogs()[0].templateId, qv::ui::kInputTemplateId);
    EXPECT_EQ(script.dialogs()[0].caption, "Quorvel");
    EXPECT_EQ(script.dialogs()[0].controlTexts.at(qv::ui::kInputPromptId),
              "Enter the word to check:");
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "\"cat\" is correctly spelled.");
    EXPECT_EQ(script.messages()[0].style, MB_ICONINFORMATION);
    EXPECT_EQ(shown(kMisspelledText), "");
    EXPECT_FALSE(enabled(kRecheckButton));
}

// A misspelled word goes into the main window's fields instead of a message box. Because no run is
// active, every action button except Recheck stays disabled. Recheck then judges the typed
// "spelling" with a message.
TEST_F(ClipboardAndWordTest, CheckWordMisspelledShowsSuggestionsAndOnlyRecheck) {
    open();
    script.typeInNextDialog(qv::ui::kInputEditId, "speling", IDOK);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckWord));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(shown(kMisspelledText), "speling");
    const std::vector<std::string> suggestions = drive::listEntries(*window, kSuggestionList);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "spelling"), suggestions.end());
    EXPECT_EQ(shown(kCorrectionEdit), suggestions.front());
    for (int id : {kStopButton, kIgnoreButton, kIgnoreAllButton, kReplaceButton, kReplaceAllButton,
                   kUndoButton, kAddToLexButton, kSuggestButton}) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    ASSERT_TRUE(enabled(kRecheckButton));
    type(kCorrectionEdit, "spelling");
    ASSERT_TRUE(press(kRecheckButton));
    EXPECT_EQ(script.messages().back().text, "\"spelling\" is correctly spelled.");
    // No run began.
    EXPECT_FALSE(window->checking());
}

// Cancel in the input dialog shows nothing, loads no word and records no problem.
TEST_F(ClipboardAndWordTest, CheckWordCancelledDoesNothing) {
    open();
    script.pressInNextDialog(IDCANCEL);
    ASSERT_TRUE(drive::chooseMenuItem(*window, kCmCheckWord));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(shown(kMisspelledText), "");
    EXPECT_TRUE(script.problems().empty());
}

}  // namespace
}  // namespace qvtest
