// Where a profile file lives: a name without a directory is kept in the user's configuration
// directory, any other name is used as given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The user's configuration directory: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config (the home directory from the password database when HOME is unset). Empty when
// no home directory can be found.
std::string userConfigDirectory();

struct ProfileLocation {
    std::string path;        // the file to read and replace
    bool inConfigDirectory;  // the directory is the user's, created on first write
};

// Empty when the file name is empty or the configuration directory is unknown.
std::optional<ProfileLocation> locateProfile(std::string_view fileName);

}  // namespace qv
