// The engine's one rule for turning a caller's text into a lookup word, and its one
// case-insensitive order.
#pragma once

#include <cstddef>

namespace qv {

// Writes the lookup form of `input` into the 26-byte `buffer`: one leading apostrophe dropped, at
// most 25 characters kept, cut at the first blank, A-Z lower-cased, then one trailing apostrophe
// dropped or else a trailing "'s" dropped. Returns the length, 0 to 25; 0 means nothing to look up.
std::size_t normaliseWord(const char* input, char* buffer);

// Compares byte by byte after mapping a-z to A-Z; a text that ends first sorts first.
int foldedCompare(const char* a, const char* b);

}  // namespace qv
