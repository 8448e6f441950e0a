// A plain-text file checked token by token. The text is read straight from the open file as the
// checker advances; the read position is a byte offset, which is also the text offset.
#pragma once

#include "file_document.h"

namespace qv {

class TextDocument final : public FileDocument {
  public:
    // Opens the file; see FileDocument for the statuses.
    TextDocument(const BoundedString& path, const Preferences& preferences,
                 FileSystem& fileSystem = systemFileSystem());

    // Every byte consumed moves the read position by one, and reaching the end of the file
    // counts as one byte more. The byte that ends a token is consumed; a run longer than a token
    // loses its next character, which is consumed without being returned. Bytes that are not
    // token characters (white space, CR, LF, NUL, other control and non-ASCII bytes) only
    // separate tokens. A file that can no longer be read ends the text.
    bool readToken(BoundedString& token, std::int32_t& position) override;
    std::int16_t save() override;
    void seek(std::int32_t offset) override;

  private:
    FileReader reader_;
};

}  // namespace qv
