#include "dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "application.h"
#include "dialog_impl.h"
#include "icons.h"
#include "latin1.h"
#include "modal_seam.h"

namespace qv::ui {

namespace {

// An icon static shows the icon at the standard icon size, whatever its template size.
constexpr int kStaticIconSize = 32;

// The dialog font. Templates were laid out for a font that is wide for its height, so a narrow
// face is asked for: in a common sans-serif face at normal width several labels would be cut.
// Every dialog uses the same font, whatever the desktop's, as its dialog units come from it.
constexpr char kDialogFontFamily[] = "DejaVu Sans Condensed";
constexpr int kDialogFontPoints = 9;

QFont dialogFont() {
    QFont font(QString::fromLatin1(kDialogFontFamily), kDialogFontPoints);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

bool hasStyle(std::uint32_t style, std::uint32_t flag) {
    return (style & flag) == flag;
}

QColor toColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

std::vector<std::string> droppedFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.push_back(fileNameFromQt(url.toLocalFile()));
        }
    }
    return paths;
}

CtlColor colorKind(const QWidget* widget) {
    if (qobject_cast<const QLabel*>(widget) != nullptr) {
        return CtlColor::Static;
    }
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
        return CtlColor::Button;
    }
    if (qobject_cast<const QListWidget*>(widget) != nullptr) {
        return CtlColor::ListBox;
    }
    return CtlColor::Edit;
}

// The palette a control gets for an answer to its colouring request.
QPalette answeredPalette(CtlColor kind, const ControlColors& colors) {
    QPalette palette = QApplication::palette();
    const QColor background = toColor(colors.background);
    switch (kind) {
        case CtlColor::Button:
            palette.setColor(QPalette::Button, background);
            palette.setColor(QPalette::Window, background);
            if (colors.text) {
                palette.setColor(QPalette::ButtonText, toColor(*colors.text));
            }
            break;
        case CtlColor::Edit:
        case CtlColor::ListBox:
            palette.setColor(QPalette::Base, background);
            if (colors.text) {
                palette.setColor(QPalette::Text, toColor(*colors.text));
            }
            break;
        default:
            palette.setColor(QPalette::Window, background);
            if (colors.text) {
                palette.setColor(QPalette::WindowText, toColor(*colors.text));
            }
            break;
    }
    return palette;
}

}  // namespace

// --- DialogWidget ---

