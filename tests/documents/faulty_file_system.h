// A file system that fails one chosen step of a save; everything else goes to the real one.
#pragma once

#include <fcntl.h>

#include <cerrno>

#include "file_system.h"

namespace qvtest {

// Each override forwards to qv::FileSystem's own call unless its step is the one chosen to fail. A
// failure sets errno and returns -1, as a POSIX call does.
class FaultyFileSystem final : public qv::FileSystem {
  public:
    enum class Step { Create, Write, PartialWrite, Flush, Close, Read, Rename1, Rename2, Rename3 };
    explicit FaultyFileSystem(Step failing) : failing_(failing) {}

    // Reads of the source fail only once the save has started.
    bool saving = false;

    int open(const char* path, int flags, mode_t mode) override {
        // An open with O_CREAT is taken to be the save's new file. Its descriptor is kept so that
        // write, fsync and close faults hit only that file.
        if ((flags & O_CREAT) != 0) {
            if (failing_ == Step::Create) {
                return fail(EACCES);
            }
            newFile_ = FileSystem::open(path, flags, mode);
            return newFile_;
        }
        return FileSystem::open(path, flags, mode);
    }
    ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset) override {
        // The offset > 0 check lets a read at the file's start through. The test sets saving only
        // after the document has opened.
        if (saving && failing_ == Step::Read && offset > 0) {
            return fail(EIO);
        }
        return FileSystem::pread(fd, buffer, count, offset);
    }
    ssize_t write(int fd, const void* bytes, std::size_t count) override {
        if (fd == newFile_ && failing_ == Step::Write) {
            return fail(ENOSPC);
        }
        if (fd == newFile_ && failing_ == Step::PartialWrite) {
            // A short write first, then the disk is full.
            if (writes_++ == 0 && count > 1) {
                return FileSystem::write(fd, bytes, count / 2);
            }
            return fail(ENOSPC);
        }
        return FileSystem::write(fd, bytes, count);
    }
    int fsync(int fd) override {
        return fd == newFile_ && failing_ == Step::Flush ? fail(EIO) : FileSystem::fsync(fd);
    }
    int close(int fd) override {
        // The descriptor is really closed before the failure is reported, so nothing stays open.
        int result = FileSystem::close(fd);
        return fd == newFile_ && failing_ == Step::Close ? fail(EIO) : result;
    }
    int rename(const char* from, const char* to) override {
        // Counts every rename made through this object, so RenameN fails the Nth call whatever its
        // names.
        ++renames_;
        if ((failing_ == Step::Rename1 && renames_ == 1) ||
            (failing_ == Step::Rename2 && renames_ == 2) ||
            (failing_ == Step::Rename3 && renames_ == 3)) {
            return fail(EXDEV);
        }
        return FileSystem::rename(from, to);
    }

  private:
    static int fail(int error) {
        errno = error;
        return -1;
    }

    Step failing_;
    int newFile_ = -1;
    int writes_ = 0;
    int renames_ = 0;
};

}  // namespace qvtest
