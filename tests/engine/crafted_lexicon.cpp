/*
 * Builds the two files of a compressed lexicon byte by byte from a CraftedLexicon. The index (.li)
 * holds a header, the fragment strings, the short-word table and one 62-byte record for each pair
 * of initials. The data file (.ld) holds each bucket's packed 16-bit units. Every 16-bit value is
 * written low byte first. letterCodes and packCodes turn text into the units a bucket holds.
 */
#include "crafted_lexicon.h"

#include "temp_dir.h"

namespace qvtest {

namespace {

// Appends the value as two bytes, low byte first; any bits above 16 are dropped.
void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// An apostrophe gives 0 and a to z give 1 to 26, the same numbering the 729 bucket records follow.
int code(char c) { return c == '\'' ? 0 : c - 'a' + 1; }

}  // namespace

std::vector<uint16_t> packCodes(const std::vector<unsigned>& codes) {
    std::vector<unsigned> padded = codes;
    // Pads with code 31 until the count is a multiple of three, so four codes become six and yield
    // two units.
    while (padded.size() % 3 != 0) {
        padded.push_back(31);
    }
    std::vector<uint16_t> units;
    for (std::size_t i = 0; i < padded.size(); i += 3) {
        // The first code goes in bits 0-4, the second in bits 5-9 and the third in bits 10-14;
        // codes 1, 2, 3 give 1 | 64 | 3072 = 3137.
        units.push_back(static_cast<uint16_t>(padded[i] | padded[i + 1] << 5 | padded[i + 2] << 10));
    }
    return units;
}

std::vector<unsigned> letterCodes(const std::string& text) {
    std::vector<unsigned> codes;
    for (char c : text) {
        codes.push_back(static_cast<unsigned>(code(c)));
    }
    return codes;
}

void writeCraftedLexicon(const CraftedLexicon& lexicon, const std::string& basePath) {
    std::string index;
    put16(index, lexicon.tag1);
    put16(index, lexicon.tag2);
    for (const std::string& fragment : lexicon.fragments) {
        index += fragment;
        index += '\0';
    }
    // The header and fragments always occupy exactly 514 bytes: shorter content is padded with
    // zeros and longer content is cut, so the short-word table always starts at byte 514.
    index.resize(514, '\0');
    put16(index, static_cast<uint16_t>(
                     lexicon.shortWordCount.value_or(static_cast<int16_t>(lexicon.shortWords.size()))));
    for (const std::string& word : lexicon.shortWords) {
        // The first character goes in the high byte, so put16 writes the second character first.
        put16(index, static_cast<unsigned char>(word[0]) << 8 | static_cast<unsigned char>(word[1]));
    }
    std::string data;
    // There are 27 × 27 = 729 records in code order: number 0 is two apostrophes and number 28 is
    // "aa".
    for (int number = 0; number < 729; ++number) {
        std::string initials = {number / 27 == 0 ? '\'' : static_cast<char>('a' + number / 27 - 1),
                                number % 27 == 0 ? '\'' : static_cast<char>('a' + number % 27 - 1)};
        auto found = lexicon.buckets.find(initials);
        if (found == lexicon.buckets.end()) {
            // A missing bucket still takes a full record of zeros: 4 bytes of offset, 2 of length,
            // 2 of initials and 27 × 2 of section starts make 62.
            index.append(62, '\0');
            continue;
        }
        const CraftedBucket& bucket = found->second;
        std::size_t bytes = bucket.units.size() * 2;
        // By default the offset is the number of bytes already written, so buckets follow record
        // order; setting dataOffset changes only the index, not where the units go.
        uint32_t offset = bucket.dataOffset.value_or(static_cast<uint32_t>(data.size()));
        put16(index, offset & 0xFFFF);
        put16(index, offset >> 16);
        put16(index, bucket.dataLength.value_or(static_cast<uint16_t>(bytes)));
        index += initials;
        for (int section = 0; section < 27; ++section) {
            auto start = bucket.sectionStart.find(section);
            // Sections absent from the map are stored as -1, that is 0xFFFF.
            put16(index, static_cast<uint16_t>(start == bucket.sectionStart.end() ? -1 : start->second));
        }
        for (uint16_t unit : bucket.units) {
            put16(data, unit);
        }
    }
    if (lexicon.indexBytes) {
        // Applied after everything is written, so this either cuts the finished index or extends
        // it with zeros.
        index.resize(*lexicon.indexBytes);
    }
    writeFile(basePath + ".li", index);
    writeFile(basePath + ".ld", data);
}

}  // namespace qvtest
