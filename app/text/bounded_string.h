// The application's one string type: a single-byte, NUL-terminated text in a heap buffer that
// the string owns alone. The buffer is always a multiple of 8 bytes, grows when an assignment or
// an append needs more room and never shrinks, so a string that is assigned over and over settles
// on one buffer and stops allocating.
#pragma once

#include <cstdint>

namespace qv {

class BoundedString final {
  public:
    // Lengths and buffer sizes are 16-bit: the largest buffer, 65 528 bytes, holds this many
    // characters and the NUL. Longer text given to a string is cut to this length.
    static constexpr int kMaxLength = 65526;
    // What findFirstOf and findLast answer when there is no match.
    static constexpr int kNotFound = -1;

    // The buffer size for a text of `length` characters: the smallest multiple of 8 that is
    // greater than length + 1 (so 7 characters get 16 bytes, not 8).
    static std::uint16_t capacityFor(int length);

    BoundedString();
    // Copies the NUL-terminated text. Implicit, so that C text can be passed wherever a string
    // is expected.
    BoundedString(const char* pCharStr);  // NOLINT(google-explicit-constructor)
    // The copy's buffer is sized for the other string's text, not for its buffer.
    BoundedString(const BoundedString& other);
    ~BoundedString();

    // Keeps the current buffer whenever the other text fits in it, however large it is.
    BoundedString& operator=(const BoundedString& other);
    // Grows the buffer when the result would fill it or more.
    BoundedString& operator+=(const BoundedString& other);
    // Replaces the text with the first `count` characters of `text`, keeping the buffer when they
    // fit: code that reads text over and over assigns it this way without allocating.
    void assign(const char* text, int count);
    // Empties the text and keeps the buffer.
    void clear();
    // Exchanges the texts with their buffers, copying nothing.
    friend void swap(BoundedString& a, BoundedString& b) noexcept;

    // The NUL-terminated text; valid until the string is next changed or destroyed.
    const char* chars() const { return pChars_; }
    int length() const { return len_; }
    // Size of the buffer in bytes, counting the NUL.
    std::uint16_t maxLen() const { return maxLen_; }
    // The character at `i`, or NUL for any position outside the text.
    char charAt(int i) const { return i >= 0 && i < len_ ? pChars_[i] : '\0'; }

    // Position of the first character that occurs in the NUL-terminated `set`, or kNotFound.
    int findFirstOf(const char* set) const;
    // Position of the last occurrence of `c`, or kNotFound.
    int findLast(char c) const;
    // The first n - 1 characters, n taken at most as the length: given the position p of a
    // period, left(p + 1) is the text before it ('FILE.TXT', p = 4 gives 'FILE').
    BoundedString left(int n) const;
    // The last n characters, n taken at most as the length.
    BoundedString right(int n) const;

    // Starts at 0x4618; each character, widened as a signed byte, is XORed into the value
    // shifted left by one bit. The class's only virtual operation; the class is final, so its
    // destructor needs none.
    virtual std::uint32_t hashValue() const;

    friend bool operator==(const BoundedString& a, const BoundedString& b);
    friend bool operator==(const BoundedString& a, const char* b);

  private:
    // A string of the first `count` characters of `text`; `condition` names the capacity check.
    BoundedString(const char* text, int count, const char* condition);
    // Copies `count` bytes of `text` to `offset` and ends the text there, after checking that
    // they fit (`condition` names that check).
    void copyIn(int offset, const char* text, int count, const char* condition);

    std::uint16_t maxLen_;
    char* pChars_;
    std::uint16_t len_;
};

}  // namespace qv
