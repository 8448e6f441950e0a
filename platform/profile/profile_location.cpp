/*
 * Decides where profile files live. locateProfile keeps names containing '/' as given and puts
 * bare names under userConfigDirectory, which tries XDG_CONFIG_HOME, then HOME, then the password
 * database.
 */
#include "profile_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace qv {

namespace {

constexpr std::string_view kConfigSubdirectory = "/.config";
// Starting size of the buffer for the password database entry when sysconf gives no hint.
constexpr std::size_t kPasswordBufferSize = 4096;

std::string homeFromPasswordDatabase() {
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when no limit is known, and the fixed size is used then.
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : kPasswordBufferSize);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns nonzero on error and leaves found null when there is no entry; either way
    // there is no home.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

}  // namespace

std::string userConfigDirectory() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is ignored in favour of the home directory.
    if (configHome != nullptr && configHome[0] == '/') {
        return configHome;
    }
    const char* homeVariable = std::getenv("HOME");
    // An empty HOME counts as unset; HOME=/home/u gives "/home/u/.config".
    std::string home = (homeVariable != nullptr && homeVariable[0] != '\0')
                           ? std::string(homeVariable)
                           : homeFromPasswordDatabase();
    if (home.empty()) {
        return {};
    }
    return home + std::string(kConfigSubdirectory);
}

std::optional<ProfileLocation> locateProfile(std::string_view fileName) {
    if (fileName.empty()) {
        return std::nullopt;
    }
    // Any '/', even in "./x.ini", means the name is used as given, relative to the working
    // directory, and no directory is created for it.
    if (fileName.find('/') != fileName.npos) {
        return ProfileLocation{std::string(fileName), false};
    }
    std::string directory = userConfigDirectory();
    if (directory.empty()) {
        return std::nullopt;
    }
    return ProfileLocation{directory + '/' + std::string(fileName), true};
}

}  // namespace qv
