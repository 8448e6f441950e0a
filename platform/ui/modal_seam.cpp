/*
 * Routes every modal interaction through one replaceable seam. The free functions messageBox and
 * getOpenFileName, and any caller of modalSeam(), reach whichever ModalSeam is installed, or a
 * file-scope instance that shows the toolkit's own message box and file dialog when none is.
 * installModalSeam swaps a single global pointer and returns the old one, so the installer must
 * put it back itself. The toolkit seam turns the classic MB_* and OFN_* codes into QMessageBox and
 * QFileDialog settings, then turns the answers back into IDOK, IDYES, IDNO and request fields.
 */
#include "modal_seam.h"

#include <QFileDialog>
#include <QMessageBox>

#include "dialog.h"
#include "dialog_impl.h"
#include "latin1.h"
#include "window_codes.h"

namespace qv::ui {

namespace {

// A null owner, or one whose isWindow() is false, gives no parent widget, so the toolkit dialog
// opens without one.
QWidget* ownerWidget(Dialog* owner) {
    return owner != nullptr && owner->isWindow() ? owner->impl().widget.data() : nullptr;
}

// Only the icon bits are read. For example MB_YESNO | MB_ICONQUESTION is 0x24, which masks to 0x20
// and gives Question; icon bits of 0 give no icon.
QMessageBox::Icon iconFor(unsigned style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// For example, description "Text files" with pattern "*.txt" becomes "Text files (*.txt)".
QString filterText(const FileFilter& filter) {
    // The toolkit reads the patterns from the last parentheses, after the description.
    return toQt(filter.description) + QStringLiteral(" (") + toQt(filter.pattern) +
           QStringLiteral(")");
}

// The toolkit's own dialogs.
class ToolkitModalSeam final : public ModalSeam {
  public:
    // Only MB_YESNO gives two buttons. Any other type bits, MB_OK included, show a single OK, and
    // the answer is IDOK however the box was closed.
    int messageBox(Dialog* owner, const MessageBoxRequest& request) override {
        const bool question = (request.style & MB_TYPEMASK) == MB_YESNO;
        QMessageBox box(iconFor(request.style), toQt(request.caption), toQt(request.text),
                        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                        ownerWidget(owner));
        // Plain text, so characters such as '<' in the message are shown as written and never read
        // as markup.
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
        const int answer = box.exec();
        if (!question) {
            return IDOK;
        }
        return answer == QMessageBox::Yes ? IDYES : IDNO;
    }

    // The request is written only when a file is accepted; on cancel, file and filterIndex keep
    // what they held on entry.
    bool getOpenFileName(Dialog* owner, OpenFileName& request) override {
        QFileDialog dialog(ownerWidget(owner), toQt(request.title),
                           fileNameToQt(request.initialDir));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((request.flags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile
                                                                    : QFileDialog::AnyFile);
        QStringList filters;
        for (const FileFilter& filter : request.filters) {
            filters << filterText(filter);
        }
        dialog.setNameFilters(filters);
        // filterIndex counts from 1. A value of 0, a negative value or one past the list leaves
        // the toolkit's own choice of filter.
        const int first = request.filterIndex - 1;
        if (first >= 0 && first < filters.size()) {
            dialog.selectNameFilter(filters.at(first));
        }
        // A wildcard is no extension to add.
        if (!request.defaultExtension.empty() &&
            request.defaultExtension.find_first_of("*?") == std::string::npos) {
            // With "txt", a typed "notes" comes back as "notes.txt".
            dialog.setDefaultSuffix(toQt(request.defaultExtension));
        }
        if (!request.file.empty()) {
            dialog.selectFile(fileNameToQt(request.file));
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return false;
        }
        request.file = fileNameFromQt(dialog.selectedFiles().constFirst());
        // The chosen filter is found by its exact text, which matches because the same strings
        // were passed to setNameFilters. List index 0 is reported as filterIndex 1; when nothing
        // matches, filterIndex keeps its entry value.
        const auto chosen = filters.indexOf(dialog.selectedNameFilter());
        if (chosen >= 0) {
            request.filterIndex = static_cast<int>(chosen) + 1;
        }
        return true;
    }

    int runDialog(Dialog& dialog) override { return dialog.impl().runModal(); }
};

// Used whenever the installed pointer is null.
ToolkitModalSeam toolkitSeam;
ModalSeam* installed = nullptr;

}  // namespace

ModalSeam& modalSeam() {
    return installed != nullptr ? *installed : toolkitSeam;
}

// Installs do not stack: each installer must restore the returned pointer, in reverse order of
// installing, or an earlier seam is lost.
ModalSeam* installModalSeam(ModalSeam* seam) {
    ModalSeam* previous = installed;
    installed = seam;
    return previous;
}

int messageBox(Dialog* owner, const std::string& text, const std::string& caption, unsigned style) {
    return modalSeam().messageBox(owner, MessageBoxRequest{text, caption, style});
}

bool getOpenFileName(Dialog* owner, OpenFileName& request) {
    return modalSeam().getOpenFileName(owner, request);
}

}  // namespace qv::ui
