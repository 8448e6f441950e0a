/*
 * Finds the main lexicon at start-up by testing a fixed list of candidate directories for a
 * readable "quorvlib.ld". It then opens the compressed lexicon from there into the library-wide
 * record and, only when that succeeds, reads the extra word list from the same base path. The
 * candidates come from the working directory, /proc/self/exe, the loaded library's own path found
 * through dladdr, the configured data directory and PATH. A lookup that fails yields an empty
 * string, which the search skips. Every failure ends as a status code rather than an error return.
 */
#include "startup.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "compressed_lexicon.h"
#include "extra_word_list.h"
#include "lexicon_bucket.h"
#include "library_state.h"

#if !defined(QV_DATA_DIR) || !defined(QV_DATA_DIR_FROM_LIBRARY)
#error "QV_DATA_DIR and QV_DATA_DIR_FROM_LIBRARY must name the installed data directory"
#endif

namespace qv {

namespace {

// "/opt/q/bin/app" gives "/opt/q/bin", "/app" gives "/", and a bare "app" gives ".".
std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string currentDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : ".";
}

std::string runningProgramDirectory() {
    char buffer[PATH_MAX];
    // readlink does not NUL-terminate, so the string is built from the returned length. On error
    // the empty result is later skipped.
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return {};
    }
    return directoryOf(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string engineLibraryDirectory() {
    Dl_info info{};
    // Any function of this library would do here: dladdr names the shared object holding the
    // address, and realpath follows symlinks to where that object really lies.
    if (dladdr(reinterpret_cast<const void*>(&startUp), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    char resolved[PATH_MAX];
    if (realpath(info.dli_fname, resolved) == nullptr) {
        return {};
    }
    return directoryOf(resolved);
}

void appendPathDirectories(std::vector<std::string>& directories) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) {
        return;
    }
    std::string_view rest(path);
    while (true) {
        std::size_t colon = rest.find(':');
        std::string_view entry = rest.substr(0, colon);
        // An empty PATH entry means the current directory. "/usr/bin::/bin" yields "/usr/bin", "."
        // and "/bin", and a trailing colon adds a final ".".
        directories.emplace_back(entry.empty() ? "." : entry);
        if (colon == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(colon + 1);
    }
}

// The main lexicon lives as long as the library. Its bucket pointers sit at unaligned offsets of
// the packed record, where the leak checker of a sanitizer build does not look for them.
void keepForTheLibrarysLifetime([[maybe_unused]] const CompressedLexicon& lexicon) {
#ifdef __SANITIZE_ADDRESS__
    for (int number = 0; number < kBucketCount; ++number) {
        if (LexiconBucket* bucket = lexicon.buckets[number]) {
            __lsan_ignore_object(bucket);
        }
    }
#endif
}

}  // namespace

std::vector<std::string> lexiconSearchDirectories() {
    const std::string libraryDirectory = engineLibraryDirectory();
    std::vector<std::string> directories = {currentDirectory(), runningProgramDirectory(),
                                            libraryDirectory};
    // The installed data directory: as seen from the library first, so that an installation
    // under another prefix finds its own lexicon, then where the build said it would be.
    if (!libraryDirectory.empty()) {
        directories.push_back(libraryDirectory + "/" + QV_DATA_DIR_FROM_LIBRARY);
    }
    directories.push_back(QV_DATA_DIR);
    appendPathDirectories(directories);
    return directories;
}

std::optional<std::string> findFileInDirectories(const std::string& fileName,
                                                  const std::vector<std::string>& directories) {
    for (const std::string& directory : directories) {
        // Skipping empty entries keeps a failed lookup from becoming "/" + fileName at the
        // filesystem root.
        if (!directory.empty() && access((directory + "/" + fileName).c_str(), R_OK) == 0) {
            return directory;
        }
    }
    return std::nullopt;
}

void startUp() {
    std::optional<std::string> directory =
        findFileInDirectories(kMainLexiconFile, lexiconSearchDirectories());
    if (!directory) {
        setStatus(kStatusFileNotOpened);
        return;
    }
    std::string basePath = *directory + "/" + kMainLexiconBaseName;
    int opened = openCompressedLexicon(basePath.c_str(), mainLexicon());
    // Runs before the result is checked, since a failed open may leave buckets attached.
    keepForTheLibrarysLifetime(mainLexicon());
    if (opened != 1) {
        return;
    }
    readExtraWordList(basePath.c_str());
}

}  // namespace qv
