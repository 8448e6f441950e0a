/*
 * Dialog keeps its toolkit window, controls, menu items and handler tables in its DialogImpl and
 * forwards most calls there. create builds the window from the template and runs setupWindow,
 * while execute hands the dialog to the modal seam. Closing a modal dialog records its result. A
 * modeless window is destroyed instead, and if it is the application's main window, the
 * application is told so that its loop ends.
 */
#include "dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "application.h"
#include "dialog_impl.h"
#include "latin1.h"
#include "modal_seam.h"

namespace qv::ui {

Dialog::Dialog(Dialog* parent, int templateId)
    : parent_(parent), templateId_(templateId), impl_(std::make_unique<DialogImpl>(*this)) {}

Dialog::~Dialog() = default;

bool Dialog::create() {
    // A second call on a live window succeeds without rebuilding it or running setupWindow again.
    if (isWindow()) {
        return true;
    }
    if (!impl_->build()) {
        return false;
    }
    setupWindow();
    // setupWindow can shut the window down, so the window is checked again, and the show below is
    // then skipped.
    if (!isWindow()) {
        return false;
    }
    // Only a modeless window is shown here, and only when its template's style includes
    // WS_VISIBLE.
    if (!isModal() && (impl_->dialogTemplate->style & WS_VISIBLE) != 0) {
        impl_->widget->show();
    }
    return true;
}

int Dialog::execute() {
    return modalSeam().runDialog(*this);
}

bool Dialog::isWindow() const {
    return !impl_->widget.isNull();
}

bool Dialog::isModal() const {
    return parent_ != nullptr;
}

void Dialog::showNormal() {
    if (isWindow()) {
        impl_->widget->showNormal();
    }
}

void Dialog::showMinimized() {
    if (isWindow()) {
        impl_->widget->showMinimized();
    }
}

bool Dialog::isMinimized() const {
    return isWindow() && impl_->widget->isMinimized();
}

bool Dialog::isVisible() const {
    return isWindow() && impl_->widget->isVisible();
}

void Dialog::setCaption(std::string_view text) {
    if (isWindow()) {
        impl_->widget->setWindowTitle(toQt(text));
    }
}

std::string Dialog::caption() const {
    return isWindow() ? fromQt(impl_->widget->windowTitle()) : std::string();
}

void Dialog::closeWindow(int result) {
    if (!isModal()) {
        shutDownWindow();
        return;
    }
    // The result and the ended flag are stored even when there is no window, so closing before or
    // during set-up still records the result.
    impl_->result = result;
    impl_->ended = true;
    if (isWindow()) {
        impl_->widget->done(result);
    }
}

void Dialog::shutDownWindow() {
    if (!isWindow()) {
        return;
    }
    // The window is destroyed before the application is told, so the main window is already gone
    // when the loop is ended.
    impl_->destroyWindow();
    Application* application = Application::current();
    if (application != nullptr && application->mainWindow() == this) {
        application->mainWindowDestroyed();
    }
}

void Dialog::dispatchCommand(int command) {
    impl_->command(command);
}

void Dialog::enableMenuItem(int command, bool enabled) {
    const auto item = impl_->menuItems.find(command);
    if (item != impl_->menuItems.end()) {
        item->second->setEnabled(enabled);
    }
}

bool Dialog::isMenuItemEnabled(int command) const {
    const auto item = impl_->menuItems.find(command);
    return item != impl_->menuItems.end() && item->second->isEnabled();
}

void Dialog::dragAcceptFiles(bool accept) {
    impl_->acceptDrops = accept;
    if (isWindow()) {
        impl_->widget->setAcceptDrops(accept);
    }
}

void Dialog::enableKeyboardHandler() {
    impl_->keyboardHandler = true;
}

std::string Dialog::controlText(int controlId, int bufferSize) const {
    // Same limit as the controls' reads: bufferSize 16 allows 15 characters, and a size of 0 or
    // less gives a limit of 0.
    const int maxChars = bufferSize > 0 ? bufferSize - 1 : 0;
    const QWidget* control = impl_->control(controlId);
    // The widget's kind decides which text is read. A list gives its current item, and any other
    // kind or a missing id gives an empty string.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return fromQt(button->text(), maxChars);
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return fromQt(label->text(), maxChars);
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) {
        return fromQt(line->text(), maxChars);
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
        return fromQt(text->toPlainText(), maxChars);
    }
    if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        const QListWidgetItem* item = list->currentItem();
        return item != nullptr ? fromQt(item->text(), maxChars) : std::string();
    }
    return {};
}

bool Dialog::isControlEnabled(int controlId) const {
    const QWidget* control = impl_->control(controlId);
    return control != nullptr && control->isEnabled();
}

std::string Dialog::getClassName() const {
    const DialogTemplate* found = findDialogTemplate(resourceModule(), templateId_);
    return found != nullptr ? std::string(found->className) : std::string();
}

void Dialog::getWindowClass(WindowClass&) const {}

std::optional<ControlColors> Dialog::ctlColor(CtlColor) {
    return std::nullopt;
}

void Dialog::initMenuPopup(int, bool) {}

void Dialog::dropFiles(const std::vector<std::string>&) {}

void Dialog::onCommand(int command, std::function<void()> handler) {
    // A second handler for the same command, or for the same control and code, replaces the first.
    impl_->commands[command] = std::move(handler);
}

void Dialog::onNotify(int controlId, int code, std::function<void()> handler) {
    impl_->notifications[{controlId, code}] = std::move(handler);
}

}  // namespace qv::ui
