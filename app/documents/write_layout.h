// The parts of a Write file that checking and saving need: the header page and the seven groups
// of formatting pages that follow the text. The text itself is never held here. The layout finds
// and moves the text positions kept in these pages when corrections change the text's length;
// it interprets no character or paragraph properties, fonts or pictures.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "document.h"

namespace qv {

// A Write file is a sequence of pages of this size; page n starts at byte n * kWritePageSize.
inline constexpr std::int32_t kWritePageSize = 128;
// Page 0 is the header; the text starts right after it.
inline constexpr std::int32_t kWriteTextStart = kWritePageSize;

// One group of formatting pages in one buffer.
class PageGroup {
  public:
    // One buffer stays below 64 KB, so a group holds at most 511 pages.
    static constexpr std::int32_t kMaxSize = 65535;

    // A zeroed buffer of `size` bytes (a multiple of the page size); false when memory runs out.
    bool allocate(std::uint16_t size);
    // A copy of `other`'s bytes; false when memory runs out.
    bool copyFrom(const PageGroup& other);

    std::uint16_t size() const { return size_; }
    int pageCount() const { return size_ / kWritePageSize; }
    std::uint8_t* bytes() { return bytes_.get(); }
    const std::uint8_t* bytes() const { return bytes_.get(); }
    std::uint8_t* page(int n) { return bytes_.get() + n * kWritePageSize; }
    const std::uint8_t* page(int n) const { return bytes_.get() + n * kWritePageSize; }

  private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::uint16_t size_ = 0;
};

class WriteLayout {
  public:
    // The groups in the order they follow the text; each runs from its first page up to the
    // next one's first page.
    enum Group : int {
        CharacterProperties,
        ParagraphProperties,
        FootnoteTable,
        SectionProperties,
        SectionTable,
        PageTable,
        FontNameTable,
    };
    static constexpr int kGroupCount = 7;
    using Header = std::array<std::uint8_t, kWritePageSize>;

    // Takes page 0 as read from a file of `fileSize` bytes. UnknownFormat when the text end lies
    // before the start of the text or past the end of the file, or when the text takes more pages
    // than a page number can count.
    DocumentStatus takeHeader(const Header& header, std::int64_t fileSize);

    // File offset of the byte after the last text byte.
    std::int64_t textEnd() const { return textEnd_; }
    std::int64_t textLength() const { return textEnd_ - kWriteTextStart; }
    // The first page after the text, where the character property pages start.
    std::uint16_t firstCharacterPropertyPage() const { return firstCharacterPropertyPage_; }

    // Where a group lies in the file. TooLarge when it would not fit in one buffer, or when its
    // last page comes before its first (the groups would overlap); Ok otherwise.
    DocumentStatus groupExtent(int group, std::int64_t& offset, std::uint16_t& size) const;
    PageGroup& group(int group) { return groups_[static_cast<std::size_t>(group)]; }
    const PageGroup& group(int group) const { return groups_[static_cast<std::size_t>(group)]; }
    // Whether every count kept in the group's pages (run records, table entries) fits in its
    // page; a group that keeps no counts always passes.
    bool countsFit(int group) const;

    // Makes this layout a copy of `other`; false when memory runs out.
    bool copyFrom(const WriteLayout& other);
    // The characters [position, position + length) of the text being written have become
    // `newLength` characters: every text position in the formatting pages from the end of the
    // replaced characters on moves by the change of length, and so does the text end. Positions
    // inside the replaced characters stay, but never past the end of the new characters, so
    // that the positions keep their order when the text shrinks.
    void moveTextPositions(std::int64_t position, std::int64_t length, std::int64_t newLength);
    // After the last correction: writes the text end into the header and moves the header's
    // first pages and page count, and the section property offsets of the section table, by the
    // change in the number of text pages. False, and nothing changed, when the moved pages could
    // not be numbered.
    bool finishMoving();
    const Header& header() const { return header_; }

  private:
    Header header_{};
    std::array<PageGroup, kGroupCount> groups_;
    // Kept wider than the header's field while corrections move it.
    std::int64_t textEnd_ = kWriteTextStart;
    std::uint16_t firstCharacterPropertyPage_ = 1;
};

}  // namespace qv
