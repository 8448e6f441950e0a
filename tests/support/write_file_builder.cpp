/*
 * Builds and checks byte images of a paged file: a header page, the text, character and paragraph
 * property pages, footnote and section property pages, a section table, a page table and font
 * pages, in that order. buildWriteFile lays a WriteFileLayout out page by page and records in the
 * header the page where each part starts; describeWriteFile reads those fields back and prints
 * every part, marking what does not agree. All numbers are little-endian words and longs through
 * the get and put helpers, and text offsets are stored as file offsets, one page past the text
 * offset.
 */
#include "write_file_builder.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <tuple>

namespace qvtest {

namespace {

// A property page starts with a long for its first text offset; runs follow from here, each a long
// end and a word.
constexpr std::size_t kRunsStart = 4;
constexpr std::size_t kRunSize = 6;
// Byte index in a property page that holds its run count.
constexpr std::size_t kRunCountByte = 127;
// Table pages start with a count word and one more word; entries follow from here.
constexpr std::size_t kEntriesStart = 4;
// A section entry: long start, word, long property offset; a page entry: word page, long start.
constexpr std::size_t kSectionEntrySize = 10;
constexpr std::size_t kPageEntrySize = 6;
// Stored in place of a property offset when a section has none; getLong reads it back as -1.
constexpr std::uint32_t kNoProperties = 0xFFFFFFFF;
// The bytes of a section entry between its text position and its property offset.
constexpr std::uint16_t kSectionEntryMiddle = 0xA55A;

// Rounds up: kPage + 1 bytes give 2 pages, 0 bytes give 0.
std::size_t pagesFor(std::size_t bytes) {
    return (bytes + kPage - 1) / kPage;
}

// A page of `fill`, with a little variation so that a shifted copy would differ.
std::string filledPage(char fill, std::size_t pageNumber) {
    std::string page(kPage, fill);
    // Page 12 starts with '2'.
    page[0] = static_cast<char>('0' + pageNumber % 10);
    return page;
}

// Property pages for runs ending at `ends` (text offsets), `perPage` runs a page.
std::string propertyPages(const std::vector<std::uint32_t>& ends, int perPage, char fill) {
    std::string pages;
    std::uint32_t first = 0;
    for (std::size_t start = 0; start < ends.size(); start += static_cast<std::size_t>(perPage)) {
        std::string page(kPage, fill);
        std::size_t count = std::min(ends.size() - start, static_cast<std::size_t>(perPage));
        putLong(page, 0, first + kPage);
        for (std::size_t r = 0; r < count; ++r) {
            std::size_t at = kRunsStart + r * kRunSize;
            putLong(page, at, ends[start + r] + kPage);
            putWord(page, at + 4, static_cast<std::uint16_t>(0x30 + start + r));
        }
        page[kRunCountByte] = static_cast<char>(count);
        first = ends[start + count - 1];
        pages += page;
    }
    return pages;
}

// Zero-filled pages, each with its entry count in the first word and entries written by `put`; 5
// entries at 2 a page give 3 pages counting 2, 2 and 1.
template <typename Entry, typename Put>
std::string tablePages(const std::vector<Entry>& entries, int perPage, std::size_t entrySize,
                       Put put) {
    std::string pages;
    for (std::size_t start = 0; start < entries.size();
         start += static_cast<std::size_t>(perPage)) {
        std::string page(kPage, '\0');
        std::size_t count = std::min(entries.size() - start, static_cast<std::size_t>(perPage));
        putWord(page, 0, static_cast<std::uint16_t>(count));
        putWord(page, 2, 0x7777);  // unused word, kept as it is
        for (std::size_t e = 0; e < count; ++e) {
            put(page, kEntriesStart + e * entrySize, entries[start + e]);
        }
        pages += page;
    }
    return pages;
}

// Escapes the backslash too, so every \x in the result is an escape: a line feed becomes \x0A and
// a backslash \x5C.
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

}  // namespace

// Low byte first: 0x34 then 0x12 read as 0x1234.
std::uint16_t getWord(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Assembled unsigned and then taken as signed, so 0xFFFFFFFF reads -1.
std::int32_t getLong(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

// Overwrites bytes that must already exist; the string does not grow.
void putWord(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void putLong(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Character runs end after each space and paragraph runs after each line feed, and both lists are
// closed at the text length without a duplicate: "ab cd\n" gives character ends {3, 6} and
// paragraph ends {6}; empty text gives {0} for both. One section at 0 with properties and one page
// entry, page 1 at 0.
WriteFileLayout simpleLayout(const std::string& text) {
    WriteFileLayout layout;
    layout.text = text;
    auto length = static_cast<std::uint32_t>(text.size());
    for (std::uint32_t i = 0; i < length; ++i) {
        if (text[i] == ' ') {
            layout.characterRunEnds.push_back(i + 1);
        }
        if (text[i] == '\n') {
            layout.paragraphRunEnds.push_back(i + 1);
        }
    }
    for (auto* ends : {&layout.characterRunEnds, &layout.paragraphRunEnds}) {
        if (ends->empty() || ends->back() != length) {
            ends->push_back(length);
        }
    }
    layout.sections = {{0, true}};
    layout.pageEntries = {{1, 0}};
    return layout;
}

std::string buildWriteFile(const WriteFileLayout& layout) {
    std::string header(kPage, '\0');
    // Fills the header past its first word with a computed pattern; the id and the fields below
    // are written over it.
    for (std::size_t i = 2; i < kPage; ++i) {
        header[i] = static_cast<char>((i * 5 + 1) & 0xFF);
    }
    putWord(header, 0, layout.id);

    // The text starts at page 1, after the header; text of kPage + 1 bytes puts the first
    // character page at 3.
    std::size_t firstCharacterPage = 1 + pagesFor(layout.text.size());
    std::string characterPages =
        propertyPages(layout.characterRunEnds, layout.characterRunsPerPage, 'C');
    std::string paragraphPages =
        propertyPages(layout.paragraphRunEnds, layout.paragraphRunsPerPage, 'P');
    // Each part starts where the one before ends, its page count taken from its built size or the
    // layout's count.
    std::size_t paragraphPage = firstCharacterPage + characterPages.size() / kPage;
    std::size_t footnotePage = paragraphPage + paragraphPages.size() / kPage;
    std::size_t sectionPropertyPage = footnotePage + static_cast<std::size_t>(layout.footnotePages);
    std::size_t sectionTablePage =
        sectionPropertyPage + static_cast<std::size_t>(layout.sectionPropertyPages);

    std::string sectionTable =
        tablePages(layout.sections, layout.sectionsPerPage, kSectionEntrySize,
                   [&](std::string& page, std::size_t at, const WriteSection& section) {
                       putLong(page, at, section.start);
                       putWord(page, at + 4, kSectionEntryMiddle);
                       // Every section with properties points at the first section property page,
                       // and only when there is at least one.
                       putLong(page, at + 6,
                               section.hasProperties && layout.sectionPropertyPages > 0
                                   ? static_cast<std::uint32_t>(sectionPropertyPage * kPage)
                                   : kNoProperties);
                   });
    std::string pageTable =
        tablePages(layout.pageEntries, layout.pageEntriesPerPage, kPageEntrySize,
                   [](std::string& page, std::size_t at, const WritePageEntry& entry) {
                       putWord(page, at, entry.page);
                       putLong(page, at + 2, entry.start);
                   });
    std::size_t pageTablePage = sectionTablePage + sectionTable.size() / kPage;
    std::size_t fontPage = pageTablePage + pageTable.size() / kPage;
    std::size_t pageCount = fontPage + static_cast<std::size_t>(layout.fontPages);

    // The text end is a file offset and the others are page numbers; the first character page has
    // no field and is derived from the text end.
    putLong(header, kTextEndField, static_cast<std::uint32_t>(kPage + layout.text.size()));
    putWord(header, kParagraphPagesField, static_cast<std::uint16_t>(paragraphPage));
    putWord(header, kFootnotePagesField, static_cast<std::uint16_t>(footnotePage));
    putWord(header, kSectionPropertiesField, static_cast<std::uint16_t>(sectionPropertyPage));
    putWord(header, kSectionTableField, static_cast<std::uint16_t>(sectionTablePage));
    putWord(header, kPageTableField, static_cast<std::uint16_t>(pageTablePage));
    putWord(header, kFontTableField, static_cast<std::uint16_t>(fontPage));
    putWord(header, kPageCountField, static_cast<std::uint16_t>(pageCount));

    std::string file = header + layout.text;
    // Pads from the text's end to the page boundary with layout.padding.
    file.append(firstCharacterPage * kPage - file.size(), layout.padding);
    file += characterPages + paragraphPages;
    for (int i = 0; i < layout.footnotePages; ++i) {
        file += filledPage('F', static_cast<std::size_t>(i));
    }
    for (int i = 0; i < layout.sectionPropertyPages; ++i) {
        file += filledPage('S', static_cast<std::size_t>(i));
    }
    // Appended in the order the page numbers above were computed, so the header matches the bytes.
    file += sectionTable + pageTable;
    for (int i = 0; i < layout.fontPages; ++i) {
        file += filledPage('N', static_cast<std::size_t>(i));
    }
    return file;
}

std::string writeText(const std::string& bytes) {
    std::int32_t textEnd = getLong(bytes, kTextEndField);
    // The text runs from the end of the header page to the stored text end.
    return bytes.substr(kPage, static_cast<std::size_t>(textEnd) - kPage);
}

std::string describeWriteFile(const std::string& bytes) {
    std::ostringstream out;
    // Anything that is not whole pages is reported alone, since no field could be read from it
    // safely.
    if (bytes.size() < kPage || bytes.size() % kPage != 0) {
        return "not whole pages: " + std::to_string(bytes.size()) + " bytes\n";
    }
    auto page = [&](std::size_t field) { return getWord(bytes, field); };
    std::int64_t textEnd = getLong(bytes, kTextEndField);
    std::int64_t textLength = textEnd - static_cast<std::int64_t>(kPage);
    // Rounding the text end up gives 1 + pagesFor(text size), the same page buildWriteFile used.
    std::size_t firstCharacterPage = static_cast<std::size_t>((textEnd + kPage - 1) / kPage);
    out << "text end " << textEnd << ", pages: character " << firstCharacterPage << " paragraph "
        << page(kParagraphPagesField) << " footnote " << page(kFootnotePagesField)
        << " section properties " << page(kSectionPropertiesField) << " section table "
        << page(kSectionTableField) << " page table " << page(kPageTableField) << " fonts "
        << page(kFontTableField) << " count " << page(kPageCountField) << "\n";
    if (static_cast<std::size_t>(page(kPageCountField)) * kPage != bytes.size()) {
        out << "INCONSISTENT: the page count is not the file's length\n";
    }
    out << "text \"" << printable(writeText(bytes)) << "\"\n";
    std::size_t afterText = static_cast<std::size_t>(textEnd);
    // find_first_not_of gives npos when all is zero, which is never below the bound, so only a
    // nonzero byte before the first character page is reported.
    if (bytes.find_first_not_of('\0', afterText) < firstCharacterPage * kPage) {
        out << "padding is not zero\n";
    }

    auto pagesOf = [&](std::size_t from, std::size_t to, auto each) {
        for (std::size_t p = from; p < to; ++p) {
            each(bytes.substr(p * kPage, kPage), p - from);
        }
    };
    // Character pages run from the derived page to the paragraph field, paragraph pages from there
    // to the footnote field.
    for (auto [label, from, to] :
         {std::tuple{"character", firstCharacterPage, std::size_t{page(kParagraphPagesField)}},
          std::tuple{"paragraph", std::size_t{page(kParagraphPagesField)},
                     std::size_t{page(kFootnotePagesField)}}}) {
        // A plain variable, so that the lambda below can capture it with every compiler.
        const char* name = label;
        // Kept across the pages of one kind: each page must start where the previous page's last
        // run ended, and the first at 0.
        std::int64_t previous = 0;
        pagesOf(from, to, [&](const std::string& p, std::size_t n) {
            std::int64_t first = getLong(p, 0) - static_cast<std::int64_t>(kPage);
            out << name << " page " << n << ": from " << first << ", runs to";
            if (first != previous) {
                out << " [INCONSISTENT: not where the previous page ended]";
            }
            // Run ends are turned back into text offsets and must not decrease or pass the text's
            // end.
            int count = static_cast<unsigned char>(p[kRunCountByte]);
            for (int r = 0; r < count; ++r) {
                std::int64_t end = getLong(p, kRunsStart + static_cast<std::size_t>(r) * kRunSize) -
                                   static_cast<std::int64_t>(kPage);
                out << " " << end;
                if (end < previous || end > textLength) {
                    out << " [INCONSISTENT]";
                }
                previous = end;
            }
            out << "\n";
        });
        // Checked only when such pages exist: the last run must end exactly at the text length.
        if (from < to && previous != textLength) {
            out << name << " runs INCONSISTENT: the last run does not end the text\n";
        }
    }
    // Starts at -1 so that a first section at 0 passes.
    std::int64_t previousSection = -1;
    pagesOf(page(kSectionTableField), page(kPageTableField),
            [&](const std::string& p, std::size_t n) {
                out << "section page " << n << ":";
                for (std::size_t e = 0; e < getWord(p, 0); ++e) {
                    std::size_t at = kEntriesStart + e * kSectionEntrySize;
                    std::int64_t start = getLong(p, at);
                    std::int32_t properties = getLong(p, at + 6);
                    out << " " << start << " (" << getWord(p, at + 4) << ", properties at ";
                    // A nonnegative multiple of kPage is shown as a page and must lie among the
                    // section property pages; kNoProperties reads -1 and is printed as it is.
                    if (properties >= 0 && properties % static_cast<std::int32_t>(kPage) == 0) {
                        out << "page " << properties / static_cast<std::int32_t>(kPage);
                        std::size_t propertyPage = static_cast<std::size_t>(properties) / kPage;
                        if (propertyPage < page(kSectionPropertiesField) ||
                            propertyPage >= page(kSectionTableField)) {
                            out << " [INCONSISTENT: not a section property page]";
                        }
                    } else {
                        out << properties;
                    }
                    out << ")";
                    if (start < previousSection || start > textLength) {
                        out << " [INCONSISTENT]";
                    }
                    previousSection = start;
                }
                out << "\n";
            });
    // Page table entries are printed as page@start, their starts checked like the sections'.
    std::int64_t previousPage = -1;
    pagesOf(page(kPageTableField), page(kFontTableField), [&](const std::string& p, std::size_t n) {
        out << "page table page " << n << ":";
        for (std::size_t e = 0; e < getWord(p, 0); ++e) {
            std::size_t at = kEntriesStart + e * kPageEntrySize;
            std::int64_t start = getLong(p, at + 2);
            out << " " << getWord(p, at) << "@" << start;
            if (start < previousPage || start > textLength) {
                out << " [INCONSISTENT]";
            }
            previousPage = start;
        }
        out << "\n";
    });
    return out.str();
}

std::string embeddedObject(std::uint8_t mark, std::uint16_t headerLength, std::int32_t dataLength,
                           std::size_t size) {
    constexpr std::size_t kHeaderRead = 41;
    constexpr std::size_t kHeaderLengthField = 30;
    constexpr std::size_t kPictureDataLengthField = 32;
    constexpr std::size_t kOleDataLengthField = 16;
    constexpr std::uint8_t kOleMark = 0xE4;
    // At least kHeaderRead bytes so that every field below fits, in five-letter words of 'q' with
    // the mark in byte 0; the data length goes at 16 for kOleMark and at 32 otherwise.
    std::string object(std::max(size, kHeaderRead), 'q');
    for (std::size_t i = 0; i < object.size(); i += 6) {
        object[i] = ' ';  // words of five letters, so that misreading gives tokens
    }
    object[0] = static_cast<char>(mark);
    putWord(object, kHeaderLengthField, headerLength);
    putLong(object, mark == kOleMark ? kOleDataLengthField : kPictureDataLengthField,
            static_cast<std::uint32_t>(dataLength));
    // Cut to `size` afterwards, which can drop fields: with size 10 only the mark remains of them.
    object.resize(size);
    return object;
}

}  // namespace qvtest
