// Compressed lexicons: the ".li" index and ".ld" data files, opened into a CompressedLexicon.
//
// Index file (little-endian): tags 0x0102 and 0x5700, 416 bytes of packed NUL-terminated fragment
// texts, 94 reserved bytes, the two-letter word count and values, then one 62-byte descriptor per
// bucket (data offset, data length, the two initials, 27 section offsets).
#pragma once

#include <cstddef>
#include <cstdint>

#include "quorvlib.h"

namespace qv {

inline constexpr uint16_t kIndexTag1 = 0x0102;
inline constexpr uint16_t kIndexTag2 = 0x5700;
inline constexpr std::size_t kIndexHeaderSize = 514;
inline constexpr std::size_t kFragmentAreaBegin = 4;
inline constexpr std::size_t kFragmentAreaEnd = 420;
inline constexpr std::size_t kBucketDescriptorSize = 62;
inline constexpr int kMaxShortWords = 199;  // the record holds 200 values; a count of 200 is damage

// Opens basePath + ".li" and ".ld" into a zero-filled record; sets the status word on failure.
// Returns 1 or -1.
int openCompressedLexicon(const char* basePath, CompressedLexicon& lexicon);

void closeCompressedLexicon(CompressedLexicon& lexicon);

// Whether the lexicon holds a normalised word: a, i and o always; two-letter words from the short
// list; longer words by decoding the word's section of its bucket.
int findInCompressed(const CompressedLexicon& lexicon, const char* word);

}  // namespace qv
