// Reading a compressed lexicon back through the engine's own opening and decoding.
#pragma once

#include <string>
#include <vector>

namespace quorvlex {

// Every word the lexicon at `basePath` accepts, in ascending byte order: a, i and o, the
// two-letter words, every bucket's words and the words of the ".lf" file when there is one.
// Returns false with a reason when the files cannot be opened.
bool readLexiconWords(const std::string& basePath, std::vector<std::string>& words,
                      std::string& error);

// Checks what the engine relies on: every bucket's words ascend, belong to their bucket and
// section, and are each found by the engine's lookup. Returns false with the first fault found.
bool verifyLexicon(const std::string& basePath, std::string& error);

}  // namespace quorvlex
