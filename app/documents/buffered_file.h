// Buffered byte-at-a-time reading and writing over a descriptor, with every failure reported.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "file_system.h"

namespace qv {

// Reads a file byte by byte from any absolute offset. It reads with pread and keeps its own
// offset, so several readers can share one descriptor without disturbing each other.
class FileReader {
  public:
    // What get() answers instead of a byte.
    static constexpr int kEnd = -1;
    static constexpr int kError = -2;

    // Bytes at or beyond `limit` count as the end of the file.
    FileReader(FileSystem& fileSystem, int fd, std::int64_t limit);

    // The next byte (0 to 255), kEnd, or kError when the file cannot be read.
    int get() {
        const std::int64_t inBuffer = offset_ - bufferStart_;
        if (offset_ >= 0 && offset_ < limit_ && inBuffer >= 0 &&
            inBuffer < static_cast<std::int64_t>(bufferLength_)) {
            ++offset_;
            return static_cast<unsigned char>(buffer_[static_cast<std::size_t>(inBuffer)]);
        }
        return refillAndGet();
    }
    // Moves to `offset` from the start of the file.
    void seek(std::int64_t offset);
    // Offset of the next byte get() returns: the number of bytes consumed so far from the start.
    std::int64_t offset() const { return offset_; }

  private:
    static constexpr std::size_t kBufferSize = 8192;

    // get() when the next byte is not in the buffer.
    int refillAndGet();

    FileSystem& fileSystem_;
    int fd_;
    std::int64_t limit_;
    std::int64_t offset_ = 0;
    std::int64_t bufferStart_ = 0;  // file offset of buffer_[0]
    std::size_t bufferLength_ = 0;
    std::array<char, kBufferSize> buffer_{};
};

// Writes a new file in blocks. Every write is checked; once one fails the writer stays failed.
class FileWriter {
  public:
    explicit FileWriter(FileSystem& fileSystem, FileHandle file)
        : fileSystem_(fileSystem), file_(std::move(file)) {}

    // False once any write has failed.
    bool write(const char* bytes, std::size_t count);
    // Writes what is buffered, forces it to the disk and closes the file: true only when every
    // byte reached the file and the close succeeded. The file is closed in any case.
    bool finish();

  private:
    static constexpr std::size_t kBufferSize = 8192;

    // get() when the next byte is not in the buffer.
    int refillAndGet();

    bool flush();

    FileSystem& fileSystem_;
    FileHandle file_;
    bool failed_ = false;
    std::size_t length_ = 0;
    std::array<char, kBufferSize> buffer_{};
};

}  // namespace qv
