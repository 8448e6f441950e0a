/*
 * Copies all of standard input into a fresh temporary file so later code can open it by path. The
 * file lasts as long as the StandardInputCopy object, whose destructor unlinks it, and path()
 * names it only after copy has created it.
 */
#include "standard_input.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quorvcheck {

namespace {

constexpr std::size_t kCopyBlock = 1 << 16;

// Loops because write may take only part of the buffer. EINTR retries, and a zero return counts as
// failure so the loop cannot spin.
bool writeAll(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        ssize_t written = write(fd, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

StandardInputCopy::~StandardInputCopy() {
    // path_ stays empty until copy has created the file, so an object that never copied removes
    // nothing.
    if (!path_.empty()) {
        unlink(path_.c_str());
    }
}

bool StandardInputCopy::copy(std::string& error) {
    const char* directory = std::getenv("TMPDIR");
    std::string pattern =
        std::string(directory != nullptr && *directory ? directory : "/tmp") + "/quorvcheck-XXXXXX";
    // mkstemp replaces the XXXXXX in place and creates the file exclusively, so afterwards pattern
    // holds the real name.
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot make a temporary file: " + std::string(std::strerror(errno));
        return false;
    }
    // Recorded before reading so the destructor still removes the file when the copy below fails.
    path_ = pattern;
    std::vector<char> block(kCopyBlock);
    bool ok = true;
    for (;;) {
        ssize_t got = read(STDIN_FILENO, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = std::strerror(errno);
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        if (!writeAll(fd, block.data(), static_cast<std::size_t>(got))) {
            error = "cannot copy to a temporary file: " + std::string(std::strerror(errno));
            ok = false;
            break;
        }
    }
    // A close failure is reported only if nothing failed earlier, which keeps the first reason.
    if (close(fd) != 0 && ok) {
        error = "cannot copy to a temporary file: " + std::string(std::strerror(errno));
        ok = false;
    }
    return ok;
}

}  // namespace quorvcheck
