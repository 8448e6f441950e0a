// A Write document checked token by token. The text is read straight from the open file; only
// the header and the formatting pages after the text are held in memory. Saving writes the
// corrected text and moves every text position the formatting pages keep, so that the corrected
// document keeps its formatting.
#pragma once

#include <optional>

#include "file_document.h"
#include "write_layout.h"

namespace qv {

class WriteDocument final : public FileDocument {
  public:
    // Opens the file and reads its header and formatting pages. Besides FileDocument's statuses:
    // UnknownFormat when the header or a group of pages cannot be read in full, when the text
    // end lies before the text or past the end of the file, or when a page counts more run
    // records or table entries than it can hold; TooLarge when a group would exceed one buffer
    // or ends before it starts; OutOfMemory when a group's buffer cannot be allocated.
    WriteDocument(const BoundedString& path, const Preferences& preferences,
                  FileSystem& fileSystem = systemFileSystem());

    // Reads the next token of the text. The read position is the file offset of the next byte;
    // reaching the end of the text adds nothing to it. A CR that ends a token is left for the
    // next call; a CR LF followed by a picture or an embedded object (and such an object at the
    // very start of the text) passes over the whole object at once. An object whose header
    // cannot be read within the text, or whose length reaches backwards or past the end of the
    // text, ends the text there. A file that can no longer be read ends the text as well.
    bool readToken(BoundedString& token, std::int32_t& position) override;

    // Writes the header, the corrected text padded with zeros to a page boundary, and the
    // formatting pages with every text position moved past each correction; the header's text
    // end, first pages and page count follow the change in text pages. Returns 1 without
    // touching any file when the corrected document could not be described (a correction that
    // reaches past the end of the text, more pages than a page number counts), and 1 when the
    // text read back no longer has its length at opening; the rest as FileDocument's save.
    std::int16_t save() override;

    // Length of the text.
    std::int32_t size() const override { return textLength_; }
    std::int32_t tell() const override { return position_ - kWriteTextStart; }
    // Sets the read position to a text offset; an offset outside the text is taken as its
    // nearest end, so that reading never starts in the header or in the formatting pages.
    void seek(std::int32_t offset) override;

  private:
    // How passing over an object at a paragraph start went.
    enum class ObjectPass { NoObject, Passed, EndOfText };

    void open();
    bool readAt(std::int64_t offset, std::uint8_t* bytes, std::size_t count) const;
    ObjectPass passObject();
    bool atTextEnd() const { return position_ >= layout_.textEnd(); }

    // The corrected layout and the length of the corrected text, worked out before any file
    // is touched; false when the corrected document could not be described.
    bool planCorrection(WriteLayout& corrected) const;
    bool writeCorrected(TextSink& sink, const WriteLayout& corrected) const;

    WriteLayout layout_;
    std::int32_t textLength_ = 0;
    // Present once the document has opened; it reads no further than the text end.
    std::optional<FileReader> reader_;
};

}  // namespace qv
