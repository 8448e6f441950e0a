#include "file_type.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace qv {

namespace {

// How much of the file's start is examined.
constexpr std::size_t kSampleSize = 128;
constexpr char kCarriageReturn = '\r';
// Ends the text as a text-mode read sees it.
constexpr char kEndOfFileMark = 0x1A;
// The first word of a Write file, little-endian.
constexpr std::uint16_t kWriteIds[] = {0xBE31, 0xBE32};
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7E;

// Closes the descriptor when the sample has been taken.
class ReadOnlyFile {
  public:
    explicit ReadOnlyFile(const char* path)
        : fd_(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

bool isRegularFile(int fd) {
    struct stat info {};
    return fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Up to kSampleSize bytes from the start; fewer at the end of the file or on a read error.
std::size_t readSample(int fd, std::array<char, kSampleSize>& sample) {
    std::size_t length = 0;
    while (length < sample.size()) {
        ssize_t got = ::read(fd, sample.data() + length, sample.size() - length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    return length;
}

}  // namespace

FileType detectFileType(const BoundedString& path) {
    // A FIFO or a device is never opened: the first can wait for a writer, the second may act.
    struct stat info {};
    if (::stat(path.chars(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return FileType::UnknownFile;
    }
    ReadOnlyFile file(path.chars());
    if (!isRegularFile(file.fd())) {
        return FileType::UnknownFile;
    }
    std::array<char, kSampleSize> raw{};
    std::size_t rawLength = readSample(file.fd(), raw);

    std::array<unsigned char, kSampleSize> bytes{};
    std::size_t length = 0;
    for (std::size_t i = 0; i < rawLength && raw[i] != kEndOfFileMark; ++i) {
        if (raw[i] != kCarriageReturn) {
            bytes[length++] = static_cast<unsigned char>(raw[i]);
        }
    }
    if (length == 0) {
        return FileType::UnknownFile;
    }
    if (length >= 2) {
        std::uint16_t firstWord = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
        for (std::uint16_t id : kWriteIds) {
            if (firstWord == id) {
                return FileType::WriteFile;
            }
        }
    }
    std::size_t printable = 0;
    for (std::size_t i = 0; i < length; ++i) {
        printable += (bytes[i] >= kFirstPrintable && bytes[i] <= kLastPrintable) ? 1 : 0;
    }
    return printable > length - printable ? FileType::TextFile : FileType::UnknownFile;
}

}  // namespace qv
