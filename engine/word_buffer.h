// The engine's fixed word shape: every normalised word, word-array cell, suggestion and remembered
// word is a 26-byte buffer holding at most 25 characters and a NUL.
#pragma once

#include <cstddef>

namespace qv {

inline constexpr std::size_t kWordSize = 26;
inline constexpr std::size_t kMaxWordLength = kWordSize - 1;

// Copies at most 25 characters of `text` into `cell`, NUL-pads the rest and keeps byte 25 NUL.
// Returns the number of characters copied.
std::size_t copyIntoWordCell(char* cell, const char* text);

// Lower-cases A-Z in place; every other byte stays as it is.
void lowerCaseAscii(char* text);

}  // namespace qv
