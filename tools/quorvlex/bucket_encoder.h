// Coding the words of one bucket as the engine's decoder reads them: each word as its difference
// to the previous word (a kept run, or a continuation from the end or last character of the
// previous word), then letters and fragments, then the end code. Each third-character section
// starts on a whole unit and codes its first word without reference to a previous one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lexicon_bucket.h"

namespace quorvlex {

inline constexpr std::size_t kMaxBucketBytes = 65534;
inline constexpr std::size_t kMaxSectionOffset = 32766;

struct EncodedBucket {
    std::vector<uint8_t> bytes;
    int16_t sectionStart[kCharacterCodes];
};

// The characters a word must spell out after the part it shares with `previous` (empty for the
// first word of a section).
std::string literalPart(const std::string& word, const std::string* previous);

// Codes `words` (ascending, all in one bucket, 3-25 characters of a-z and the apostrophe).
// Returns false and names the cause in `error` when the bucket exceeds what its descriptor can
// address.
bool encodeBucket(const std::vector<std::string>& words, const std::vector<std::string>& fragments,
                  EncodedBucket& bucket, std::string& error);

}  // namespace quorvlex
