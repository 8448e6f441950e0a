// Drives real windows as a user would, for tests: presses buttons, types, picks list entries,
// presses keys, opens menus, drops files, and reads back what the window shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog.h"

namespace qv::ui::testing {

// Starts the toolkit for a test program on the offscreen platform (unless QT_QPA_PLATFORM says
// otherwise) and stops it at the end.
class ToolkitForTests {
  public:
    ToolkitForTests(int& argc, char** argv);
    ~ToolkitForTests();
    ToolkitForTests(const ToolkitForTests&) = delete;
    ToolkitForTests& operator=(const ToolkitForTests&) = delete;
};

enum class Key { Escape, Enter, Tab, BackTab };

// Clicks a push button or check box; false when it is missing, hidden or disabled (then nothing
// happens, as for a user).
bool click(Dialog& dialog, int controlId);
// Replaces an edit's text by typing `text` key by key into it (the edit's limit applies).
bool typeText(Dialog& dialog, int editId, std::string_view text);
// Picks entry `index` of a list box with the mouse; the dialog hears of the change.
bool selectListEntry(Dialog& dialog, int listId, int index);
std::vector<std::string> listEntries(Dialog& dialog, int listId);
int listSelection(Dialog& dialog, int listId);
// Sends a key to the control with the focus (or to the window).
void pressKey(Dialog& dialog, Key key);
int focusedControl(Dialog& dialog);
void setFocus(Dialog& dialog, int controlId);

// Opens and closes the menu-bar pop-up at `position`, so that the window sees it open.
bool openMenuPopup(Dialog& dialog, int position);
// Chooses a menu item as a user does: opens its pop-up, then triggers the item if it is
// enabled. False when the item is greyed or missing.
bool chooseMenuItem(Dialog& dialog, int command);
std::vector<std::string> menuBarTexts(Dialog& dialog);

// Drops files on the window, by a drag-enter and a drop event.
bool dropFiles(Dialog& dialog, const std::vector<std::string>& paths);
// Closes the window by the window manager's Close.
void closeFromSystemMenu(Dialog& dialog);

std::string windowClassName(Dialog& dialog);
bool hasWindowIcon(Dialog& dialog);
// The dialog's base units in pixels, and a control's place in pixels in the client area.
struct PixelRect {
    int x;
    int y;
    int width;
    int height;
};
std::optional<PixelRect> controlRect(Dialog& dialog, int controlId);
int baseUnitX(Dialog& dialog);
int baseUnitY(Dialog& dialog);
bool isControlVisible(Dialog& dialog, int controlId);
// Whether the control at `controlId` is the dialog's default push button.
bool isDefaultButton(Dialog& dialog, int controlId);

// Renders the window and reads the colour at (x, y) dialog units of its client area.
std::optional<Rgb> colorAt(Dialog& dialog, int x, int y);
// Renders the window into a PNG file.
bool saveScreenshot(Dialog& dialog, const std::string& path);

// Makes the system colours dark (or gives the toolkit's defaults back).
void useDarkSystemColors(bool dark);

// Lets the toolkit deliver what is pending, deferred deletions included.
void processEvents();

}  // namespace qv::ui::testing
