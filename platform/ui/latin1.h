// Texts cross into the toolkit as Latin-1 and come back as Latin-1; a character outside Latin-1
// (or a NUL, which the program's texts never hold) comes back as '?'.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qv::ui {

QString toQt(std::string_view text);
// At most maxChars characters when maxChars is not negative.
std::string fromQt(const QString& text, int maxChars = -1);

// File names are byte strings in the system's file-name encoding, not texts.
QString fileNameToQt(const std::string& name);
std::string fileNameFromQt(const QString& name);

}  // namespace qv::ui
