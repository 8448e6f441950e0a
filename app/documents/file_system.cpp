/*
 * Forwards each FileSystem method straight to the POSIX call, or to std::rename for rename, so a
 * test subclass can replace any single step; systemFileSystem hands out one function-local static
 * instance. FileHandle owns a descriptor, gives it up on a move by leaving -1 behind, and closes
 * it through whichever FileSystem it holds.
 */
#include "file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace qv {

int FileSystem::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t FileSystem::pread(int fd, void* buffer, std::size_t count, off_t offset) {
    return ::pread(fd, buffer, count, offset);
}
ssize_t FileSystem::write(int fd, const void* bytes, std::size_t count) {
    return ::write(fd, bytes, count);
}
int FileSystem::fsync(int fd) {
    return ::fsync(fd);
}
int FileSystem::close(int fd) {
    return ::close(fd);
}
int FileSystem::fstat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}
int FileSystem::stat(const char* path, struct stat* info) {
    return ::stat(path, info);
}
int FileSystem::lstat(const char* path, struct stat* info) {
    return ::lstat(path, info);
}
int FileSystem::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int FileSystem::rename(const char* from, const char* to) {
    return std::rename(from, to);
}
int FileSystem::unlink(const char* path) {
    return ::unlink(path);
}

FileSystem& systemFileSystem() {
    static FileSystem real;
    return real;
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : fileSystem_(other.fileSystem_), fd_(std::exchange(other.fd_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // A self-move is skipped, because reset would otherwise close the descriptor it is about to
    // take.
    if (this != &other) {
        reset();
        fileSystem_ = other.fileSystem_;
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool FileHandle::close() {
    if (fd_ < 0) {
        return true;
    }
    // fd_ becomes -1 before close returns, so a failed close is never retried by reset.
    return fileSystem_->close(std::exchange(fd_, -1)) == 0;
}

void FileHandle::reset() {
    if (fd_ >= 0) {
        fileSystem_->close(std::exchange(fd_, -1));
    }
}

}  // namespace qv
