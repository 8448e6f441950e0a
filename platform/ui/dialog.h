// A window built from a dialog template: the base of every window of the program, modal dialogs
// and the modeless main window alike. The program derives from it, binds controls to the ids of
// its template, fills a command and notification table, and overrides the hooks it needs (set-up,
// colouring, menu pop-ups, dropped files). The toolkit behind it stays out of this header.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resource_types.h"
#include "window_codes.h"

namespace qv::ui {

struct DialogImpl;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The answer to a colouring request: the brush behind the window or control and, when given, the
// colour of its text. No answer leaves the system's colours.
struct ControlColors {
    Rgb background;
    std::optional<Rgb> text;
};

// What a window class adds to a dialog: the icon of its windows.
struct WindowClass {
    const IconResource* icon = nullptr;
};

class Dialog {
  public:
    // Binds the dialog to the template `templateId` of the program's resources. A modal dialog
    // has its owner as `parent`; the main window has none. The window itself is made later, by
    // create or execute.
    Dialog(Dialog* parent, int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Makes the window and its controls from the template, then runs setupWindow. False when the
    // template is missing or the window was shut down during its set-up.
    bool create();
    // Runs the dialog modally through the modal seam and returns its result: the value given to
    // closeWindow, or -1 when the window could not be made.
    int execute();

    // True while the window exists.
    bool isWindow() const;
    bool isModal() const;
    Dialog* parent() const { return parent_; }
    int templateId() const { return templateId_; }

    // Shows the window normally, restoring it when minimized.
    void showNormal();
    void showMinimized();
    bool isMinimized() const;
    bool isVisible() const;

    void setCaption(std::string_view text);
    std::string caption() const;

    // A modal dialog ends with `result`; the main window shuts down.
    void closeWindow(int result = IDCANCEL);
    // Destroys the window; for the application's main window this ends the message loop.
    virtual void shutDownWindow();

    // Runs the handler of a menu command, as if it had been chosen.
    void dispatchCommand(int command);
    // Greys (false) or enables a menu item.
    void enableMenuItem(int command, bool enabled);
    bool isMenuItemEnabled(int command) const;

    void dragAcceptFiles(bool accept);
    // Gives a modeless window the keyboard interface of a dialog box: Tab moves between the
    // controls and Enter presses the default button. Modal dialogs always have it.
    void enableKeyboardHandler();

    // The text a control shows (a button's caption, a static's or an edit's text, a list box's
    // selected entry), at most bufferSize - 1 characters; empty when there is no such control.
    std::string controlText(int controlId, int bufferSize) const;
    bool isControlEnabled(int controlId) const;

    DialogImpl& impl() { return *impl_; }
    const DialogImpl& impl() const { return *impl_; }

  protected:
    // Runs once the window and its controls exist.
    virtual void setupWindow() {}
    // The window class's name; by default the template's.
    virtual std::string getClassName() const;
    virtual void getWindowClass(WindowClass& windowClass) const;
    // Asked once for each kind of control (and the dialog itself) when the window is made.
    virtual std::optional<ControlColors> ctlColor(CtlColor kind);
    // A menu-bar pop-up at `position` (counted from 0) is about to open.
    virtual void initMenuPopup(int position, bool isSystemMenu);
    // Files were dropped on the window; their names in the order given.
    virtual void dropFiles(const std::vector<std::string>& paths);

    // The command table: menu commands by command id.
    void onCommand(int command, std::function<void()> handler);
    // The notification table: a control's notification `code` (BN_CLICKED, LBN_SELCHANGE).
    void onNotify(int controlId, int code, std::function<void()> handler);
    // Shorthand for a push button's BN_CLICKED.
    void onButton(int buttonId, std::function<void()> handler) {
        onNotify(buttonId, BN_CLICKED, std::move(handler));
    }

  private:
    friend struct DialogImpl;

    Dialog* parent_;
    int templateId_;
    std::unique_ptr<DialogImpl> impl_;
};

}  // namespace qv::ui
