/*
 * Buffers a descriptor in 8192-byte blocks. FileReader fetches a window with pread at its own
 * offset, and its inline get() serves bytes from that window until the offset leaves it.
 * FileWriter fills a block and sends it with write when it is full; finish flushes, fsyncs and
 * closes, and a failure latches failed_ for every later call.
 */
#include "buffered_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qv {

FileReader::FileReader(FileSystem& fileSystem, int fd, std::int64_t limit)
    : fileSystem_(fileSystem), fd_(fd), limit_(limit) {}

int FileReader::refillAndGet() {
    // A negative offset, which only seek can set, reads as an error; one at or past the limit
    // reads as the end.
    if (offset_ < 0 || offset_ >= limit_) {
        return offset_ < 0 ? kError : kEnd;
    }
    std::int64_t inBuffer = offset_ - bufferStart_;
    if (inBuffer < 0 || inBuffer >= static_cast<std::int64_t>(bufferLength_)) {
        bufferStart_ = offset_;
        // The buffer is emptied first, so a failed read leaves nothing stale and the next get()
        // tries again.
        bufferLength_ = 0;
        ssize_t got;
        do {
            got = fileSystem_.pread(fd_, buffer_.data(), buffer_.size(), offset_);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            return kError;
        }
        if (got == 0) {
            return kEnd;
        }
        bufferLength_ = static_cast<std::size_t>(got);
        inBuffer = 0;
    }
    ++offset_;
    return static_cast<unsigned char>(buffer_[static_cast<std::size_t>(inBuffer)]);
}

void FileReader::seek(std::int64_t offset) {
    offset_ = offset;
}

bool FileWriter::write(const char* bytes, std::size_t count) {
    while (count > 0 && !failed_) {
        if (length_ == buffer_.size() && !flush()) {
            break;
        }
        // With 8000 bytes held and 500 given, 192 fill the block, flush runs, and the other 308
        // follow.
        std::size_t taken = std::min(count, buffer_.size() - length_);
        std::memcpy(buffer_.data() + length_, bytes, taken);
        length_ += taken;
        bytes += taken;
        count -= taken;
    }
    return !failed_;
}

bool FileWriter::flush() {
    std::size_t done = 0;
    while (done < length_ && !failed_) {
        ssize_t written = fileSystem_.write(file_.fd(), buffer_.data() + done, length_ - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            failed_ = true;  // a zero-byte write would never finish: treat it as the failure
        } else {
            done += static_cast<std::size_t>(written);
        }
    }
    length_ = 0;
    return !failed_;
}

bool FileWriter::finish() {
    bool written = !failed_ && flush() && fileSystem_.fsync(file_.fd()) == 0;
    bool closed = file_.close();
    failed_ = !(written && closed);
    return !failed_;
}

}  // namespace qv
