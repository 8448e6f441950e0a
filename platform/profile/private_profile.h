// Settings in ini files: read a string or an integer, write a string. A file named without a
// directory lives in the user's configuration directory ($XDG_CONFIG_HOME, else ~/.config);
// any other name is used as given. Section and key names match without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The value of `key` in `section`, whole; `defaultValue` when the file, the section or the key is
// missing or the file cannot be read. A key present with an empty value gives the empty text.
std::string getPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName);

// The value of `key` read as a decimal integer (an optional sign and digits; anything after the
// digits is ignored). `defaultValue` when the key is missing, or when its value does not start
// with a number or the number does not fit in an int.
int getPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName);

// Sets `key` in `section` to `value`, keeping every other section, key and comment, and replaces
// the file atomically. Creates the configuration directory and the file when needed. False when
// the entry cannot be written: an empty name, a line break in a name or the value, a section name
// with ']' or a key with '=', an existing file that cannot be read, or any file-system failure.
bool writePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName);

}  // namespace qv
