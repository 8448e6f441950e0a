#include "preferences.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include "app_name.h"
#include "private_profile.h"

namespace qv {

namespace {

struct FileNameSetting {
    const char* key;
    BoundedString Preferences::*field;
    const char* defaultName;  // in the current directory
};

// In the order they are read and written.
constexpr FileNameSetting kFileNames[] = {
    {"userLexFileName", &Preferences::userLexFileName, "userlex.txt"},
    {"suppLexFileName", &Preferences::suppLexFileName, "supplex.txt"},
    {"exclLexFileName", &Preferences::exclLexFileName, "excllex.txt"},
};

struct FlagSetting {
    const char* key;
    std::int16_t Preferences::*field;
    std::int16_t defaultValue;
};

constexpr FlagSetting kFlags[] = {
    {"reportMixedCase", &Preferences::reportMixedCase, 0},
    {"ignoreCapWords", &Preferences::ignoreCapWords, 0},
    {"ignoreWordsWithNumbers", &Preferences::ignoreWordsWithNumbers, 0},
    {"reportDoubledWords", &Preferences::reportDoubledWords, 1},
    {"backupFiles", &Preferences::backupFiles, 1},
    {"alwaysSuggest", &Preferences::alwaysSuggest, 1},
};

// Starting size of the buffer for the current directory; it grows until the path fits, so a
// directory is never cut.
constexpr std::size_t kDirectoryBufferSize = 256;
// The directory used when the current one cannot be named (it was removed, or is out of reach).
constexpr char kCurrentDirectoryFallback[] = ".";

std::string currentDirectory() {
    std::vector<char> buffer(kDirectoryBufferSize);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return kCurrentDirectoryFallback;
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// A flag keeps its meaning in 16 bits: a value outside that range is held as the nearest bound,
// so a non-zero number in the file never turns into 0.
std::int16_t toFlag(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

Preferences::Preferences() {
    // The root directory's text already ends in '/', so its defaults hold a doubled separator,
    // which names the same file.
    std::string directory = currentDirectory();
    for (const FileNameSetting& setting : kFileNames) {
        std::string defaultPath = directory + "/" + setting.defaultName;
        std::string value =
            getPrivateProfileString(appName, setting.key, defaultPath, kIniFileName);
        this->*setting.field = BoundedString(value.c_str());
    }
    for (const FlagSetting& setting : kFlags) {
        this->*setting.field =
            toFlag(getPrivateProfileInt(appName, setting.key, setting.defaultValue, kIniFileName));
    }
}

std::int16_t Preferences::write() const {
    bool failed = false;
    for (const FileNameSetting& setting : kFileNames) {
        failed |= !writePrivateProfileString(appName, setting.key, (this->*setting.field).chars(),
                                             kIniFileName);
    }
    for (const FlagSetting& setting : kFlags) {
        failed |= !writePrivateProfileString(appName, setting.key,
                                             std::to_string(this->*setting.field), kIniFileName);
    }
    return failed ? 1 : 0;
}

}  // namespace qv
