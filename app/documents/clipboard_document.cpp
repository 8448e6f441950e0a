/*
 * Copies the clipboard's text once into an owned block that readToken walks with position_, and
 * rebuilds the corrected text from that copy on save. Saving runs Document::applyReplacements
 * twice over fresh CopySources: a CountingSink first measures the result, then a block of exactly
 * that size plus a terminator is filled by a BlockSink and handed to the clipboard.
 */
#include "clipboard_document.h"

#include <cstring>
#include <limits>
#include <new>

#include "text_rules.h"

namespace qv {

namespace {

// Reads the copy from its start; the copy's length ends the text.
class CopySource final : public Document::TextSource {
  public:
    CopySource(const char* text, std::int32_t length) : text_(text), length_(length) {}

    bool endsBefore(std::int64_t counter) const override { return counter >= length_; }
    Read next(char& byte) override {
        if (offset_ >= length_) {
            return Read::End;
        }
        byte = text_[offset_++];
        return Read::Byte;
    }
    bool skip(std::uint16_t count) override {
        // The count is measured against what remains, so a skip past the end fails and offset_
        // never passes length_.
        if (count > length_ - offset_) {
            return false;
        }
        offset_ += count;
        return true;
    }

  private:
    const char* text_;
    std::int32_t length_;
    std::int64_t offset_ = 0;
};

// Counts the corrected text's bytes, so that its block is sized from the text itself.
class CountingSink final : public Document::TextSink {
  public:
    bool write(const char*, std::size_t count) override {
        total += count;
        return true;
    }
    std::size_t total = 0;
};

// Fills a block of a known size; refuses any byte beyond it.
class BlockSink final : public Document::TextSink {
  public:
    BlockSink(char* block, std::size_t size) : block_(block), size_(size) {}
    bool write(const char* bytes, std::size_t count) override {
        // Comparing against size_ - used cannot wrap, since used never exceeds size_.
        if (count > size_ - used) {
            return false;
        }
        std::memcpy(block_ + used, bytes, count);
        used += count;
        return true;
    }
    std::size_t used = 0;

  private:
    char* block_;
    std::size_t size_;
};

}  // namespace

ClipboardDocument::ClipboardDocument(Clipboard& clipboard) : clipboard_(clipboard) {
    title_ = kTitle;
    // text() is asked for only after hasText() says yes; an empty result from either means
    // NotFound.
    const std::optional<std::string> text = clipboard_.hasText() ? clipboard_.text() : std::nullopt;
    if (!text) {
        status_ = DocumentStatus::NotFound;
        return;
    }
    // Clipboard text ends at its first NUL, as the text format of the clipboard always has.
    const std::size_t length = std::strlen(text->c_str());
    // length_ and every position are 32-bit signed, so a length of INT32_MAX or more is refused.
    if (length >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        status_ = DocumentStatus::TooLarge;
        return;
    }
    text_.reset(new (std::nothrow) char[length + 1]);
    if (text_ == nullptr) {
        status_ = DocumentStatus::OutOfMemory;
        return;
    }
    std::memcpy(text_.get(), text->c_str(), length + 1);
    length_ = static_cast<std::int32_t>(length);
}

bool ClipboardDocument::readToken(BoundedString& token, std::int32_t& position) {
    // After a seek past length_ neither loop runs, and the call returns false.
    while (position_ < length_ && !isTokenChar(text_[position_])) {
        ++position_;
    }
    position = position_;
    const std::int32_t start = position_;
    // The cap cuts a long run: a 70-character run yields 64 characters now and the remaining 6 on
    // the next call.
    while (position_ < length_ && isTokenChar(text_[position_]) &&
           position_ - start < kMaxTokenLength) {
        ++position_;
    }
    if (position_ == start) {
        return false;
    }
    token.assign(text_.get() + start, position_ - start);
    return true;
}

std::int16_t ClipboardDocument::save() {
    if (replacements_.isEmpty()) {
        return 0;
    }
    CountingSink counter;
    CopySource measured(text_.get(), length_);
    if (!applyReplacements(measured, counter)) {
        return 1;
    }
    // The extra byte holds the terminator written after the second pass.
    std::unique_ptr<char[]> block(new (std::nothrow) char[counter.total + 1]);
    if (block == nullptr) {
        return 1;
    }
    // Both passes read the same copy and the same list, so the second produces exactly
    // counter.total bytes.
    BlockSink sink(block.get(), counter.total);
    CopySource source(text_.get(), length_);
    if (!applyReplacements(source, sink)) {
        return 1;
    }
    block[sink.used] = '\0';
    return clipboard_.setText(std::string_view(block.get(), sink.used)) ? 0 : 1;
}

}  // namespace qv
