// The system clipboard's plain text. Text travels as the bytes of its UTF-8 form, the form text
// files take on this system, so a text read and put back unchanged keeps every character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::ui {

// Whether the clipboard holds plain text.
bool clipboardHasText();
// The clipboard's plain text, or nothing when it holds none.
std::optional<std::string> clipboardText();
// Makes `text` the clipboard's only contents. False when there is no clipboard to write to.
bool setClipboardText(std::string_view text);

}  // namespace qv::ui
