/*
 * Reads and writes the clipboard's plain text through the toolkit's clipboard. While no toolkit
 * application exists, reads report no text and writes fail. Written text is handed over as UTF-8
 * bytes.
 */
#include "clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qv::ui {

namespace {
QClipboard* systemClipboard() {
    // Null before the toolkit application is made, so the callers below fall back to no text or
    // false.
    return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

bool clipboardHasText() {
    const QClipboard* clipboard = systemClipboard();
    const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    return data != nullptr && data->hasText();
}

std::optional<std::string> clipboardText() {
    if (!clipboardHasText()) {
        return std::nullopt;
    }
    return systemClipboard()->text().toStdString();
}

bool setClipboardText(std::string_view text) {
    QClipboard* clipboard = systemClipboard();
    if (clipboard == nullptr) {
        return false;
    }
    clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return true;
}

}  // namespace qv::ui
