// A modal seam for tests: every modal interaction follows a script written beforehand and is
// written down, in the order it happened, as it happens. Messages with an OK button need no
// script; a question, the file dialog and a modal dialog each take the oldest step written for
// their kind. An interaction that finds no step is recorded as a problem and answered safely
// (No, cancel, the dialog closed as cancelled).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialog.h"
#include "modal_seam.h"

namespace qv::ui::testing {

// One modal interaction as it happened.
struct Interaction {
    enum class Kind { Message, FileDialog, Dialog };
    Kind kind = Kind::Message;
    std::string caption;
    // A message's text.
    std::string text;
    // A message's style.
    unsigned style = 0;
    // A dialog's template and the texts of its controls by id when it was shown; the file
    // dialog's settings.
    int templateId = 0;
    std::map<int, std::string> controlTexts;
    OpenFileName fileRequest;
    // The answer or result given back.
    int result = 0;
};

class ScriptedModals final : public ModalSeam {
  public:
    using DialogStep = std::function<void(Dialog&)>;

    // Installs itself as the seam; the destructor puts the previous one back.
    ScriptedModals();
    ~ScriptedModals() override;
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;

    // The next question is answered `answer` (IDYES or IDNO).
    void answer(int answer);
    // The next file dialog returns `path`; cancelFileDialog makes it return nothing.
    void chooseFile(std::string path);
    void cancelFileDialog();
    // `step` runs inside the next modal dialog, which is open and set up; it presses buttons,
    // types and reads. A dialog still open afterwards is a problem.
    void inNextDialog(DialogStep step);
    // Presses `buttonId` inside the next modal dialog.
    void pressInNextDialog(int buttonId);
    // Types `text` into `editId` of the next modal dialog, then presses `buttonId`.
    void typeInNextDialog(int editId, std::string text, int buttonId);

    const std::vector<Interaction>& log() const { return log_; }
    std::vector<Interaction> messages() const;
    std::vector<Interaction> dialogs() const;
    // Interactions without a fitting step, and steps left unused.
    std::vector<std::string> problems() const;
    void clearLog() { log_.clear(); }

    int messageBox(Dialog* owner, const MessageBoxRequest& request) override;
    bool getOpenFileName(Dialog* owner, OpenFileName& request) override;
    int runDialog(Dialog& dialog) override;

  private:
    struct Step {
        Interaction::Kind kind;
        int answer = 0;
        std::optional<std::string> file;
        DialogStep dialogStep;
    };
    std::optional<Step> takeStep(Interaction::Kind kind, const std::string& what);

    ModalSeam* previous_;
    std::deque<Step> steps_;
    std::vector<Interaction> log_;
    std::vector<std::string> problems_;
};

}  // namespace qv::ui::testing
