/*
 * Fills the input template with the caption, the prompt and the caller's text. On OK, the edit's
 * text is written back through the held reference, then the dialog closes with IDOK, so the
 * caller's string must outlive the dialog.
 */
#include "input_dialog.h"

#include <utility>

namespace qv::ui {

InputDialog::InputDialog(Dialog* parent, std::string caption, std::string prompt, std::string& text,
                         int bufferSize)
    : Dialog(parent, kInputTemplateId),
      caption_(std::move(caption)),
      prompt_(std::move(prompt)),
      text_(text),
      promptText_(*this, kInputPromptId, bufferSize),
      input_(*this, kInputEditId, bufferSize) {
    onButton(IDOK, [this] {
        text_ = input_.getText(input_.textLength());
        closeWindow(IDOK);
    });
}

void InputDialog::setupWindow() {
    setCaption(caption_);
    promptText_.setText(prompt_);
    input_.setText(text_.substr(0, static_cast<std::size_t>(input_.textLength() - 1)));
    input_.setFocus();
}

}  // namespace qv::ui
