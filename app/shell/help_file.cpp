/*
 * Looks for the help document in three places in turn: beside the running program, in
 * share/quorvel under the program directory's parent, then in the configured data directory. It
 * returns the first regular file it finds, with its path normalised. The program directory comes
 * from the /proc/self/exe link, so when that link cannot be read only the data directory is tried.
 */
#include "help_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace qv {

namespace {
namespace fs = std::filesystem;

fs::path programDirectory() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}
}  // namespace

std::string findHelpFile() {
    const fs::path programDir = programDirectory();
    std::vector<fs::path> places;
    if (!programDir.empty()) {
        places.push_back(programDir / kHelpFileName);
        // An installed tree moved elsewhere as a whole.
        places.push_back(programDir / ".." / "share" / "quorvel" / kHelpFileName);
    }
    const fs::path installed = fs::path(QV_DATA_DIR) / kHelpFileName;
    places.push_back(installed);
    for (const fs::path& place : places) {
        std::error_code error;
        if (fs::is_regular_file(place, error)) {
            return place.lexically_normal().string();
        }
    }
    return installed.string();
}

}  // namespace qv
