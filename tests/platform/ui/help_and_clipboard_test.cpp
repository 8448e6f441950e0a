// The help window on a document and on a missing file, and the clipboard's text round trip.
#include <gtest/gtest.h>

#include "clipboard_text.h"
#include "help_viewer.h"
#include "temp_dir.h"

namespace qvtest {
namespace {

using namespace qv::ui;

// Each test gets a fresh temporary directory for its help files.
class HelpViewerTest : public ::testing::Test {
  protected:
    // Closes the help window after every test. showHelp reuses a window that is already open, so a
    // window left open by one test would carry over into the next.
    ~HelpViewerTest() override { closeHelp(); }
    TempDir dir;
};

TEST_F(HelpViewerTest, MissingFileGivesTheWindowsOwnMessage) {
    const std::string path = dir.file("absent.hlp");
    showHelp(nullptr, path, HelpCommand::Index);
    const HelpWindowState state = helpWindowState();
    EXPECT_TRUE(state.open);
    EXPECT_FALSE(state.found);
    // The message is text inside the help window itself, not a message box, and it includes the
    // path that was asked for.
    EXPECT_NE(state.text.find("cannot be found"), std::string::npos) << state.text;
    EXPECT_NE(state.text.find(path), std::string::npos);
}

TEST_F(HelpViewerTest, DocumentIsShownAndTheWindowIsReusedAndClosed) {
    const std::string path = dir.file("help.hlp");
    writeFile(path,
              "<html><head><title>Some Help</title></head><body><h1>Topics</h1>"
              "<p>First &amp; foremost.</p></body></html>");
    showHelp(nullptr, path, HelpCommand::PartialKey);
    HelpWindowState state = helpWindowState();
    EXPECT_TRUE(state.found);
    EXPECT_EQ(state.title, "Some Help");
    EXPECT_NE(state.text.find("First & foremost."), std::string::npos);
    // PartialKey puts focus in the search field. Later, the Index call is expected to leave it
    // unfocused.
    EXPECT_TRUE(state.searchFocused);
    EXPECT_TRUE(searchHelp("foremost"));
    // A second call reuses the window and shows the document from its contents.
    showHelp(nullptr, path, HelpCommand::Index);
    state = helpWindowState();
    EXPECT_TRUE(state.open);
    EXPECT_FALSE(state.searchFocused);
    closeHelp();
    EXPECT_FALSE(helpWindowState().open);
}

TEST(ClipboardTextTest, TextGoesRoundWithEveryCharacterKept) {
    // Mixes bytes above 0x7F with plain ASCII, so the final equality fails if any byte is dropped
    // or re-encoded on the way through the clipboard.
    const std::string text = "na\xc3\xafve \xe2\x80\x9cquoted\xe2\x80\x9d caf\xc3\xa9";
    ASSERT_TRUE(setClipboardText(text));
    EXPECT_TRUE(clipboardHasText());
    EXPECT_EQ(clipboardText(), text);
}

}  // namespace
}  // namespace qvtest
