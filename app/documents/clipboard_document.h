// The text on the clipboard, checked like a file. The text is copied when the document is made;
// the run reads and corrects that copy, and save puts the corrected copy back on the clipboard
// in place of whatever is there by then. With nothing corrected the clipboard is not touched.
#pragma once

#include <cstdint>
#include <memory>

#include "clipboard.h"
#include "document.h"

namespace qv {

class ClipboardDocument final : public Document {
  public:
    // The name the run shows for the clipboard.
    static constexpr char kTitle[] = "Clipboard";

    // Copies the clipboard's text, up to its first NUL, whole: status NotFound when the clipboard
    // holds no text, TooLarge when its positions would not fit in 32 bits, OutOfMemory when the
    // copy cannot be allocated. `clipboard` must outlive the document.
    explicit ClipboardDocument(Clipboard& clipboard);

    // Passes over separators and reads at most 64 token characters. The character that ends a
    // token is not consumed, so a longer run goes on as the next token.
    bool readToken(BoundedString& token, std::int32_t& position) override;
    // Puts the corrected text on the clipboard: 0 on success (and at once, touching nothing, when
    // nothing was corrected), 1 when the corrected text cannot be allocated or the clipboard
    // refuses it; the clipboard then keeps what it held.
    std::int16_t save() override;
    std::int32_t size() const override { return length_; }
    void seek(std::int32_t offset) override { position_ = offset; }

  private:
    Clipboard& clipboard_;
    std::unique_ptr<char[]> text_;
    std::int32_t length_ = 0;
};

}  // namespace qv
