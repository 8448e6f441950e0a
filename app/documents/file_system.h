// The file operations the file documents use, behind one interface, so that a test can make any
// single step fail and check what is left on disk. Each operation behaves like the POSIX call of
// the same name: a result below 0 is a failure, with errno set.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace qv {

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset);
    virtual ssize_t write(int fd, const void* bytes, std::size_t count);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int fstat(int fd, struct stat* info);
    virtual int stat(const char* path, struct stat* info);
    virtual int lstat(const char* path, struct stat* info);
    virtual int fchmod(int fd, mode_t mode);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The real file system.
FileSystem& systemFileSystem();

// An open descriptor, closed through its file system when the object goes.
class FileHandle {
  public:
    FileHandle(FileSystem& fileSystem, int fd) : fileSystem_(&fileSystem), fd_(fd) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes now; false when the close reported an error (a late write failure shows up here).
    bool close();

  private:
    void reset();

    FileSystem* fileSystem_;
    int fd_;
};

}  // namespace qv
