/*
 * Reads and writes settings. Each call finds its file with locateProfile, reads it with
 * readWholeFile and parses it into an IniFile. A write edits that parse and hands the full text to
 * replaceFileAtomically, so every other line of the file is kept.
 */
#include "private_profile.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <optional>

#include "atomic_file.h"
#include "ini_file.h"
#include "profile_location.h"

namespace qv {

namespace {

// The configuration directory holds the user's private settings.
constexpr mode_t kConfigDirectoryMode = 0700;

std::optional<std::string> readValue(std::string_view section, std::string_view key,
                                     std::string_view fileName) {
    std::optional<ProfileLocation> location = locateProfile(fileName);
    if (!location) {
        return std::nullopt;
    }
    FileContents contents = readWholeFile(location->path);
    // A missing file and an unreadable one both give no value, so the caller's default is used.
    if (contents.outcome != ReadOutcome::Read) {
        return std::nullopt;
    }
    return IniFile(contents.bytes).value(section, key);
}

// Creates `directory` and any missing parents.
bool makeDirectories(const std::string& directory) {
    struct stat info {};
    if (stat(directory.c_str(), &info) == 0) {
        // An existing path that is not a directory fails rather than being replaced.
        return S_ISDIR(info.st_mode);
    }
    std::size_t slash = directory.find_last_of('/');
    // Parents are made first. Slash 0 is the root, so "/a" does not recurse into an empty name.
    // For "/home/u/.config" with "/home/u" present, only ".config" is created.
    if (slash != std::string::npos && slash > 0 && !makeDirectories(directory.substr(0, slash))) {
        return false;
    }
    // EEXIST covers a directory made by another process between stat and mkdir.
    return mkdir(directory.c_str(), kConfigDirectoryMode) == 0 || errno == EEXIST;
}

}  // namespace

std::string getPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName) {
    std::optional<std::string> value = readValue(section, key, fileName);
    return value ? *value : std::string(defaultValue);
}

int getPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName) {
    std::optional<std::string> value = readValue(section, key, fileName);
    if (!value) {
        return defaultValue;
    }
    std::string_view digits = *value;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);  // from_chars takes '-' but not '+'
    }
    int number = 0;
    std::from_chars_result parsed =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first non-digit, so "42abc" gives 42; "abc", or a number beyond the
    // range of int, reports an error and gives the default.
    return parsed.ec == std::errc() ? number : defaultValue;
}

bool writePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName) {
    if (!IniFile::isValidEntry(section, key, value)) {
        return false;
    }
    std::optional<ProfileLocation> location = locateProfile(fileName);
    if (!location) {
        return false;
    }
    // Only the user's configuration directory is created; a path given with a directory must
    // already have one.
    if (location->inConfigDirectory &&
        !makeDirectories(location->path.substr(0, location->path.find_last_of('/')))) {
        return false;
    }
    FileContents contents = readWholeFile(location->path);
    // A missing file is accepted: the empty parse gets the new section and key.
    if (contents.outcome == ReadOutcome::Failed) {
        return false;  // replacing a file we cannot read would lose its other settings
    }
    IniFile file(contents.bytes);
    file.setValue(section, key, value);
    return replaceFileAtomically(location->path, file.text());
}

}  // namespace qv
