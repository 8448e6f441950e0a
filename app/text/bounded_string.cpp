/*
 * Each constructor sizes its buffer with capacityFor and fills it through copyIn, which checks the
 * fit with require and ends the text with a NUL. assign, operator= and operator+= keep the buffer
 * when the new text fits and reallocate otherwise. A failed allocation or capacity check ends the
 * program with the named condition rather than throwing.
 */
#include "bounded_string.h"

#include "precondition.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace qv {

namespace {

// Buffers are sized in steps of this many bytes.
constexpr int kBufferStep = 8;
// The value hashValue starts from.
constexpr std::uint32_t kHashSeed = 0x4618;

// With nothrow new, a failed allocation reaches require and aborts with `condition` instead of
// throwing bad_alloc.
char* allocateBuffer(std::uint16_t size, const char* condition,
                     SourcePlace where = {__builtin_FILE(), __builtin_LINE()}) {
    char* buffer = new (std::nothrow) char[size];
    require(buffer != nullptr, condition, where);
    return buffer;
}

// The length of a C text, cut to what a string can hold.
int boundedLength(const char* text) {
    // strnlen stops at kMaxLength, so a longer text counts as 65526 characters and only that many
    // are copied.
    return static_cast<int>(strnlen(text, BoundedString::kMaxLength));
}

}  // namespace

std::uint16_t BoundedString::capacityFor(int length) {
    // Worked numbers: length 5 gives 6, and 6 - 6 + 8 = 8 bytes; length 7 gives 8, and 8 - 0 + 8 =
    // 16; kMaxLength gives 65527, and 65527 - 7 + 8 = 65528, which still fits 16 bits.
    const int withNul = std::clamp(length, 0, kMaxLength) + 1;
    return static_cast<std::uint16_t>(withNul - withNul % kBufferStep + kBufferStep);
}

BoundedString::BoundedString()
    : maxLen_(capacityFor(0)), pChars_(allocateBuffer(maxLen_, "pChars != 0")), len_(0) {
    pChars_[0] = '\0';
}

BoundedString::BoundedString(const char* pCharStr)
    : maxLen_(capacityFor(boundedLength(pCharStr))),
      pChars_(allocateBuffer(maxLen_, "pChars != 0")),
      len_(0) {
    copyIn(0, pCharStr, boundedLength(pCharStr), "strlen(pCharStr) + 1 <= maxLen");
}

BoundedString::BoundedString(const BoundedString& other)
    : maxLen_(capacityFor(other.len_)), pChars_(allocateBuffer(maxLen_, "pChars != 0")), len_(0) {
    copyIn(0, other.pChars_, other.len_, "strlen(s.pChars) + 1 <= maxLen");
}

BoundedString::BoundedString(const char* text, int count, const char* condition)
    : maxLen_(capacityFor(count)), pChars_(allocateBuffer(maxLen_, "pChars != 0")), len_(0) {
    copyIn(0, text, count, condition);
}

BoundedString::~BoundedString() {
    delete[] pChars_;
}

BoundedString& BoundedString::operator=(const BoundedString& other) {
    if (this != &other) {
        assign(other.pChars_, other.len_);
    }
    return *this;
}

void BoundedString::assign(const char* text, int count) {
    count = std::clamp(count, 0, kMaxLength);
    // A buffer of 16 bytes takes up to 15 characters here; only a longer text allocates.
    if (maxLen_ < count + 1) {
        // The old text is overwritten anyway, so the new buffer starts empty.
        char* buffer = allocateBuffer(capacityFor(count), "pChars != 0");
        delete[] pChars_;
        pChars_ = buffer;
        maxLen_ = capacityFor(count);
    }
    copyIn(0, text, count, "strlen(s.pChars) + 1 <= maxLen");
}

void swap(BoundedString& a, BoundedString& b) noexcept {
    std::swap(a.maxLen_, b.maxLen_);
    std::swap(a.pChars_, b.pChars_);
    std::swap(a.len_, b.len_);
}

void BoundedString::clear() {
    len_ = 0;
    pChars_[0] = '\0';
}

BoundedString& BoundedString::operator+=(const BoundedString& other) {
    // Read before any growth: when a string is appended to itself, `other` is this string.
    const int added = std::min<int>(other.len_, kMaxLength - len_);
    const int newLength = len_ + added;
    if (maxLen_ <= newLength + 1) {
        const std::uint16_t capacity = capacityFor(newLength);
        char* p = allocateBuffer(capacity, "p != 0");
        // Copies the old text with its NUL, so that the appended part lands after it.
        std::memcpy(p, pChars_, len_ + 1);
        delete[] pChars_;
        pChars_ = p;
        maxLen_ = capacity;
    }
    // In a self-append, other.pChars_ is already the new buffer holding the copied text, so the
    // source is still valid.
    copyIn(len_, other.pChars_, added, "strlen(pChars) + 1 <= maxLen");
    return *this;
}

int BoundedString::findFirstOf(const char* set) const {
    for (int i = 0; i < len_; ++i) {
        if (std::strchr(set, pChars_[i]) != nullptr) {
            return i;
        }
    }
    return kNotFound;
}

int BoundedString::findLast(char c) const {
    for (int i = len_ - 1; i >= 0; --i) {
        if (pChars_[i] == c) {
            return i;
        }
    }
    return kNotFound;
}

BoundedString BoundedString::left(int n) const {
    // n of 0 or less gives an empty string, because the count is clamped at 0.
    const int count = std::max(std::min<int>(n, len_) - 1, 0);
    return BoundedString(pChars_, count, "n + 1 <= newStr.maxLen");
}

BoundedString BoundedString::right(int n) const {
    // 'FILE.TXT' with n = 3 takes the count 3 from offset 5, giving 'TXT'; a negative n gives an
    // empty string.
    const int count = std::clamp<int>(n, 0, len_);
    return BoundedString(pChars_ + (len_ - count), count,
                         "strlen(pChars + i) + 1 <= newStr.maxLen");
}

std::uint32_t BoundedString::hashValue() const {
    std::uint32_t h = kHashSeed;
    for (int i = 0; i < len_; ++i) {
        // A byte such as 0xE9 becomes -23, so 0xFFFFFFE9 is XORed in and flips the high bits too.
        const auto widened = static_cast<std::int32_t>(static_cast<signed char>(pChars_[i]));
        // The shift drops the top bit each step, so after 32 characters no bit of the seed is
        // left.
        h = (h << 1) ^ static_cast<std::uint32_t>(widened);
    }
    return h;
}

bool operator==(const BoundedString& a, const BoundedString& b) {
    // Comparing lengths first lets memcmp read only bytes that lie inside both texts.
    return a.len_ == b.len_ && std::memcmp(a.pChars_, b.pChars_, a.len_) == 0;
}

bool operator==(const BoundedString& a, const char* b) {
    return std::strcmp(a.pChars_, b) == 0;
}

void BoundedString::copyIn(int offset, const char* text, int count, const char* condition) {
    require(offset + count + 1 <= maxLen_, condition);
    // memmove, not memcpy, so a source overlapping the buffer is still copied correctly.
    std::memmove(pChars_ + offset, text, count);
    // offset + count is at most 65526 after the check above, so it fits the 16-bit length.
    len_ = static_cast<std::uint16_t>(offset + count);
    pChars_[len_] = '\0';
}

}  // namespace qv
