// Building a dialog's window from its template, and the window's life.
#include "dialog_impl.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "application.h"
#include "icons.h"
#include "latin1.h"

namespace qv::ui {

namespace {

// An icon static shows the icon at the standard icon size, whatever its template size.
constexpr int kStaticIconSize = 32;

// The dialog font. Templates were laid out for a font that is wide for its height, so a narrow
// face is asked for: in a common sans-serif face at normal width several labels would be cut.
// Every dialog uses the same font, whatever the desktop's, as its dialog units come from it.
constexpr char kDialogFontFamily[] = "DejaVu Sans Condensed";
constexpr int kDialogFontPoints = 9;

// Builds the one font every dialog window uses. The stretch is set as well as the family, so a
// face matched in place of the named one is still asked for at a narrowed width.
QFont dialogFont() {
    QFont font(QString::fromLatin1(kDialogFontFamily), kDialogFontPoints);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

// True only when every bit of `flag` is set, so a flag of several bits needs all of them: with a
// flag of 0x3, a style of 0x1 gives false.
bool hasStyle(std::uint32_t style, std::uint32_t flag) {
    return (style & flag) == flag;
}

QColor toColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Check boxes count as buttons, since they are QAbstractButtons. Anything that is not a label,
// button or list falls through to Edit, which covers both edit widgets.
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
    // Starts from the application palette, so roles not set below keep the system colours. The
    // text colour changes only when the answer carries one.
    QPalette palette = QApplication::palette();
    const QColor background = toColor(colors.background);
    switch (kind) {
        case CtlColor::Button:
            // Buttons get the background in both the button and window roles, so it shows
            // whichever role the widget paints its face from.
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

// The widget is detached before it is deleted, so events sent during its deletion find no impl to
// call back into.
DialogImpl::~DialogImpl() {
    if (widget) {
        widget->detach();
        delete widget.data();
    }
}

bool DialogImpl::build() {
    // The template is kept because placeWindow reads its position and size after the controls are
    // built.
    dialogTemplate = findDialogTemplate(resourceModule(), owner.templateId());
    if (dialogTemplate == nullptr) {
        return false;
    }
    Dialog* parentDialog = owner.parent();
    // Only a parent that currently has a window becomes the Qt parent; otherwise the dialog is a
    // top-level window.
    QWidget* parentWidget = parentDialog != nullptr && parentDialog->isWindow()
                                ? parentDialog->impl().widget.data()
                                : nullptr;
    widget = new DialogWidget(this, parentWidget);
    // A fresh window starts not ended, with IDCANCEL as its result, so a modal run that closes
    // without a choice reports cancel.
    ended = false;
    result = IDCANCEL;

    const std::uint32_t style = dialogTemplate->style;
    // CustomizeWindowHint shows only the hints listed here, so without WS_SYSMENU there is no
    // close button. Only a top-level window may get a minimize button.
    Qt::WindowFlags flags = (parentWidget != nullptr ? Qt::Dialog : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (hasStyle(style, WS_SYSMENU)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (parentWidget == nullptr && hasStyle(style, WS_MINIMIZEBOX)) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    widget->setWindowFlags(flags);
    // Modality is set only by runModal, so a window built by create alone stays modeless.
    widget->setModal(false);
    widget->setObjectName(toQt(owner.getClassName()));
    widget->setWindowTitle(toQt(dialogTemplate->caption));
    WindowClass windowClass;
    owner.getWindowClass(windowClass);
    if (windowClass.icon != nullptr) {
        widget->setWindowIcon(makeIcon(*windowClass.icon));
    }
    widget->setFont(dialogFont());
    // Units come from the widget's font, so this must follow setFont. With an average width of 7
    // and a height of 15 pixels, 10 horizontal units are (70 + 2) / 4 = 18 pixels and 8 vertical
    // units are (120 + 4) / 8 = 15.
    units.emplace(widget->font());

    // The menu bar sits above the client area, so its height shifts the controls down and is added
    // to the window height in placeWindow. A menu id with no template leaves no bar and a height
    // of zero.
    int menuHeight = 0;
    if (dialogTemplate->menuId != kNoMenu) {
        if (const MenuTemplate* menu = findMenuTemplate(resourceModule(), dialogTemplate->menuId)) {
            buildMenu(*menu);
            menuHeight = menuBar->sizeHint().height();
        }
    }
    // Controls are children of this client area rather than of the window, so their template
    // coordinates start under the menu bar.
    client = new QWidget(widget);
    client->setGeometry(0, menuHeight, units->x(dialogTemplate->cx), units->y(dialogTemplate->cy));
    for (const ControlTemplate& control : dialogTemplate->controls) {
        buildControl(control);
    }
    // Colours are applied after every control exists, since applyColors walks the client's
    // children. The window is placed last because placeWindow needs the menu height.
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
    // `position` is the popup's index in the bar. It is captured by value, so each popup's
    // aboutToShow tells initMenuPopup which one is opening.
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
            // Actions are kept by command id. Two items with the same command leave only the later
            // action in the table, though both still trigger the command.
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
            // Only the auto check box type becomes a check box; every other button type is built
            // as a push button.
            if ((style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
                auto* box = new QCheckBox(toQt(control.text), client);
                QObject::connect(box, &QCheckBox::clicked, [this, id] { notify(id, BN_CLICKED); });
                made = box;
                break;
            }
            auto* button = new QPushButton(toQt(control.text), client);
            // Every push button is auto-default, and a BS_DEFPUSHBUTTON is also the default one.
            // In a QDialog, Enter presses the default button when no other auto-default button has
            // focus.
            button->setAutoDefault(true);
            button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            QObject::connect(button, &QPushButton::clicked, [this, id] { notify(id, BN_CLICKED); });
            made = button;
            break;
        }
        case ControlClass::Edit: {
            // A limit set for this id before the window is built is applied only to a single-line
            // edit, as its maximum length.
            const auto limit = textLimits.find(id);
            if (hasStyle(style, ES_MULTILINE)) {
                auto* edit = new QPlainTextEdit(client);
                edit->setReadOnly(hasStyle(style, ES_READONLY));
                edit->setTabChangesFocus(true);
                // A multi-line edit wraps at the widget's width, so it never scrolls sideways. Its
                // vertical bar is always shown with WS_VSCROLL and never shown without it.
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
            // Plain text format keeps a caption that looks like markup from being rendered as rich
            // text.
            label->setTextFormat(Qt::PlainText);
            const std::uint32_t type = style & SS_TYPEMASK;
            if (type == SS_ICON) {
                // For an icon static, the template text names the icon resource; when none is
                // found, the label stays empty.
                if (const IconResource* icon = findIcon(resourceModule(), control.text)) {
                    label->setPixmap(iconPixmap(*icon, kStaticIconSize));
                }
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            } else {
                label->setText(toQt(control.text));
                label->setWordWrap(true);
                // Any type other than SS_RIGHT and SS_CENTER is aligned left.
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
            // LBS_DISABLENOSCROLL keeps the vertical bar showing even when all items fit.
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
    // An icon static is never smaller than the 32-pixel icon: a template size that converts to 20
    // by 20 pixels becomes 32 by 32, while a larger size is kept.
    if (control.controlClass == ControlClass::Static && (style & SS_TYPEMASK) == SS_ICON) {
        size = size.expandedTo(QSize(kStaticIconSize, kStaticIconSize));
    }
    made->setGeometry(QRect(QPoint(units->x(control.x), units->y(control.y)), size));
    if (control.controlClass != ControlClass::Static) {
        // A control with WS_TABSTOP takes focus from both Tab and the mouse; without it, only a
        // click focuses it. Statics never take focus.
        made->setFocusPolicy(hasStyle(style, WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    } else {
        made->setFocusPolicy(Qt::NoFocus);
    }
    made->setVisible(hasStyle(style, WS_VISIBLE));
    // Controls with kNoId are made but not kept, so they cannot be looked up. A repeated id leaves
    // the later control in the table.
    if (id != kNoId) {
        controls[id] = made;
    }
}

void DialogImpl::applyColors() {
    // Answers are cached per kind, so the owner is asked at most once per kind here. A std::map
    // keeps the returned references valid as more kinds are added.
    std::map<CtlColor, std::optional<ControlColors>> answers;
    auto answerFor = [&](CtlColor kind) -> const std::optional<ControlColors>& {
        auto found = answers.find(kind);
        if (found == answers.end()) {
            found = answers.emplace(kind, owner.ctlColor(kind)).first;
        }
        return found->second;
    };
    // With no answer for the dialog face, the window keeps its inherited palette and fills no
    // background of its own.
    if (const auto& face = answerFor(CtlColor::Dialog)) {
        widget->setPalette(answeredPalette(CtlColor::Dialog, *face));
        widget->setAutoFillBackground(true);
    }
    // Every control gets its own palette: the answer for its kind or the system's colours, so
    // that a coloured dialog face does not spread into edits and lists.
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only direct children of the client are visited, which covers every control, since each
        // is created with the client as its parent.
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
    // The window is fixed to the template's size plus the menu bar. For a 160 by 100 unit dialog
    // with the 7 by 15 pixel font and a 22-pixel bar, that is 280 by 188 + 22 = 210 pixels.
    const QSize size(units->x(dialogTemplate->cx), units->y(dialogTemplate->cy) + menuHeight);
    widget->setFixedSize(size);
    QPoint origin(units->x(dialogTemplate->x), units->y(dialogTemplate->y));
    // A child dialog's position is taken from the top left of its parent's client area, or of the
    // parent window when it has none, in screen coordinates. A top-level window's position is used
    // as screen coordinates as it stands.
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
    // The widget is detached first, so events during hiding and the deferred deletion no longer
    // reach this impl. deleteLater lets this run from one of the window's own event handlers.
    DialogWidget* going = widget.data();
    going->detach();
    going->hide();
    going->deleteLater();
    // The raw pointers and tables point into the widget tree being deleted, so they are cleared
    // here; the QPointer would only turn null once the deletion actually happens.
    widget = nullptr;
    client = nullptr;
    menuBar = nullptr;
    controls.clear();
    menuItems.clear();
}

int DialogImpl::runModal() {
    // If the window cannot be created, -1 is returned and no loop runs.
    if (!owner.create()) {
        return -1;
    }
    // closeWindow may already have ended the dialog while it was being created; then no loop runs
    // and the stored result is returned.
    if (!ended) {
        widget->setWindowModality(Qt::ApplicationModal);
        widget->exec();
    }
    // The window is destroyed after every run, so each runModal call builds a fresh one.
    destroyWindow();
    return result;
}

QWidget* DialogImpl::control(int id) const {
    const auto found = controls.find(id);
    // An unknown id gives null, and after destroyWindow every id is unknown.
    return found == controls.end() ? nullptr : found->second;
}

void DialogImpl::notify(int controlId, int code) {
    // Handlers are keyed by the pair of control id and notification code, so one control can have
    // a different handler for each code.
    const auto handler = notifications.find({controlId, code});
    if (handler != notifications.end()) {
        // A copy: the handler may replace the table entry or close the window while it runs.
        const std::function<void()> run = handler->second;
        run();
        return;
    }
    // Without a handler, only a click on IDOK or IDCANCEL in a modal dialog does anything: it
    // closes the dialog with that id as the result. Other unhandled notifications are dropped.
    if (code == BN_CLICKED && owner.isModal() && (controlId == IDOK || controlId == IDCANCEL)) {
        owner.closeWindow(controlId);
    }
}

void DialogImpl::command(int commandId) {
    const auto handler = commands.find(commandId);
    if (handler != commands.end()) {
        // The handler is copied for the same reason as in notify. A command with no handler is
        // ignored.
        const std::function<void()> run = handler->second;
        run();
    }
}

void DialogImpl::cancelRequested() {
    // A modal dialog with its own Cancel handler runs that handler, so Escape and the close button
    // act like clicking Cancel. Otherwise the owner closes the dialog as cancelled.
    if (owner.isModal() && notifications.contains({IDCANCEL, BN_CLICKED})) {
        notify(IDCANCEL, BN_CLICKED);
        return;
    }
    owner.closeWindow(IDCANCEL);
}

}  // namespace qv::ui
