/*
 * Reads files whole, and replaces a file by writing a temporary beside it and renaming that over
 * it. replaceFileAtomically follows a link, then creates the temporary, copies permissions,
 * writes, syncs, closes and renames, in that order, and removes the temporary when any step fails.
 * FileDescriptor closes each descriptor on every return path.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qv {

namespace {

constexpr std::size_t kReadChunk = 4096;
// Masks st_mode down to permission, set-id and sticky bits, so the file type bits are not passed
// to fchmod.
constexpr mode_t kPermissionBits = 07777;
// mkostemp needs a template ending in six X's and overwrites them in place, so afterwards
// `temporary` holds the real name used by rename and unlink.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// Closes a descriptor when it goes out of scope, unless release() took it back.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a late write error shows up here).
    bool close() {
        // fd_ is cleared before closing, so the destructor never closes the number a second time,
        // even when close fails.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked; the loop drops what was written and retries the
        // rest, and also retries after EINTR.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a symbolic link leads to, so that replacing the file keeps the link.
std::string resolveLinks(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) {
        return path;  // a dangling link: the rename replaces the link itself
    }
    return resolved;
}

}  // namespace

FileContents readWholeFile(const std::string& path) {
    // O_NONBLOCK keeps open from waiting for a writer on a FIFO; the fstat check then rejects the
    // FIFO as not regular.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return {errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed, {}};
    }
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {ReadOutcome::Failed, {}};
    }
    FileContents contents{ReadOutcome::Read, {}};
    std::vector<char> chunk(kReadChunk);
    while (true) {
        ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {ReadOutcome::Failed, {}};
        }
        if (got == 0) {
            return contents;
        }
        contents.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes) {
    std::string target = resolveLinks(path);
    std::string temporary = target + std::string(kTemporarySuffix);
    FileDescriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return false;
    }
    struct stat previous {};
    // When the target does not exist, stat fails and fchmod is skipped, so the temporary keeps
    // mkostemp's owner-only mode.
    bool kept = stat(target.c_str(), &previous) != 0 ||
                fchmod(fd.get(), previous.st_mode & kPermissionBits) == 0;
    // fsync before rename puts the data on disk before the name points at it, and the checked
    // close catches errors reported late. Evaluation stops at the first failing step.
    bool done = kept && writeAll(fd.get(), bytes) && fsync(fd.get()) == 0 && fd.close() &&
                std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!done) {
        ::unlink(temporary.c_str());
    }
    return done;
}

}  // namespace qv
