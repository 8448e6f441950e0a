// Builds Write files for the tests from a description of their layout, and renders a file's
// layout as text so that two files can be compared readably. The description speaks in text
// offsets; the builder turns them into the pages a Write file keeps: the header, the text padded
// to a page, character and paragraph property pages, footnote pages, section properties, the
// section table, the page table and the font name table. Bytes no test looks at are filled
// with fixed patterns, so that a save that loses or moves them shows in a byte comparison.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

inline constexpr std::size_t kPage = 128;

// A section table entry: where the section starts in the text, and whether its properties are
// kept (the entry then points at the first section property page; otherwise it holds -1).
struct WriteSection {
    std::uint32_t start = 0;
    bool hasProperties = true;
};

// A page table entry: a page number and the text offset where that page starts.
struct WritePageEntry {
    std::uint16_t page = 1;
    std::uint32_t start = 0;
};

struct WriteFileLayout {
    std::uint16_t id = 0xBE31;
    std::string text;
    // Filler between the text end and the next page boundary (a saved file has zeros there).
    char padding = 0;
    // Text offsets of the bytes after each run, ascending; pages take this many runs each.
    std::vector<std::uint32_t> characterRunEnds;
    int characterRunsPerPage = 20;
    std::vector<std::uint32_t> paragraphRunEnds;
    int paragraphRunsPerPage = 20;
    int footnotePages = 0;
    int sectionPropertyPages = 1;
    std::vector<WriteSection> sections;
    int sectionsPerPage = 12;
    std::vector<WritePageEntry> pageEntries;
    int pageEntriesPerPage = 20;
    int fontPages = 1;
};

// A layout whose character and paragraph runs, section and page table cover `text` plainly:
// one character run per word boundary given, one paragraph, one section, one page.
WriteFileLayout simpleLayout(const std::string& text);

std::string buildWriteFile(const WriteFileLayout& layout);

// Header fields.
inline constexpr std::size_t kTextEndField = 14;
inline constexpr std::size_t kParagraphPagesField = 18;
inline constexpr std::size_t kFootnotePagesField = 20;
inline constexpr std::size_t kSectionPropertiesField = 22;
inline constexpr std::size_t kSectionTableField = 24;
inline constexpr std::size_t kPageTableField = 26;
inline constexpr std::size_t kFontTableField = 28;
inline constexpr std::size_t kPageCountField = 96;

std::uint16_t getWord(const std::string& bytes, std::size_t at);
std::int32_t getLong(const std::string& bytes, std::size_t at);
void putWord(std::string& bytes, std::size_t at, std::uint16_t value);
void putLong(std::string& bytes, std::size_t at, std::uint32_t value);

// The text of a Write file: the bytes from 128 to its text end.
std::string writeText(const std::string& bytes);

// The header's page fields, the text, every property page's first offset and run ends, and the
// section and page tables, one item a line, with every offset also checked for consistency
// with the text (a run end past the text end, runs out of order...) and flagged when it is not.
std::string describeWriteFile(const std::string& bytes);

// An embedded object of `size` bytes starting with `mark`: its 16-bit header length at offset
// 30, its 32-bit data length at 16 (OLE object, mark 0xE4) or 32 (picture). Its other bytes are
// letters, so that reading into it would give tokens.
std::string embeddedObject(std::uint8_t mark, std::uint16_t headerLength, std::int32_t dataLength,
                           std::size_t size);

}  // namespace qvtest
