/*
 * Test helpers that act on a dialog's live toolkit widgets, reached through its DialogImpl by
 * control id or command id. Because they use the real widgets, input travels the same signal and
 * event paths as a user's. ToolkitForTests comes first: it makes the toolkit application on the
 * offscreen platform when none exists and stops a closed last window from quitting it.
 * processEvents lets pending work, deferred deletions included, finish before a test checks
 * results.
 */
#include "dialog_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <cstdlib>
#include <memory>

#include "dialog_impl.h"
#include "latin1.h"

namespace qv::ui::testing {

namespace {

// Made only when no application exists yet, so the destructor resets only an application this file
// created.
std::unique_ptr<QApplication> testApplication;

QWidget* window(Dialog& dialog) {
    return dialog.impl().widget.data();
}

void sendKey(QWidget* target, int key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A press followed by its release, both sent synchronously, so the target has handled the key
    // before sendKey returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// The menu-bar pop-up whose actions contain `item`. Null when the window has no menu bar or the
// item sits in no top-level pop-up.
QMenu* popupHolding(Dialog& dialog, const QAction* item) {
    const QMenuBar* bar = dialog.impl().menuBar;
    if (bar == nullptr) {
        return nullptr;
    }
    for (QAction* entry : bar->actions()) {
        if (QMenu* popup = entry->menu(); popup != nullptr && popup->actions().contains(item)) {
            return popup;
        }
    }
    return nullptr;
}

// Showing the pop-up and hiding it at once gives it the opening a user would cause, without
// leaving a menu on screen.
void openAndClose(QMenu* popup) {
    popup->popup(QPoint(0, 0));
    popup->hide();
}

}  // namespace

ToolkitForTests::ToolkitForTests(int& argc, char** argv) {
    constexpr int kKeepExisting = 0;
    // The final 0 keeps a QT_QPA_PLATFORM already set in the environment; otherwise tests run
    // offscreen.
    setenv("QT_QPA_PLATFORM", "offscreen", kKeepExisting);
    if (QApplication::instance() == nullptr) {
        testApplication = std::make_unique<QApplication>(argc, argv);
    }
    // Closing a test's last window must not quit the application, which later windows of the same
    // test program still use.
    QApplication::setQuitOnLastWindowClosed(false);
}

ToolkitForTests::~ToolkitForTests() {
    // Pending events, deferred deletions included, are delivered before the application is
    // destroyed.
    processEvents();
    testApplication.reset();
}

bool click(Dialog& dialog, int controlId) {
    auto* button = dialog.impl().controlAs<QAbstractButton>(controlId);
    // A hidden or disabled button is refused, as a user could not press it; click then emits the
    // button's clicked signal as a mouse click does.
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

bool typeText(Dialog& dialog, int editId, std::string_view text) {
    QWidget* edit = dialog.impl().control(editId);
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        line->selectAll();
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(edit)) {
        multi->selectAll();
    } else {
        return false;
    }
    // Select-all then Delete empties the edit through its key handling, so the edit's character
    // limit and change signals apply to every typed key. Each byte of text becomes one character
    // of the same code, 0 to 255.
    edit->setFocus(Qt::OtherFocusReason);
    sendKey(edit, Qt::Key_Delete);
    for (const char c : text) {
        sendKey(edit, Qt::Key_unknown, QString(QChar(static_cast<unsigned char>(c))));
    }
    return true;
}

bool selectListEntry(Dialog& dialog, int listId, int index) {
    auto* list = dialog.impl().controlAs<QListWidget>(listId);
    if (list == nullptr || !list->isEnabled() || index < 0 || index >= list->count()) {
        return false;
    }
    // Unlike ListBox::setSelIndex, this runs without blocking signals, so the dialog's
    // selection-change handler fires.
    list->setCurrentRow(index);
    return true;
}

std::vector<std::string> listEntries(Dialog& dialog, int listId) {
    std::vector<std::string> entries;
    if (const auto* list = dialog.impl().controlAs<QListWidget>(listId)) {
        for (int row = 0; row < list->count(); ++row) {
            entries.push_back(fromQt(list->item(row)->text()));
        }
    }
    return entries;
}

int listSelection(Dialog& dialog, int listId) {
    const auto* list = dialog.impl().controlAs<QListWidget>(listId);
    // The current row, -1 when there is none, without checking that the entry is selected.
    return list != nullptr ? list->currentRow() : -1;
}

void pressKey(Dialog& dialog, Key key) {
    QWidget* top = window(dialog);
    if (top == nullptr) {
        return;
    }
    // Keys go to the focused control, as typed keys would; a window with no focused control gets
    // the key itself.
    QWidget* target = top->focusWidget() != nullptr ? top->focusWidget() : top;
    switch (key) {
        case Key::Escape:
            sendKey(target, Qt::Key_Escape);
            break;
        case Key::Enter:
            sendKey(target, Qt::Key_Return, QStringLiteral("\r"));
            break;
        case Key::Tab:
            sendKey(target, Qt::Key_Tab, QStringLiteral("\t"));
            break;
        case Key::BackTab:
            sendKey(target, Qt::Key_Backtab, {}, Qt::ShiftModifier);
            break;
    }
}

int focusedControl(Dialog& dialog) {
    const QWidget* top = window(dialog);
    const QWidget* focused = top != nullptr ? top->focusWidget() : nullptr;
    for (const auto& [id, control] : dialog.impl().controls) {
        if (control == focused) {
            return id;
        }
    }
    return kNoId;
}

void setFocus(Dialog& dialog, int controlId) {
    if (QWidget* control = dialog.impl().control(controlId)) {
        control->setFocus(Qt::TabFocusReason);
    }
}

bool openMenuPopup(Dialog& dialog, int position) {
    const QMenuBar* bar = dialog.impl().menuBar;
    if (bar == nullptr || position < 0 || position >= bar->actions().size()) {
        return false;
    }
    QMenu* popup = bar->actions().at(position)->menu();
    if (popup == nullptr) {
        return false;
    }
    openAndClose(popup);
    return true;
}

bool chooseMenuItem(Dialog& dialog, int command) {
    const auto found = dialog.impl().menuItems.find(command);
    if (found == dialog.impl().menuItems.end()) {
        return false;
    }
    QAction* item = found->second;
    // The pop-up is opened before the enabled check, so the window's pop-up hook can enable or
    // grey the item first, as it would for a user.
    if (QMenu* popup = popupHolding(dialog, item)) {
        openAndClose(popup);
    }
    if (!item->isEnabled()) {
        return false;
    }
    item->trigger();
    return true;
}

std::vector<std::string> menuBarTexts(Dialog& dialog) {
    std::vector<std::string> texts;
    if (const QMenuBar* bar = dialog.impl().menuBar) {
        for (const QAction* entry : bar->actions()) {
            texts.push_back(fromQt(entry->text()));
        }
    }
    return texts;
}

bool dropFiles(Dialog& dialog, const std::vector<std::string>& paths) {
    QWidget* top = window(dialog);
    if (top == nullptr) {
        return false;
    }
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) {
        urls << QUrl::fromLocalFile(fileNameToQt(path));
    }
    data.setUrls(urls);
    // Both events carry the window's centre: for a 400 by 300 window, (200, 150).
    const QPointF centre(top->width() / 2.0, top->height() / 2.0);
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top, &enter);
    // The drop is sent only if the window accepted the drag-enter, as a window refusing drops
    // never receives one.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top, &drop);
    return drop.isAccepted();
}

