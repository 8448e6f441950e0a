// The running English text the check benchmark reads, as the words a checker would ask about.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qvbench {

// The corpus is repeated until it holds at least this much text, so that one pass takes long
// enough to time and mostly runs on words seen before, as in a long document.
inline constexpr std::size_t kMinimumCorpusBytes = std::size_t{5} << 20;

struct TextCorpus {
    std::size_t bytes = 0;
    std::vector<std::string> words;
};

// Reads every regular file of `directory` in name order (links skipped, so no text counts twice),
// or the one file `path` names, repeats the text up to kMinimumCorpusBytes and splits it into
// words: runs of letters and apostrophes. Empty when nothing could be read.
TextCorpus loadTextCorpus(const std::string& path);

}  // namespace qvbench
