/*
 * Converts narrow strings to and from QString: as Latin-1 for text, and with the local file-name
 * encoding for paths.
 */
#include "latin1.h"

#include <QFile>

namespace qv::ui {

namespace {
constexpr char kReplacement = '?';
constexpr char16_t kLastLatin1 = 0xFF;
}  // namespace

QString toQt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQt(const QString& text, int maxChars) {
    qsizetype count = text.size();
    // A negative maxChars means no limit.
    if (maxChars >= 0 && count > maxChars) {
        count = maxChars;
    }
    std::string result;
    result.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t unit = text.at(i).unicode();
        // Each UTF-16 unit becomes one byte, with NUL and anything above U+00FF replaced by '?'.
        // So "é€" gives "é?", and a character outside the basic plane gives two '?'.
        result.push_back(unit == 0 || unit > kLastLatin1 ? kReplacement : static_cast<char>(unit));
    }
    return result;
}

QString fileNameToQt(const std::string& name) {
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

std::string fileNameFromQt(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

}  // namespace qv::ui
