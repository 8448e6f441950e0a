// The window of a dialog: the toolkit's events turned into a dialog box's behaviour.
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "dialog_impl.h"
#include "latin1.h"

namespace qv::ui {

namespace {

// Collects only local file paths, converted with the file-name encoding. Remote URLs are skipped,
// and missing data gives an empty list, which the drag handlers treat as nothing to drop.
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

}  // namespace

DialogWidget::DialogWidget(DialogImpl* impl, QWidget* parent) : QDialog(parent), impl_(impl) {}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    // A detached widget ignores keys, so they pass on to the parent unhandled.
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
            // Enter reaches QDialog, which presses the default button, only in a modal dialog or
            // one with a keyboard handler; otherwise it is left to the parent.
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

// Overridden so that QDialog's own rejection path goes through cancelRequested and never closes
// the window directly.
void DialogWidget::reject() {
    if (impl_ != nullptr) {
        impl_->cancelRequested();
    }
}

bool DialogWidget::focusNextPrevChild(bool next) {
    // Returning false leaves Tab to the focused control instead of moving focus, in a modeless
    // window without a keyboard handler.
    if (impl_ != nullptr && !impl_->owner.isModal() && !impl_->keyboardHandler) {
        return false;
    }
    return QDialog::focusNextPrevChild(next);
}

void DialogWidget::dragEnterEvent(QDragEnterEvent* event) {
    // Only a drag that carries at least one local file is accepted.
    if (impl_ != nullptr && impl_->acceptDrops && !droppedFiles(event->mimeData()).empty()) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void DialogWidget::dragMoveEvent(QDragMoveEvent* event) {
    // The contents were checked when the drag entered, so a move only checks that drops are still
    // accepted.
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

}  // namespace qv::ui
