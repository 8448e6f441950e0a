#include "word_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "atomic_file.h"
#include "quorvlib.h"

namespace qv {

namespace {

// What the engine stores of a word: 25 characters and the NUL.
constexpr int kMaxCellWordLength = QV_WORD_SIZE - 1;
constexpr std::size_t kReadChunk = 4096;
constexpr std::string_view kLineEnd = "\r\n";

// White space separates the words of a lexicon file. A NUL cannot be part of a word either, so
// it separates too, and the text after it is read as a word of its own.
bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0';
}

enum class ReadStep { Word, End, Failed };

// Reads the words of a lexicon file one by one, a run of more than kMaxFileWordLength
// characters as several words. Only regular files are read: a directory or a device is refused
// and a FIFO never blocks the caller.
class WordReader {
  public:
    explicit WordReader(const char* path) : fd_(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        struct stat info {};
        if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~WordReader() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    WordReader(const WordReader&) = delete;
    WordReader& operator=(const WordReader&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // The next word, NUL-terminated, in `word`.
    ReadStep next(std::array<char, WordList::kMaxFileWordLength + 1>& word) {
        int length = 0;
        while (length < WordList::kMaxFileWordLength) {
            const ReadStep step = fill();
            if (step == ReadStep::Failed) {
                return step;
            }
            if (step == ReadStep::End) {
                break;
            }
            const char c = buffer_[position_];
            if (isSeparator(c)) {
                ++position_;
                if (length > 0) {
                    break;
                }
                continue;
            }
            word[length++] = c;
            ++position_;
        }
        word[length] = '\0';
        return length > 0 ? ReadStep::Word : ReadStep::End;
    }

  private:
    // Makes sure an unread byte is buffered: Word when there is one.
    ReadStep fill() {
        while (position_ == end_) {
            const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return ReadStep::Failed;
            }
            if (got == 0) {
                return ReadStep::End;
            }
            position_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        return ReadStep::Word;
    }

    int fd_;
    std::array<char, kReadChunk> buffer_{};
    std::size_t position_ = 0;
    std::size_t end_ = 0;
};

// The word as the engine keeps it: its first 25 characters. Looking up the cut form makes a
// word longer than that match the cell it is stored in, so it is never stored twice.
std::array<char, QV_WORD_SIZE> cutToCell(const BoundedString& word) {
    std::array<char, QV_WORD_SIZE> cell{};
    std::strncpy(cell.data(), word.chars(), kMaxCellWordLength);
    return cell;
}

}  // namespace

WordList::WordList(const BoundedString& fileName) : fileName_(fileName) {
    grow();
    load(fileName);
    modified_ = false;
}

int WordList::load(const BoundedString& fileName) {
    const std::uint16_t countBefore = count_;
    WordReader reader(fileName.chars());
    if (!reader.isOpen()) {
        return 1;
    }
    std::array<char, kMaxFileWordLength + 1> word{};
    ReadStep step;
    while ((step = reader.next(word)) == ReadStep::Word) {
        if (addWord(word.data()) != 0) {
            return 1;
        }
    }
    if (count_ != countBefore) {
        modified_ = true;
    }
    return step == ReadStep::Failed ? 1 : 0;
}

int WordList::save() {
    if (fileName_.length() == 0) {
        return 1;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(count_) * (QV_WORD_SIZE + kLineEnd.size()));
    for (std::uint16_t i = 0; i < count_; ++i) {
        text += wordAt(i);
        text += kLineEnd;
    }
    if (!replaceFileAtomically(fileName_.chars(), text)) {
        return 1;
    }
    modified_ = false;
    return 0;
}

int WordList::addWord(const BoundedString& word) {
    if (count_ >= capacity_) {
        grow();
    }
    if (count_ >= capacity_) {
        return 1;
    }
    LexiconSlot slot{QV_KIND_WORD_ARRAY, cells_.get(), capacity_, count_};
    if (QV_ADDTOLEX(&slot, cutToCell(word).data()) < 0) {
        return 1;
    }
    count_ = slot.count;
    modified_ = true;
    return 0;
}

int WordList::deleteWord(const BoundedString& word) {
    LexiconSlot slot{QV_KIND_WORD_ARRAY, cells_.get(), capacity_, count_};
    if (QV_DELFROMLEX(&slot, cutToCell(word).data()) < 0) {
        return 1;
    }
    count_ = slot.count;
    modified_ = true;
    return 0;
}

void WordList::grow() {
    const int newCapacity = capacity_ + kGrowthStep;
    if (newCapacity > kMaxCapacity) {
        return;
    }
    const std::size_t newSize = static_cast<std::size_t>(newCapacity) * QV_WORD_SIZE;
    std::unique_ptr<char[]> grown(new (std::nothrow) char[newSize]());
    if (!grown) {
        return;
    }
    if (capacity_ > 0) {
        std::memcpy(grown.get(), cells_.get(), static_cast<std::size_t>(capacity_) * QV_WORD_SIZE);
    }
    cells_ = std::move(grown);
    capacity_ = static_cast<std::uint16_t>(newCapacity);
}

const char* WordList::wordAt(std::uint16_t index) const {
    return cells_.get() + static_cast<std::size_t>(index) * QV_WORD_SIZE;
}

}  // namespace qv
