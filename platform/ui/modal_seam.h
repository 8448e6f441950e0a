// The one seam through which every modal interaction passes: message boxes and questions, the
// file-open dialog, and running a modal dialog (the input dialog included). The installed seam
// shows the toolkit's dialogs; a test installs a scripted one instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv::ui {

class Dialog;

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned style;  // MB_* button set and icon
};

struct FileFilter {
    std::string description;
    std::string pattern;
};

// The settings and the result of the file-open dialog.
struct OpenFileName {
    std::vector<FileFilter> filters;
    // The filter shown first, counted from 1.
    int filterIndex = 1;
    // The chosen file; what it holds on entry is proposed.
    std::string file;
    // Empty: the current directory.
    std::string initialDir;
    std::string title;
    std::uint32_t flags = 0;
    std::string defaultExtension;
};

class ModalSeam {
  public:
    virtual ~ModalSeam() = default;
    // The answer: IDOK, IDYES or IDNO.
    virtual int messageBox(Dialog* owner, const MessageBoxRequest& request) = 0;
    // True when a file was chosen; its name is then in `request.file`.
    virtual bool getOpenFileName(Dialog* owner, OpenFileName& request) = 0;
    // Runs `dialog` modally and returns its result, or -1 when it could not be made.
    virtual int runDialog(Dialog& dialog) = 0;
};

// The seam in use: the toolkit's dialogs unless another has been installed.
ModalSeam& modalSeam();
// Installs `seam` (null: back to the toolkit's) and returns the one it replaces.
ModalSeam* installModalSeam(ModalSeam* seam);

// Shows a message box through the seam.
int messageBox(Dialog* owner, const std::string& text, const std::string& caption, unsigned style);
// Shows the file-open dialog through the seam.
bool getOpenFileName(Dialog* owner, OpenFileName& request);

}  // namespace qv::ui
