// The decoder of a bucket's coded words. Each 16-bit little-endian unit carries three 5-bit codes:
// letters and the apostrophe are written at the output position, 27 n keeps n more characters of
// the previous word, 28 n writes fragment n, 29 and 30 continue from the end or the last character
// of the previous word, and 31 ends the word.
//
// Files come from anywhere, so every code is checked against the 26-byte word buffer: a code that
// would write past it, keep characters the previous word never had, or step before its start ends
// the walk with "not found" rather than touching memory outside the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "lexicon_bucket.h"
#include "quorvlib.h"
#include "word_buffer.h"

namespace qv {

inline constexpr int kCodeSkip = 27;
inline constexpr int kCodeFragment = 28;
inline constexpr int kCodeEndOfPrevious = 29;
inline constexpr int kCodeLastOfPrevious = 30;
inline constexpr int kCodeEndOfWord = 31;
inline constexpr std::size_t kFragmentCount = 32;
inline constexpr std::size_t kMaxFragmentLength = 12;

// Answers of a visitor: 0 ends the walk with result 1, a negative value ends it with result 0, a
// positive value continues.
using WordVisitor = int (*)(const char* target, const char* decoded);

struct ByteRange {
    std::size_t begin;
    std::size_t end;
};

// The stretch of the bucket a walk decodes: the target's third-character section (running on to
// the end of the bucket when the next section is absent) or the whole bucket. Returns false when
// the target's section is absent, so the walk finds nothing.
bool chooseRange(const LexiconBucket& bucket, const char* target, bool bySection, ByteRange& range);

// Decodes the words of `range`, handing each word longer than two characters to `visit`.
template <typename Visitor>
int decodeRange(const LexiconBucket& bucket, ByteRange range, const CompressedLexicon& lexicon,
                Visitor&& visit) {
    enum class Pending { None, Skip, Fragment };
    char word[kWordSize] = {};
    word[0] = static_cast<char>(bucket.initial1);
    word[1] = static_cast<char>(bucket.initial2);
    std::size_t position = 2;
    std::size_t previousLength = 0;
    Pending pending = Pending::None;
    for (std::size_t offset = range.begin; offset + 2 <= range.end; offset += 2) {
        unsigned unit = bucket.data[offset] | (bucket.data[offset + 1] << 8);
        for (int slot = 0; slot < 3; ++slot, unit >>= 5) {
            unsigned code = unit & 31;
            if (pending == Pending::Skip) {
                pending = Pending::None;
                if (code > 0 && position + code > previousLength) {
                    return 0;
                }
                position += code;
                continue;
            }
            if (pending == Pending::Fragment) {
                pending = Pending::None;
                const char* fragment = lexicon.fragments[code];
                std::size_t length = strnlen(fragment, kMaxFragmentLength);
                if (position + length > kMaxWordLength) {
                    return 0;
                }
                std::memcpy(word + position, fragment, length);
                position += length;
                continue;
            }
            switch (code) {
                case kCodeSkip:
                    pending = Pending::Skip;
                    break;
                case kCodeFragment:
                    pending = Pending::Fragment;
                    break;
                case kCodeEndOfPrevious:
                    position = previousLength;
                    break;
                case kCodeLastOfPrevious:
                    if (previousLength == 0) {
                        return 0;
                    }
                    position = previousLength - 1;
                    break;
                case kCodeEndOfWord:
                    word[position] = '\0';
                    previousLength = position;
                    position = 2;
                    if (previousLength > 2) {
                        int answer = visit(static_cast<const char*>(word));
                        if (answer == 0) {
                            return 1;
                        }
                        if (answer < 0) {
                            return 0;
                        }
                    }
                    break;
                default:
                    if (position >= kMaxWordLength) {
                        return 0;
                    }
                    word[position++] = code == 0 ? '\'' : static_cast<char>('a' + code - 1);
                    break;
            }
        }
    }
    return 0;
}

// Walks the whole bucket, or the target's section, with a visitor that receives the target and
// each decoded word. Returns 1 when the visitor ended the walk with 0, else 0.
int decodeBucket(const LexiconBucket& bucket, const char* target, bool bySection,
                 WordVisitor visitor, const CompressedLexicon& lexicon);

}  // namespace qv
