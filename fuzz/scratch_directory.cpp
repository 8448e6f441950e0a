/*
 * One scratch directory per process, made on first use with mkdtemp under $QV_FUZZ_SCRATCH, a
 * writable /dev/shm, $TMPDIR or /tmp, in that order of choice. A function-local static owns it,
 * and its destructor removes the directory and its contents at exit. The other functions build
 * paths in it, write or read whole files, empty it between runs, and list its names sorted and
 * joined by spaces, so callers compare the contents with one string.
 */
#include "scratch_directory.h"

#include "broken_promise.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace qvfuzz {

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the trailing six X's and needs them at the end.
constexpr char kTemplate[] = "quorvel-fuzz-XXXXXX";

std::string scratchParent() {
    // An empty value counts as unset.
    if (const char* chosen = std::getenv("QV_FUZZ_SCRATCH"); chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    if (access("/dev/shm", W_OK) == 0) {
        return "/dev/shm";
    }
    const char* temporary = std::getenv("TMPDIR");
    return temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
}

class Scratch {
  public:
    Scratch() {
        std::string pattern = scratchParent() + "/" + kTemplate;
        // mkdtemp rewrites the pattern in place, so the path is taken from it only after the call.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror(pattern.c_str());
            std::abort();
        }
        path_ = pattern;
    }
    ~Scratch() {
        // The error_code overload keeps teardown at exit from throwing.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace

const std::string& scratchDirectory() {
    static Scratch scratch;
    return scratch.path();
}

std::string scratchPath(std::string_view name) {
    return scratchDirectory() + "/" + std::string(name);
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffer, so a failed flush also fails the check.
    out.close();
    expect(out.good(), "the scratch file could not be written", path);
}

std::string readFile(const std::string& path, bool* exists) {
    std::ifstream in(path, std::ios::binary);
    // A missing file yields an empty string, and is_open tells the caller that apart from an empty
    // file.
    if (exists != nullptr) {
        *exists = in.is_open();
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void clearScratchDirectory() {
    for (const auto& entry : fs::directory_iterator(scratchDirectory())) {
        fs::remove_all(entry.path());
    }
}

std::string scratchListing() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratchDirectory())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& name : names) {
        // Names are joined by single spaces with none at the end, e.g. "LETTER.TXT LETTER.bak".
        listing += (listing.empty() ? "" : " ") + name;
    }
    return listing;
}

}  // namespace qvfuzz
