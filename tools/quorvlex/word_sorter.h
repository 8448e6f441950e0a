// Sorting the words of input word lists into the three places a compressed lexicon keeps words:
// buckets (3+ characters of a-z and the apostrophe), the two-letter list, and the extra word list
// (words with other printable characters).
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace quorvlex {

struct DroppedWords {
    std::size_t empty = 0;        // normalised to nothing
    std::size_t nonPrintable = 0; // held bytes outside printable ASCII, which separate tokens
    std::size_t oneLetter = 0;    // one-letter words other than the fixed a, i and o
};

struct SortedWords {
    std::set<std::string> bucketWords;
    std::set<std::string> shortWords;
    std::set<std::string> extraWords;
    DroppedWords dropped;
};

// Normalises one input word with the engine's rule and files it where it belongs.
void addWord(SortedWords& words, std::string_view rawWord);

// Whether a normalised word is made only of a-z and the apostrophe.
bool isCodedWord(std::string_view word);

}  // namespace quorvlex
