// The system clipboard's plain text as the documents see it. The windowing layer supplies the
// real clipboard; tests supply one of their own, so the clipboard document builds and is tested
// without the toolkit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Whether the clipboard holds text; nothing is read.
    virtual bool hasText() const = 0;
    // The clipboard's text, or nothing when it holds none.
    virtual std::optional<std::string> text() const = 0;
    // Replaces the clipboard's contents by `text`; false when the clipboard refused it.
    virtual bool setText(std::string_view text) = 0;
};

}  // namespace qv
