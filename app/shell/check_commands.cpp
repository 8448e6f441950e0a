// The main dialog's check commands: Check File with its file dialog, opening a file as a
// document, Check Clipboard, Check Word, and the start of a run.
#include <cstdio>
#include <new>

#include "app_name.h"
#include "clipboard_document.h"
#include "file_type.h"
#include "input_dialog.h"
#include "mainwin.h"
#include "modal_seam.h"
#include "resources.h"
#include "text_document.h"
#include "write_document.h"

namespace qv {

namespace {

const char* reasonFor(DocumentStatus status) {
    switch (status) {
        case DocumentStatus::NotFound:
            return "File not found";
        case DocumentStatus::OutOfMemory:
            return "Out of memory";
        case DocumentStatus::TooLarge:
            return "Too large to edit";
        case DocumentStatus::UnknownFormat:
            return "Unknown format";
        default:
            return "";
    }
}

// Check Word's entry: a word of at most 25 characters and its NUL.
constexpr int kCheckWordBuffer = 26;
// checkWord's answer for a word the lexicons accept.
constexpr std::int16_t kWordAccepted = 2;

ui::OpenFileName checkFileRequest() {
    ui::OpenFileName request;
    request.filters = {{"Text Files (*.TXT)", "*.txt"},
                       {"Write Files (*.WRI)", "*.wri"},
                       {"All Files (*.*)", "*.*"}};
    request.filterIndex = 1;
    request.title = "Check File";
    request.flags = ui::OFN_HIDEREADONLY | ui::OFN_PATHMUSTEXIST | ui::OFN_FILEMUSTEXIST;
    request.defaultExtension = "*";
    return request;
}

}  // namespace

void MainDialog::checkFile() {
    if (doc_ != nullptr) {
        return;  // the command is greyed while a run is on
    }
    ui::OpenFileName request = checkFileRequest();
    if (!ui::getOpenFileName(this, request)) {
        return;
    }
    openFile(BoundedString(request.file.c_str()));
}

void MainDialog::openFile(const BoundedString& path) {
    if (doc_ != nullptr) {
        return;
    }
    const FileType kind = detectFileType(path);
    if (kind == FileType::UnknownFile && message("That file's type is unknown. Check anyway?",
                                                 ui::MB_ICONQUESTION | ui::MB_YESNO) != ui::IDYES) {
        return;
    }
    if (kind == FileType::WriteFile) {
        doc_.reset(new (std::nothrow)
                       WriteDocument(path, *context_.preferences, *context_.fileSystem));
    } else {
        doc_.reset(new (std::nothrow)
                       TextDocument(path, *context_.preferences, *context_.fileSystem));
    }
    if (doc_ == nullptr) {
        reportNoMemory();
        return;
    }
    if (doc_->status() != DocumentStatus::Ok) {
        message(std::string("Can't open that file: ") + reasonFor(doc_->status()),
                ui::MB_ICONEXCLAMATION);
        doc_.reset();
        return;
    }
    startRun();
}

void MainDialog::checkClipboard() {
    if (doc_ != nullptr) {
        return;  // the command is greyed while a run is on
    }
    doc_.reset(new (std::nothrow) ClipboardDocument(*context_.clipboard));
    if (doc_ == nullptr) {
        reportNoMemory();
        return;
    }
    const DocumentStatus status = doc_->status();
    if (status != DocumentStatus::Ok) {
        // Only a clipboard without text is expected; a text too large or too big for memory is
        // named so the user knows it was there.
        message(status == DocumentStatus::NotFound
                    ? std::string("The clipboard is empty or does not contain text.")
                    : std::string("Can't check the clipboard: ") + reasonFor(status),
                ui::MB_ICONEXCLAMATION);
        doc_.reset();
        return;
    }
    startRun();
}

void MainDialog::checkWord() {
    if (doc_ != nullptr) {
        return;
    }
    std::string typed;
    ui::InputDialog dialog(this, appName, "Enter the word to check:", typed, kCheckWordBuffer);
    if (dialog.execute() != ui::IDOK) {
        return;
    }
    const BoundedString word(typed.c_str());
    if (checker_.checkWord(word) == kWordAccepted) {
        message("\"" + typed + "\" is correctly spelled.", ui::MB_ICONINFORMATION);
        return;
    }
    // Only Recheck applies: the user checks a suggestion or a typed correction.
    misspelledText_.setText(typed);
    showSuggestions(word);
    disableButtons();
    button(res::kRecheckButton).enable(true);
}

void MainDialog::startRun() {
    BoundedString name;
    doc_->getName(name);
    setCaption(std::string(appName) + " - " + name.chars());
    checker_.start(*doc_);
    disableButtons();
    checking_ = 1;
    respondToError();
}

void MainDialog::reportNoMemory() {
    message("Not enough memory to perform this action.", ui::MB_ICONEXCLAMATION);
}

}  // namespace qv
