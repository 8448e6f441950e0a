// A compressed lexicon's bucket in memory: the words of at least three characters that share
// their first two characters, as coded bytes, with the offsets of their third-character sections.
#pragma once

#include <cstdint>

// Codes of the characters a compressed lexicon stores: apostrophe 0, a 1 ... z 26.
inline constexpr int kCharacterCodes = 27;
inline constexpr int kBucketCount = kCharacterCodes * kCharacterCodes;

struct LexiconBucket {
    uint32_t dataOffset;
    uint16_t dataLength;  // the lowest bit is ignored
    uint8_t* data;        // dataLength coded bytes, separately allocated
    uint8_t initial1;
    uint8_t initial2;
    int16_t sectionStart[kCharacterCodes];  // negative: no word with that third character
};

namespace qv {

// The code of a character in a compressed lexicon, or -1 when it has none.
inline int characterCode(char c) {
    if (c == '\'') {
        return 0;
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 1;
    }
    return -1;
}

// The bucket number of a word whose first two characters have codes, or -1.
inline int bucketNumber(const char* word) {
    int first = characterCode(word[0]);
    int second = first < 0 ? -1 : characterCode(word[1]);
    return second < 0 ? -1 : first * kCharacterCodes + second;
}

}  // namespace qv
