// The toolkit side of a Dialog: its widgets, its tables and the window's life. Seen only inside
// the windowing layer (and by the layer's test driver).
#pragma once

#include <QAction>
#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "dialog.h"
#include "dialog_units.h"

namespace qv::ui {

struct DialogImpl;

// The window of a Dialog. It turns the toolkit's events into the dialog's behaviour: Escape,
// Enter and Tab as in a dialog box, closing through the dialog, dropped files.
class DialogWidget : public QDialog {
  public:
    DialogWidget(DialogImpl* impl, QWidget* parent);
    // Cuts the link to a dialog whose window is going away.
    void detach() { impl_ = nullptr; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    DialogImpl* impl_;
};

struct DialogImpl {
    explicit DialogImpl(Dialog& owner) : owner(owner) {}
    ~DialogImpl();

    // Makes the window and its controls from the template; false when there is no template.
    bool build();
    // Hides the window and lets the toolkit delete it once control is back in its loop.
    void destroyWindow();
    // The modal loop of the toolkit's own dialogs: create, run, destroy.
    int runModal();

    QWidget* control(int id) const;
    template <typename Widget>
    Widget* controlAs(int id) const {
        return qobject_cast<Widget*>(control(id));
    }

    // Routes a control's notification to its handler; a push button IDOK or IDCANCEL without
    // one closes a modal dialog with its id.
    void notify(int controlId, int code);
    void command(int commandId);
    // Escape or the window's Close: a modal dialog ends as cancelled, the main window shuts down.
    void cancelRequested();

    // The hooks of the owning Dialog, reachable from the widget's events.
    void initMenuPopup(int position) { owner.initMenuPopup(position, false); }
    void dropFiles(const std::vector<std::string>& paths) { owner.dropFiles(paths); }

    Dialog& owner;
    const DialogTemplate* dialogTemplate = nullptr;
    QPointer<DialogWidget> widget;
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    std::optional<DialogUnits> units;
    std::map<int, QWidget*> controls;
    std::map<int, QAction*> menuItems;
    std::map<int, int> textLimits;  // edit id -> characters the user may type
    std::map<int, std::function<void()>> commands;
    std::map<std::pair<int, int>, std::function<void()>> notifications;
    bool keyboardHandler = false;
    bool acceptDrops = false;
    // A modal dialog's result, and whether closeWindow has ended it.
    int result = IDCANCEL;
    bool ended = false;

  private:
    void buildMenu(const MenuTemplate& menu);
    void buildControl(const ControlTemplate& control);
    void applyColors();
    void placeWindow(int menuHeight);
};

}  // namespace qv::ui
