// Writing a compressed lexicon: BASE.li (index), BASE.ld (coded words) and BASE.lf (extra words).
#pragma once

#include <cstddef>
#include <string>

#include "word_sorter.h"

namespace quorvlex {

inline constexpr std::size_t kMaxShortWordCount = 199;
inline constexpr std::size_t kMaxExtraWordCount = 128;

struct LexiconSummary {
    std::size_t words = 0;  // words stored in buckets, the two-letter list and the extra list
    std::size_t fragments = 0;
    std::size_t largestBucketBytes = 0;
    std::string largestBucket;  // its two initials
    std::size_t indexBytes = 0;
    std::size_t dataBytes = 0;
    std::size_t extraBytes = 0;
};

// Writes the three files. Returns false with a message naming the word or bucket that does not
// fit, or the file that could not be written; no file is left half-written under its own name.
bool writeLexicon(const SortedWords& words, const std::string& basePath, LexiconSummary& summary,
                  std::string& error);

}  // namespace quorvlex
