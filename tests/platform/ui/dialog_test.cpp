// The windows that the layer builds from templates: geometry, controls, keyboard, menus,
// dropped files and colours, worked through real widgets.
#include <gtest/gtest.h>

#include "dialog_driver.h"
#include "test_window.h"

namespace qvtest {
namespace {

using namespace qv::ui;
using namespace qv::ui::testing;

// TearDown shuts the window down, turns dark system colours off and handles pending events so that
// nothing from one test reaches the next.
class DialogTest : public ::testing::Test {
  protected:
    void TearDown() override {
        window.shutDownWindow();
        useDarkSystemColors(false);
        processEvents();
    }
    TestWindow window;
};

TEST_F(DialogTest, BuildsTheTemplateInDialogUnitsOfItsFont) {
    ASSERT_TRUE(window.create());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.caption(), "Test window");
    EXPECT_EQ(windowClassName(window), "TestClass");
    EXPECT_TRUE(hasWindowIcon(window));
    EXPECT_EQ(menuBarTexts(window), (std::vector<std::string>{"&File", "&Help"}));

    // Base units of the window's font: dialog x units scale by bx/4 and y units by by/8, rounded
    // to nearest.
    const int bx = baseUnitX(window);
    const int by = baseUnitY(window);
    ASSERT_GT(bx, 0);
    ASSERT_GT(by, 0);
    // kLineEdit sits at 70,10 and measures 80x12 dialog units.
    const auto rect = controlRect(window, kLineEdit);
    ASSERT_TRUE(rect.has_value());
    // E.g. with bx 8 and by 16: x = (560+2)/4 = 140, y = (160+4)/8 = 20, width = (640+2)/4 = 160,
    // height = (192+4)/8 = 24.
    EXPECT_EQ(rect->x, (70 * bx + 2) / 4);
    EXPECT_EQ(rect->y, (10 * by + 4) / 8);
    EXPECT_EQ(rect->width, (80 * bx + 2) / 4);
    EXPECT_EQ(rect->height, (12 * by + 4) / 8);

