// Readability figures of a finished run: the Flesch-Kincaid grade level and the Gunning Fog
// index, from the run's counts of words, sentence ends, syllables and complex words.
#pragma once

#include <cstdint>

namespace qv {

struct RunCounts {
    std::int32_t words = 0;          // tokens read
    std::uint16_t sentences = 0;     // tokens that end a sentence
    std::int32_t syllables = 0;      // syllables of all tokens
    std::int32_t polysyllables = 0;  // tokens of three or more syllables
};

struct Readability {
    std::int32_t words;
    std::uint16_t sentences;  // at least 1
    float grade;              // 0 to 25
    float fog;                // 0 to 25
};

Readability readability(const RunCounts& counts);

}  // namespace qv