void closeFromSystemMenu(Dialog& dialog) {
    if (QWidget* top = window(dialog)) {
        top->close();
    }
}

std::string windowClassName(Dialog& dialog) {
    const QWidget* top = window(dialog);
    return top != nullptr ? fromQt(top->objectName()) : std::string();
}

bool hasWindowIcon(Dialog& dialog) {
    const QWidget* top = window(dialog);
    // An icon counts only when it is non-null and lists at least one available size.
    return top != nullptr && !top->windowIcon().isNull() &&
           !top->windowIcon().availableSizes().isEmpty();
}

std::optional<PixelRect> controlRect(Dialog& dialog, int controlId) {
    const QWidget* control = dialog.impl().control(controlId);
    if (control == nullptr) {
        return std::nullopt;
    }
    const QRect rect = control->geometry();
    return PixelRect{rect.x(), rect.y(), rect.width(), rect.height()};
}

int baseUnitX(Dialog& dialog) {
    return dialog.impl().units ? dialog.impl().units->baseX() : 0;
}

int baseUnitY(Dialog& dialog) {
    return dialog.impl().units ? dialog.impl().units->baseY() : 0;
}

bool isControlVisible(Dialog& dialog, int controlId) {
    const QWidget* control = dialog.impl().control(controlId);
    return control != nullptr && control->isVisible();
}

bool isDefaultButton(Dialog& dialog, int controlId) {
    const auto* button = dialog.impl().controlAs<QPushButton>(controlId);
    return button != nullptr && button->isDefault();
}

std::optional<Rgb> colorAt(Dialog& dialog, int x, int y) {
    DialogImpl& impl = dialog.impl();
    if (!impl.widget || impl.client == nullptr || !impl.units) {
        return std::nullopt;
    }
    const QImage image = impl.widget->grab().toImage();
    // Dialog units become pixels offset by the client area's top-left, then are scaled by the
    // image's device pixel ratio: at ratio 2, pixel (10, 20) is read at (20, 40). A point outside
    // the image gives no colour.
    const QPoint point =
        impl.client->geometry().topLeft() + QPoint(impl.units->x(x), impl.units->y(y));
    const qreal ratio = image.devicePixelRatio();
    const QPoint scaled(static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio));
    if (!image.rect().contains(scaled)) {
        return std::nullopt;
    }
    const QColor color = image.pixelColor(scaled);
    return Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
               static_cast<std::uint8_t>(color.blue())};
}

bool saveScreenshot(Dialog& dialog, const std::string& path) {
    QWidget* top = window(dialog);
    return top != nullptr && top->grab().save(fileNameToQt(path), "PNG");
}

void useDarkSystemColors(bool dark) {
    if (!dark) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    constexpr QRgb kDarkFace = 0x202020;
    constexpr QRgb kDarkBase = 0x101010;
    constexpr QRgb kLightText = 0xF0F0F0;
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(kDarkFace));
    palette.setColor(QPalette::WindowText, QColor(kLightText));
    palette.setColor(QPalette::Base, QColor(kDarkBase));
    palette.setColor(QPalette::Text, QColor(kLightText));
    palette.setColor(QPalette::Button, QColor(kDarkFace));
    palette.setColor(QPalette::ButtonText, QColor(kLightText));
    QApplication::setPalette(palette);
}

void processEvents() {
    // Deferred deletions are sent before and after processing, so objects scheduled for deletion
    // by handlers that ran during processing are gone too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace qv::ui::testing
