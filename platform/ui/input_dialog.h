// The one-line input dialog: a prompt, an edit and OK/Cancel, built from the input template of
// the program's resources. OK hands the typed text back.
#pragma once

#include <string>

#include "controls.h"
#include "dialog.h"
#include "resource_types.h"

namespace qv::ui {

class InputDialog : public Dialog {
  public:
    // `bufferSize` bounds the text: the user can type bufferSize - 1 characters. `text` is shown
    // at the start and, after OK, holds what was typed.
    InputDialog(Dialog* parent, std::string caption, std::string prompt, std::string& text,
                int bufferSize);

  protected:
    void setupWindow() override;

  private:
    std::string caption_;
    std::string prompt_;
    std::string& text_;
    Static promptText_;
    Edit input_;
};

}  // namespace qv::ui