    EXPECT_EQ(window.controlText(kFirstButton, 20), "&First");
    EXPECT_EQ(window.controlText(kLabel, 20), "Label");
    EXPECT_TRUE(isDefaultButton(window, kDefaultButton));
    EXPECT_FALSE(isDefaultButton(window, kFirstButton));
}

TEST_F(DialogTest, MissingTemplateMakesNoWindow) {
    // No parent and a missing template: create fails, no window exists, and execute returns -1.
    Dialog orphan(nullptr, kMissingTemplate);
    EXPECT_FALSE(orphan.create());
    EXPECT_FALSE(orphan.isWindow());
    EXPECT_EQ(orphan.execute(), -1);
}

TEST_F(DialogTest, ShutDownDuringSetUpLeavesNoWindow) {
    // The window shuts itself down during setup, so create reports failure.
    window.closeInSetup = true;
    EXPECT_FALSE(window.create());
    EXPECT_FALSE(window.isWindow());
}

TEST_F(DialogTest, TabFollowsTemplateOrderAndSkipsControlsWithoutTabStop) {
    window.enableKeyboardHandler();
    ASSERT_TRUE(window.create());
    setFocus(window, kFirstButton);
    std::vector<int> visited{focusedControl(window)};
    // Six tabs from the first button pass the five other stops and wrap back to the first.
    for (int i = 0; i < 6; ++i) {
        pressKey(window, Key::Tab);
        visited.push_back(focusedControl(window));
    }
    // The list box and the label have no tab stop; after the last stop the order wraps.
    EXPECT_EQ(visited, (std::vector<int>{kFirstButton, kDefaultButton, kLineEdit, kMultiEdit,
                                         kCheck, kLastButton, kFirstButton}));
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonOnlyWhileItIsEnabled) {
    window.enableKeyboardHandler();
    ASSERT_TRUE(window.create());
    setFocus(window, kLineEdit);
    // Enter in the line edit presses the default button, counted once; once that button is
    // disabled, Enter does nothing.
    pressKey(window, Key::Enter);
    EXPECT_EQ(window.defaultPresses, 1);
    window.defaultButton.enable(false);
    pressKey(window, Key::Enter);
    EXPECT_EQ(window.defaultPresses, 1);
}

TEST_F(DialogTest, EscapeLeavesTheModelessWindowOpen) {
    window.enableKeyboardHandler();
    ASSERT_TRUE(window.create());
    setFocus(window, kLineEdit);
    // Escape does not close a modeless window.
    pressKey(window, Key::Escape);
    processEvents();
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DialogTest, CloseFromTheSystemMenuShutsTheModelessWindowDown) {
    ASSERT_TRUE(window.create());
    closeFromSystemMenu(window);
    EXPECT_FALSE(window.isWindow());
}

TEST_F(DialogTest, DisabledButtonsIgnoreClicks) {
    ASSERT_TRUE(window.create());
    // click reports whether the click was taken; the click after disabling is ignored, so
    // firstPresses stays 1.
    EXPECT_TRUE(click(window, kFirstButton));
    Button first(window, kFirstButton);
    first.enable(false);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_FALSE(click(window, kFirstButton));
    EXPECT_EQ(window.firstPresses, 1);
}

TEST_F(DialogTest, EditLimitsWhatTheUserTypesAndReadersCutToTheirBuffer) {
    ASSERT_TRUE(window.create());
    // Sixteen letters typed, ten kept by the edit's limit; a reader's buffer of 4 keeps 3, one
    // place going to the terminator.
    typeText(window, kLineEdit, "abcdefghijklmnop");
    EXPECT_EQ(window.lineEdit.getText(kLineEditLength), "abcdefghij");
    EXPECT_EQ(window.lineEdit.getText(4), "abc");
    typeText(window, kLineEdit, "");
    EXPECT_EQ(window.lineEdit.getText(kLineEditLength), "");

    window.multiEdit.setText("one two three");
    // Text set by the program comes back whole when the buffer is big enough.
    EXPECT_EQ(window.multiEdit.getText(1025), "one two three");
}

TEST_F(DialogTest, TextsCrossAsLatin1) {
    ASSERT_TRUE(window.create());
    // Bytes above 127 cross to the widget and back unchanged.
    window.label.setText("caf\xE9 \xFF");
    EXPECT_EQ(window.label.getText(20), "caf\xE9 \xFF");
    typeText(window, kLineEdit, "na\xEFve");
    EXPECT_EQ(window.lineEdit.getText(kLineEditLength), "na\xEFve");
}

TEST_F(DialogTest, ListKeepsTheOrderGivenAndOnlyTheUserNotifies) {
    ASSERT_TRUE(window.create());
    // Entries keep insertion order rather than being sorted.
    for (const char* word : {"zebra", "apple", "mango"}) {
        window.list.addString(word);
    }
    EXPECT_EQ(listEntries(window, kList), (std::vector<std::string>{"zebra", "apple", "mango"}));
    // Selecting from code does not count as a selection change, and index 3, past the last entry,
    // gives kNoSelection.
    EXPECT_EQ(window.list.setSelIndex(1), 1);
    EXPECT_EQ(window.list.getSelString(51), "apple");
    EXPECT_EQ(window.selectionChanges, 0);
    EXPECT_EQ(window.list.setSelIndex(3), ListBox::kNoSelection);

    // A selection by the user notifies once; a buffer of 3 cuts "mango" to two characters.
    ASSERT_TRUE(selectListEntry(window, kList, 2));
    EXPECT_EQ(window.selectionChanges, 1);
    EXPECT_EQ(window.list.getSelString(51), "mango");
    EXPECT_EQ(window.list.getSelString(3), "ma");

    // Clearing empties the list and the selection without notifying.
    window.list.clearList();
    EXPECT_EQ(window.list.getCount(), 0);
    EXPECT_EQ(window.list.getSelString(51), "");
    EXPECT_EQ(window.selectionChanges, 1);
}

TEST_F(DialogTest, CheckBoxKeepsItsState) {
    ASSERT_TRUE(window.create());
    EXPECT_FALSE(window.check.getCheck());
    // A click on the check box turns it on; setCheck turns it off again.
    click(window, kCheck);
    EXPECT_TRUE(window.check.getCheck());
    window.check.setCheck(false);
    EXPECT_FALSE(window.check.getCheck());
}

TEST_F(DialogTest, OpeningAPopupLetsTheWindowGreyItsItems) {
    ASSERT_TRUE(window.create());
    ASSERT_TRUE(chooseMenuItem(window, kCommandOpen));
    EXPECT_EQ(window.opens, 1);

    // With greyOpen set, opening the popup lets the window grey Open, so choosing it fails and
    // opens stays 1.
    window.greyOpen = true;
    EXPECT_FALSE(chooseMenuItem(window, kCommandOpen));
    EXPECT_EQ(window.opens, 1);
    EXPECT_FALSE(window.isMenuItemEnabled(kCommandOpen));
    EXPECT_TRUE(window.isMenuItemEnabled(kCommandQuit));

    ASSERT_TRUE(openMenuPopup(window, 1));
    // Each popup opening is recorded by index: two choices from File (0), then Help (1); there is
    // no popup 2.
    EXPECT_EQ(window.popupsOpened, (std::vector<int>{0, 0, 1}));
    EXPECT_FALSE(openMenuPopup(window, 2));

    // Dispatching the command directly bypasses the greyed menu item.
    window.dispatchCommand(kCommandOpen);
    EXPECT_EQ(window.opens, 2);
    ASSERT_TRUE(chooseMenuItem(window, kCommandQuit));
    EXPECT_FALSE(window.isWindow());
}

TEST_F(DialogTest, DroppedFilesArriveInOrderOnlyWhileAccepted) {
    ASSERT_TRUE(window.create());
    // Drops are refused until dragAcceptFiles(true).
    EXPECT_FALSE(dropFiles(window, {"/tmp/a.txt"}));
    EXPECT_TRUE(window.dropped.empty());

    window.dragAcceptFiles(true);
    ASSERT_TRUE(dropFiles(window, {"/tmp/first file.txt", "/tmp/second.txt"}));
    // Files arrive in drop order with spaces in their names kept.
    EXPECT_EQ(window.dropped, (std::vector<std::string>{"/tmp/first file.txt", "/tmp/second.txt"}));

    window.dragAcceptFiles(false);
    window.dropped.clear();
    EXPECT_FALSE(dropFiles(window, {"/tmp/a.txt"}));
    EXPECT_TRUE(window.dropped.empty());
}

// With dark system colours and colorFace set, the face and the label paint kFace while the line
// edit and the list keep the dark system colour.
TEST_F(DialogTest, AnsweredColoursPaintFaceLabelsAndButtonsWhileEditsKeepTheSystemColours) {
    useDarkSystemColors(true);
    window.colorFace = true;
    ASSERT_TRUE(window.create());
    // A spot of the face between controls, a spot inside the label's box, inside the line edit
    // and inside the list.
    EXPECT_EQ(colorAt(window, 2, 2), kFace);
    EXPECT_EQ(colorAt(window, 12, 106), kFace);
    EXPECT_EQ(colorAt(window, 110, 20), (Rgb{0x10, 0x10, 0x10}));
    EXPECT_EQ(colorAt(window, 110, 50), (Rgb{0x10, 0x10, 0x10}));
}

// Without colorFace the face takes the dark system colour.
TEST_F(DialogTest, WithoutAnAnswerTheFaceFollowsTheSystemColours) {
    useDarkSystemColors(true);
    ASSERT_TRUE(window.create());
    EXPECT_EQ(colorAt(window, 2, 2), (Rgb{0x20, 0x20, 0x20}));
}

TEST_F(DialogTest, ControlsOfAClosedWindowHoldNothing) {
    ASSERT_TRUE(window.create());
    window.lineEdit.setText("word");
    // After shutdown, controls read empty, setText is ignored, addString returns kNoSelection and
    // controls report disabled.
    window.shutDownWindow();
    EXPECT_EQ(window.lineEdit.getText(kLineEditLength), "");
    window.lineEdit.setText("ignored");
    EXPECT_EQ(window.list.addString("x"), ListBox::kNoSelection);
    EXPECT_FALSE(window.lineEdit.isEnabled());
}

}  // namespace
}  // namespace qvtest