DialogWidget::DialogWidget(DialogImpl* impl, QWidget* parent) : QDialog(parent), impl_(impl) {}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    if (impl_ == nullptr) {
        event->ignore();
        return;
    }
    const bool dialogKeys = impl_->owner.isModal() || impl_->keyboardHandler;
    switch (event->key()) {
        case Qt::Key_Escape:
            // A modal dialog is cancelled; the main window ignores Escape.
            event->accept();
            if (impl_->owner.isModal()) {
                impl_->cancelRequested();
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!dialogKeys) {
                event->ignore();
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // The dialog decides how it closes; the toolkit never closes it on its own.
    event->ignore();
    if (impl_ != nullptr) {
        impl_->cancelRequested();
    }
}

void DialogWidget::reject() {
    if (impl_ != nullptr) {
        impl_->cancelRequested();
    }
}

bool DialogWidget::focusNextPrevChild(bool next) {
    if (impl_ != nullptr && !impl_->owner.isModal() && !impl_->keyboardHandler) {
        return false;
    }
    return QDialog::focusNextPrevChild(next);
}

void DialogWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (impl_ != nullptr && impl_->acceptDrops && !droppedFiles(event->mimeData()).empty()) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void DialogWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (impl_ != nullptr && impl_->acceptDrops) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void DialogWidget::dropEvent(QDropEvent* event) {
    if (impl_ == nullptr || !impl_->acceptDrops) {
        event->ignore();
        return;
    }
    const std::vector<std::string> paths = droppedFiles(event->mimeData());
    if (paths.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    impl_->dropFiles(paths);
}

// --- DialogImpl ---

DialogImpl::~DialogImpl() {
    if (widget) {
        widget->detach();
        delete widget.data();
    }
}

bool DialogImpl::build() {
    dialogTemplate = findDialogTemplate(resourceModule(), owner.templateId());
    if (dialogTemplate == nullptr) {
        return false;
    }
    Dialog* parentDialog = owner.parent();
    QWidget* parentWidget = parentDialog != nullptr && parentDialog->isWindow()
                                ? parentDialog->impl().widget.data()
                                : nullptr;
    widget = new DialogWidget(this, parentWidget);
    ended = false;
    result = IDCANCEL;

    const std::uint32_t style = dialogTemplate->style;
    Qt::WindowFlags flags = (parentWidget != nullptr ? Qt::Dialog : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (hasStyle(style, WS_SYSMENU)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (parentWidget == nullptr && hasStyle(style, WS_MINIMIZEBOX)) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    widget->setWindowFlags(flags);
    widget->setModal(false);
    widget->setObjectName(toQt(owner.getClassName()));
    widget->setWindowTitle(toQt(dialogTemplate->caption));
    WindowClass windowClass;
    owner.getWindowClass(windowClass);
    if (windowClass.icon != nullptr) {
        widget->setWindowIcon(makeIcon(*windowClass.icon));
    }
    widget->setFont(dialogFont());
    units.emplace(widget->font());

    int menuHeight = 0;
    if (dialogTemplate->menuId != kNoMenu) {
        if (const MenuTemplate* menu = findMenuTemplate(resourceModule(), dialogTemplate->menuId)) {
            buildMenu(*menu);
            menuHeight = menuBar->sizeHint().height();
        }
    }
    client = new QWidget(widget);
    client->setGeometry(0, menuHeight, units->x(dialogTemplate->cx), units->y(dialogTemplate->cy));
    for (const ControlTemplate& control : dialogTemplate->controls) {
        buildControl(control);
    }
    applyColors();
    widget->setAcceptDrops(acceptDrops);
    placeWindow(menuHeight);
    return true;
}

void DialogImpl::buildMenu(const MenuTemplate& menu) {
    menuBar = new QMenuBar(widget);
    // The menu belongs to the window, as its description says, not to a desktop-wide bar.
    menuBar->setNativeMenuBar(false);
    menuBar->setPalette(QApplication::palette());
    int position = 0;
    for (const MenuPopupTemplate& popup : menu.popups) {
        QMenu* popupMenu = menuBar->addMenu(toQt(popup.text));
        QObject::connect(popupMenu, &QMenu::aboutToShow,
                         [this, position] { initMenuPopup(position); });
        for (const MenuItemTemplate& item : popup.items) {
            if (item.command == kSeparator) {
                popupMenu->addSeparator();
                continue;
            }
            QAction* action = popupMenu->addAction(toQt(item.text));
            const int commandId = item.command;
            QObject::connect(action, &QAction::triggered,
                             [this, commandId] { command(commandId); });
            menuItems[commandId] = action;
        }
        ++position;
    }
}

void DialogImpl::buildControl(const ControlTemplate& control) {
    const std::uint32_t style = control.style;
    const int id = control.id;
    QWidget* made = nullptr;
    switch (control.controlClass) {
        case ControlClass::Button: {
            if ((style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
                auto* box = new QCheckBox(toQt(control.text), client);
                QObject::connect(box, &QCheckBox::clicked, [this, id] { notify(id, BN_CLICKED); });
                made = box;
                break;
            }
            auto* button = new QPushButton(toQt(control.text), client);
            button->setAutoDefault(true);
            button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            QObject::connect(button, &QPushButton::clicked, [this, id] { notify(id, BN_CLICKED); });
            made = button;
            break;
        }
        case ControlClass::Edit: {
            const auto limit = textLimits.find(id);
            if (hasStyle(style, ES_MULTILINE)) {
                auto* edit = new QPlainTextEdit(client);
                edit->setReadOnly(hasStyle(style, ES_READONLY));
                edit->setTabChangesFocus(true);
                edit->setVerticalScrollBarPolicy(
                    hasStyle(style, WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                edit->setPlainText(toQt(control.text));
                if (!hasStyle(style, WS_BORDER)) {
                    edit->setFrameShape(QFrame::NoFrame);
                }
                made = edit;
            } else {
                auto* edit = new QLineEdit(toQt(control.text), client);
                edit->setReadOnly(hasStyle(style, ES_READONLY));
                edit->setFrame(hasStyle(style, WS_BORDER));
                if (limit != textLimits.end()) {
                    edit->setMaxLength(limit->second);
                }
                made = edit;
            }
            break;
        }
        case ControlClass::Static: {
            auto* label = new QLabel(client);
            label->setTextFormat(Qt::PlainText);
            const std::uint32_t type = style & SS_TYPEMASK;
            if (type == SS_ICON) {
                if (const IconResource* icon = findIcon(resourceModule(), control.text)) {
                    label->setPixmap(iconPixmap(*icon, kStaticIconSize));
                }
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            } else {
                label->setText(toQt(control.text));
                label->setWordWrap(true);
                const Qt::Alignment horizontal = type == SS_RIGHT    ? Qt::AlignRight
                                                 : type == SS_CENTER ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft;
                label->setAlignment(horizontal | Qt::AlignTop);
            }
            made = label;
            break;
        }
        case ControlClass::ListBox: {
            auto* list = new QListWidget(client);
            list->setSortingEnabled(hasStyle(style, LBS_SORT));
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setVerticalScrollBarPolicy(hasStyle(style, LBS_DISABLENOSCROLL)
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAsNeeded);
            if (hasStyle(style, LBS_NOTIFY)) {
                // Programmatic selections block the signal, so only the user's choice notifies.
                QObject::connect(list, &QListWidget::currentRowChanged,
                                 [this, id](int) { notify(id, LBN_SELCHANGE); });
            }
            made = list;
            break;
        }
    }
    QSize size = units->rect(control.x, control.y, control.cx, control.cy).size();
    if (control.controlClass == ControlClass::Static && (style & SS_TYPEMASK) == SS_ICON) {
        size = size.expandedTo(QSize(kStaticIconSize, kStaticIconSize));
    }
    made->setGeometry(QRect(QPoint(units->x(control.x), units->y(control.y)), size));
    if (control.controlClass != ControlClass::Static) {
        made->setFocusPolicy(hasStyle(style, WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    } else {
        made->setFocusPolicy(Qt::NoFocus);
    }
    made->setVisible(hasStyle(style, WS_VISIBLE));
    if (id != kNoId) {
        controls[id] = made;
    }
}

void DialogImpl::applyColors() {
    std::map<CtlColor, std::optional<ControlColors>> answers;
    auto answerFor = [&](CtlColor kind) -> const std::optional<ControlColors>& {
        auto found = answers.find(kind);
        if (found == answers.end()) {
            found = answers.emplace(kind, owner.ctlColor(kind)).first;
        }
        return found->second;
    };
    if (const auto& face = answerFor(CtlColor::Dialog)) {
        widget->setPalette(answeredPalette(CtlColor::Dialog, *face));
        widget->setAutoFillBackground(true);
    }
    // Every control gets its own palette: the answer for its kind or the system's colours, so
    // that a coloured dialog face does not spread into edits and lists.
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const CtlColor kind = colorKind(child);
        if (const auto& answer = answerFor(kind)) {
            child->setPalette(answeredPalette(kind, *answer));
            // Statics and buttons are drawn transparently over the dialog's face.
            child->setAutoFillBackground(false);
        } else {
            child->setPalette(QApplication::palette());
        }
    }
}

void DialogImpl::placeWindow(int menuHeight) {
    const QSize size(units->x(dialogTemplate->cx), units->y(dialogTemplate->cy) + menuHeight);
    widget->setFixedSize(size);
    QPoint origin(units->x(dialogTemplate->x), units->y(dialogTemplate->y));
    if (QWidget* parentWidget = widget->parentWidget()) {
        const DialogImpl& parentImpl = owner.parent()->impl();
        const QWidget* parentClient =
            parentImpl.client != nullptr ? parentImpl.client : parentWidget;
        origin = parentClient->mapToGlobal(QPoint(0, 0)) + origin;
    }
    widget->move(origin);
}

void DialogImpl::destroyWindow() {
    if (!widget) {
        return;
    }
    DialogWidget* going = widget.data();
    going->detach();
    going->hide();
    going->deleteLater();
    widget = nullptr;
    client = nullptr;
    menuBar = nullptr;
    controls.clear();
    menuItems.clear();
}

int DialogImpl::runModal() {
    if (!owner.create()) {
        return -1;
    }
    if (!ended) {
        widget->setWindowModality(Qt::ApplicationModal);
        widget->exec();
    }
    destroyWindow();
    return result;
}

QWidget* DialogImpl::control(int id) const {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

void DialogImpl::notify(int controlId, int code) {
    const auto handler = notifications.find({controlId, code});
    if (handler != notifications.end()) {
        // A copy: the handler may replace the table entry or close the window while it runs.
        const std::function<void()> run = handler->second;
        run();
        return;
    }
    if (code == BN_CLICKED && owner.isModal() && (controlId == IDOK || controlId == IDCANCEL)) {
        owner.closeWindow(controlId);
    }
}

void DialogImpl::command(int commandId) {
    const auto handler = commands.find(commandId);
    if (handler != commands.end()) {
        const std::function<void()> run = handler->second;
        run();
    }
}

void DialogImpl::cancelRequested() {
    if (owner.isModal() && notifications.contains({IDCANCEL, BN_CLICKED})) {
        notify(IDCANCEL, BN_CLICKED);
        return;
    }
    owner.closeWindow(IDCANCEL);
}

// --- Dialog ---

Dialog::Dialog(Dialog* parent, int templateId)
    : parent_(parent), templateId_(templateId), impl_(std::make_unique<DialogImpl>(*this)) {}

Dialog::~Dialog() = default;

bool Dialog::create() {
    if (isWindow()) {
        return true;
    }
    if (!impl_->build()) {
        return false;
    }
    setupWindow();
    if (!isWindow()) {
        return false;
    }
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
    const int maxChars = bufferSize > 0 ? bufferSize - 1 : 0;
    const QWidget* control = impl_->control(controlId);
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
    impl_->commands[command] = std::move(handler);
}

void Dialog::onNotify(int controlId, int code, std::function<void()> handler) {
    impl_->notifications[{controlId, code}] = std::move(handler);
}

}  // namespace qv::ui
