// Hand-made compressed lexicon files for the engine's failure paths: every field can be set to a
// value no writer would produce.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {

struct CraftedBucket {
    std::vector<uint16_t> units;
    std::map<int, int16_t> sectionStart;  // third-character code -> offset; the rest are -1
    std::optional<uint16_t> dataLength;   // default: the units' byte count
    std::optional<uint32_t> dataOffset;   // default: where the units are written
};

struct CraftedLexicon {
    uint16_t tag1 = 0x0102;
    uint16_t tag2 = 0x5700;
    std::vector<std::string> fragments;
    std::vector<std::string> shortWords;       // two characters each, ascending
    std::optional<int16_t> shortWordCount;     // default: shortWords.size()
    std::map<std::string, CraftedBucket> buckets;  // keyed by the two initials
    std::optional<std::size_t> indexBytes;     // cut the index file to this length
};

// Packs 5-bit codes three to a unit, completing the last unit with end codes.
std::vector<uint16_t> packCodes(const std::vector<unsigned>& codes);

// The letter codes of `text` (apostrophe 0, a 1 ... z 26).
std::vector<unsigned> letterCodes(const std::string& text);

// Writes basePath.li and basePath.ld.
void writeCraftedLexicon(const CraftedLexicon& lexicon, const std::string& basePath);

}  // namespace qvtest
