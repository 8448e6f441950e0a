#include "write_layout.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace qv {

namespace {

// Header fields (all little-endian).
constexpr std::size_t kTextEndField = 14;  // 32-bit file offset of the byte after the text
// First pages of the groups after the character property pages, in group order.
constexpr std::array<std::size_t, WriteLayout::kGroupCount - 1> kFirstPageFields = {18, 20, 22,
                                                                                    24, 26, 28};
constexpr std::size_t kPageCountField = 96;  // pages in the whole file: where the last group ends
// Page numbers are 16-bit.
constexpr std::int64_t kLastPageNumber = 0xFFFF;

// Property pages (character and paragraph): the file offset of the first text byte the page
// describes, then run records of a 32-bit file offset of the byte after the run and a 16-bit
// property offset, counted in the page's last byte.
constexpr std::size_t kPropertyPageStart = 0;
constexpr std::size_t kRunsStart = 4;
constexpr std::size_t kRunSize = 6;
constexpr std::size_t kRunCountByte = kWritePageSize - 1;
// Run records must end before the count byte.
constexpr int kMaxRuns = (kRunCountByte - kRunsStart) / kRunSize;

// Section and page table pages: a 16-bit entry count, then entries that begin with a 32-bit
// text position (an offset from the start of the text).
constexpr std::size_t kTableCount = 0;
constexpr std::size_t kTableEntriesStart = 4;
constexpr std::size_t kSectionEntrySize = 10;
// The last four bytes of a section entry: the file offset of the section's properties.
constexpr std::size_t kSectionPropertiesField = 6;
constexpr int kMaxSectionEntries = (kWritePageSize - kTableEntriesStart) / kSectionEntrySize;
// A page table entry is a 16-bit page number, then the text position where that page starts.
constexpr std::size_t kPageEntrySize = 6;
constexpr std::size_t kPageEntryTextPosition = 2;
constexpr int kMaxPageEntries = (kWritePageSize - kTableEntriesStart) / kPageEntrySize;

std::uint16_t readWord(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

void writeWord(std::uint8_t* at, std::int64_t value) {
    auto word = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(word & 0xFF);
    at[1] = static_cast<std::uint8_t>(word >> 8);
}

// Offsets and positions are signed 32-bit in the file.
std::int32_t readLong(const std::uint8_t* at) {
    std::uint32_t value =
        static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
        (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    return static_cast<std::int32_t>(value);
}

void writeLong(std::uint8_t* at, std::int64_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

int runCount(const std::uint8_t* page) {
    return page[kRunCountByte];
}

int tableCount(const std::uint8_t* page) {
    return readWord(page + kTableCount);
}

std::int64_t pageOffset(std::int64_t page) {
    return page * kWritePageSize;
}

// Where a text position goes when [position, position + length) becomes newLength characters.
std::int64_t movedPosition(std::int64_t value, std::int64_t position, std::int64_t length,
                           std::int64_t newLength) {
    if (value >= position + length) {
        return value + newLength - length;
    }
    // Inside the replaced characters: kept, unless that would leave it after the new ones.
    if (value > position + newLength) {
        return position + newLength;
    }
    return value;
}

}  // namespace

bool PageGroup::allocate(std::uint16_t size) {
    bytes_.reset(size == 0 ? nullptr : new (std::nothrow) std::uint8_t[size]());
    size_ = bytes_ ? size : 0;
    return size == 0 || bytes_ != nullptr;
}

bool PageGroup::copyFrom(const PageGroup& other) {
    if (!allocate(other.size_)) {
        return false;
    }
    if (size_ > 0) {
        std::memcpy(bytes_.get(), other.bytes_.get(), size_);
    }
    return true;
}

DocumentStatus WriteLayout::takeHeader(const Header& header, std::int64_t fileSize) {
    header_ = header;
    std::int64_t textEnd = readLong(header_.data() + kTextEndField);
    if (textEnd < kWriteTextStart || textEnd > fileSize) {
        return DocumentStatus::UnknownFormat;
    }
    std::int64_t firstPage = (textEnd + kWritePageSize - 1) / kWritePageSize;
    if (firstPage > kLastPageNumber) {
        return DocumentStatus::UnknownFormat;
    }
    textEnd_ = textEnd;
    firstCharacterPropertyPage_ = static_cast<std::uint16_t>(firstPage);
    return DocumentStatus::Ok;
}

DocumentStatus WriteLayout::groupExtent(int group, std::int64_t& offset,
                                        std::uint16_t& size) const {
    std::int64_t from = group == CharacterProperties
                            ? firstCharacterPropertyPage_
                            : readWord(header_.data() + kFirstPageFields[group - 1]);
    std::int64_t to = group == FontNameTable ? readWord(header_.data() + kPageCountField)
                                             : readWord(header_.data() + kFirstPageFields[group]);
    std::int64_t bytes = pageOffset(to - from);
    if (bytes < 0 || bytes > PageGroup::kMaxSize) {
        return DocumentStatus::TooLarge;
    }
    offset = pageOffset(from);
    size = static_cast<std::uint16_t>(bytes);
    return DocumentStatus::Ok;
}

bool WriteLayout::countsFit(int group) const {
    const PageGroup& pages = this->group(group);
    for (int n = 0; n < pages.pageCount(); ++n) {
        const std::uint8_t* page = pages.page(n);
        bool fits = true;
        switch (group) {
            case CharacterProperties:
            case ParagraphProperties:
                fits = runCount(page) <= kMaxRuns;
                break;
            case SectionTable:
                fits = tableCount(page) <= kMaxSectionEntries;
                break;
            case PageTable:
                fits = tableCount(page) <= kMaxPageEntries;
                break;
            default:
                break;
        }
        if (!fits) {
            return false;
        }
    }
    return true;
}

bool WriteLayout::copyFrom(const WriteLayout& other) {
    header_ = other.header_;
    textEnd_ = other.textEnd_;
    firstCharacterPropertyPage_ = other.firstCharacterPropertyPage_;
    for (int g = 0; g < kGroupCount; ++g) {
        if (!group(g).copyFrom(other.group(g))) {
            return false;
        }
    }
    return true;
}

void WriteLayout::moveTextPositions(std::int64_t position, std::int64_t length,
                                    std::int64_t newLength) {
    // `bias` turns the stored value into a text position: property pages keep file offsets.
    auto move = [&](std::uint8_t* field, std::int64_t bias) {
        std::int64_t value = readLong(field) - bias;
        writeLong(field, movedPosition(value, position, length, newLength) + bias);
    };
    for (int g : {CharacterProperties, ParagraphProperties}) {
        PageGroup& pages = group(g);
        for (int n = 0; n < pages.pageCount(); ++n) {
            std::uint8_t* page = pages.page(n);
            move(page + kPropertyPageStart, kWriteTextStart);
            // The counts were checked at opening; the limit keeps the walk inside the page anyway.
            int runs = std::min(runCount(page), kMaxRuns);
            for (int r = 0; r < runs; ++r) {
                move(page + kRunsStart + static_cast<std::size_t>(r) * kRunSize, kWriteTextStart);
            }
        }
    }
    PageGroup& sections = group(SectionTable);
    for (int n = 0; n < sections.pageCount(); ++n) {
        std::uint8_t* page = sections.page(n);
        int entries = std::min(tableCount(page), kMaxSectionEntries);
        for (int e = 0; e < entries; ++e) {
            move(page + kTableEntriesStart + static_cast<std::size_t>(e) * kSectionEntrySize, 0);
        }
    }
    PageGroup& pageTable = group(PageTable);
    for (int n = 0; n < pageTable.pageCount(); ++n) {
        std::uint8_t* page = pageTable.page(n);
        int entries = std::min(tableCount(page), kMaxPageEntries);
        for (int e = 0; e < entries; ++e) {
            move(page + kTableEntriesStart + static_cast<std::size_t>(e) * kPageEntrySize +
                     kPageEntryTextPosition,
                 0);
        }
    }
    textEnd_ += newLength - length;
}

bool WriteLayout::finishMoving() {
    if (textEnd_ < kWriteTextStart) {
        return false;
    }
    std::int64_t firstPage = (textEnd_ + kWritePageSize - 1) / kWritePageSize;
    std::int64_t shift = firstPage - firstCharacterPropertyPage_;
    std::int64_t pageCount = readWord(header_.data() + kPageCountField);
    // The page count is the largest of the page fields once the file has opened.
    for (std::size_t field : kFirstPageFields) {
        pageCount = std::max<std::int64_t>(pageCount, readWord(header_.data() + field));
    }
    if (firstPage > kLastPageNumber || pageCount + shift > kLastPageNumber) {
        return false;
    }

    // Everything after the text moves by whole pages, the section properties with it: an
    // offset into those pages follows them. Other values (-1 for no properties) stay.
    std::int64_t formattingStart = pageOffset(firstCharacterPropertyPage_);
    std::int64_t formattingEnd = pageOffset(readWord(header_.data() + kPageCountField));
    PageGroup& sections = group(SectionTable);
    for (int n = 0; n < sections.pageCount(); ++n) {
        std::uint8_t* page = sections.page(n);
        int entries = std::min(tableCount(page), kMaxSectionEntries);
        for (int e = 0; e < entries; ++e) {
            std::uint8_t* field = page + kTableEntriesStart +
                                  static_cast<std::size_t>(e) * kSectionEntrySize +
                                  kSectionPropertiesField;
            std::int64_t offset = readLong(field);
            if (offset >= formattingStart && offset < formattingEnd) {
                writeLong(field, offset + pageOffset(shift));
            }
        }
    }

    writeLong(header_.data() + kTextEndField, textEnd_);
    for (std::size_t field : kFirstPageFields) {
        writeWord(header_.data() + field, readWord(header_.data() + field) + shift);
    }
    writeWord(header_.data() + kPageCountField, readWord(header_.data() + kPageCountField) + shift);
    firstCharacterPropertyPage_ = static_cast<std::uint16_t>(firstPage);
    return true;
}

}  // namespace qv
