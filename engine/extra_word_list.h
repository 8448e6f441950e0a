// The extra word list: a short sorted list of words read from the ".lf" file beside the main
// lexicon, consulted by every check. It holds the words the compressed coding cannot (those with
// characters other than letters and the apostrophe).
#pragma once

#include <cstddef>

namespace qv {

inline constexpr std::size_t kMaxExtraWords = 128;

// Reads basePath + ".lf", one word per line (CR LF or LF), at most 128 words; a line longer than
// 62 characters is taken in pieces of 63. A missing file leaves the list empty and reports nothing.
void readExtraWordList(const char* basePath);

// The words read, in file order, for tools that list a lexicon's contents.
std::size_t extraWordCount();
const char* extraWord(std::size_t index);

// Binary search with exact, unsigned byte comparison.
int findInExtraWordList(const char* word);

}  // namespace qv
