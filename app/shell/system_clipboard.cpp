/*
 * Adapts the windowing layer's clipboard calls to the Clipboard interface; systemClipboard returns
 * one static instance, built on its first call.
 */
#include "system_clipboard.h"

#include "clipboard_text.h"

namespace qv {

namespace {
class SystemClipboard final : public Clipboard {
  public:
    bool hasText() const override { return ui::clipboardHasText(); }
    std::optional<std::string> text() const override { return ui::clipboardText(); }
    bool setText(std::string_view text) override { return ui::setClipboardText(text); }
};
}  // namespace

Clipboard& systemClipboard() {
    static SystemClipboard clipboard;
    return clipboard;
}

}  // namespace qv
