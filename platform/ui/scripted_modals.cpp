/*
 * Implements a scripted seam for tests whose lifetime bounds the script: the constructor installs
 * it and the destructor restores the previous seam. Scripting calls append steps to one deque.
 * Each seam call takes the earliest step of its own kind, so questions, file dialogs and dialogs
 * keep their order only within each kind. Every interaction is appended to the log. A missing step
 * or a dialog left open adds a text to the problems list, and problems() also reports steps never
 * taken. runDialog really creates and shows the dialog, lets its step act on it, then closes and
 * destroys it.
 */
#include "scripted_modals.h"

#include <QApplication>
#include <algorithm>

#include "dialog_driver.h"
#include "dialog_impl.h"

namespace qv::ui::testing {

namespace {
// The bound passed when each control's text is read for the log.
constexpr int kRecordedTextSize = 4096;

// Used in problem texts. The Message kind is called "question" because only YES/NO messages ever
// look for a step. The return after the switch covers values outside the enum.
const char* kindName(Interaction::Kind kind) {
    switch (kind) {
        case Interaction::Kind::Message:
            return "question";
        case Interaction::Kind::FileDialog:
            return "file dialog";
        case Interaction::Kind::Dialog:
            return "modal dialog";
    }
    return "interaction";
}
Interaction recorded(Interaction::Kind kind, const std::string& caption) {
    Interaction interaction;
    interaction.kind = kind;
    interaction.caption = caption;
    return interaction;
}
}  // namespace

// The previous seam is captured in the member initialiser, so the destructor can restore it even
// when it is itself a scripted seam.
ScriptedModals::ScriptedModals() : previous_(installModalSeam(this)) {}

ScriptedModals::~ScriptedModals() {
    installModalSeam(previous_);
}

// The value is not checked; the next question returns it exactly as given.
void ScriptedModals::answer(int answer) {
    steps_.push_back(Step{Interaction::Kind::Message, answer, std::nullopt, {}});
}

void ScriptedModals::chooseFile(std::string path) {
    steps_.push_back(Step{Interaction::Kind::FileDialog, 0, std::move(path), {}});
}

// A step without a file is read by getOpenFileName as a cancel, and it is not a problem.
void ScriptedModals::cancelFileDialog() {
    steps_.push_back(Step{Interaction::Kind::FileDialog, 0, std::nullopt, {}});
}

void ScriptedModals::inNextDialog(DialogStep step) {
    steps_.push_back(Step{Interaction::Kind::Dialog, 0, std::nullopt, std::move(step)});
}

void ScriptedModals::pressInNextDialog(int buttonId) {
    inNextDialog([buttonId](Dialog& dialog) { click(dialog, buttonId); });
}

void ScriptedModals::typeInNextDialog(int editId, std::string text, int buttonId) {
    // The text is copied into the lambda because the step runs later, after this call has
    // returned.
    inNextDialog([editId, text, buttonId](Dialog& dialog) {
        typeText(dialog, editId, text);
        click(dialog, buttonId);
    });
}

// A copy in log order; file dialogs appear only in log().
std::vector<Interaction> ScriptedModals::messages() const {
    std::vector<Interaction> found;
    for (const Interaction& interaction : log_) {
        if (interaction.kind == Interaction::Kind::Message) {
            found.push_back(interaction);
        }
    }
    return found;
}

std::vector<Interaction> ScriptedModals::dialogs() const {
    std::vector<Interaction> found;
    for (const Interaction& interaction : log_) {
        if (interaction.kind == Interaction::Kind::Dialog) {
            found.push_back(interaction);
        }
    }
    return found;
}

// Built on each call, so leftover steps are reported as of that moment. For example, one answer()
// that was never used adds "unused step for a question".
std::vector<std::string> ScriptedModals::problems() const {
    std::vector<std::string> all = problems_;
    for (const Step& step : steps_) {
        all.push_back(std::string("unused step for a ") + kindName(step.kind));
    }
    return all;
}

// Takes the first step of the given kind, not the first step overall. With steps [Dialog,
// Message], a question takes the Message and the Dialog stays first. Erasing from the middle of
// the deque keeps the order of the rest.
std::optional<ScriptedModals::Step> ScriptedModals::takeStep(Interaction::Kind kind,
                                                             const std::string& what) {
    const auto found = std::find_if(steps_.begin(), steps_.end(),
                                    [kind](const Step& step) { return step.kind == kind; });
    if (found == steps_.end()) {
        problems_.push_back(std::string("no script for the ") + kindName(kind) + ": " + what);
        return std::nullopt;
    }
    Step step = std::move(*found);
    steps_.erase(found);
    return step;
}

// Only YES/NO boxes consume a step; all others are logged as IDOK without touching the script. A
// question that finds no step is answered IDNO and adds a problem.
int ScriptedModals::messageBox(Dialog*, const MessageBoxRequest& request) {
    Interaction shown = recorded(Interaction::Kind::Message, request.caption);
    shown.text = request.text;
    shown.style = request.style;
    if ((request.style & MB_TYPEMASK) != MB_YESNO) {
        shown.result = IDOK;
    } else {
        const std::optional<Step> step = takeStep(Interaction::Kind::Message, request.text);
        shown.result = step ? step->answer : IDNO;
    }
    log_.push_back(shown);
    return shown.result;
}

// No step at all and a step without a file both return false, but only the first is recorded as a
// problem. fileRequest is logged as the request arrived, before file is overwritten.
bool ScriptedModals::getOpenFileName(Dialog*, OpenFileName& request) {
    Interaction shown = recorded(Interaction::Kind::FileDialog, request.title);
    shown.fileRequest = request;
    const std::optional<Step> step = takeStep(Interaction::Kind::FileDialog, request.title);
    const bool chosen = step && step->file.has_value();
    if (chosen) {
        request.file = *step->file;
    }
    shown.result = chosen ? IDOK : IDCANCEL;
    log_.push_back(shown);
    return chosen;
}

// When create fails, nothing is logged, no step is taken and -1 is returned, as the seam's
// contract says.
int ScriptedModals::runDialog(Dialog& dialog) {
    if (!dialog.create()) {
        return -1;
    }
    DialogImpl& impl = dialog.impl();
    impl.widget->show();
    // Pending events are handled once before the control texts are recorded and the step runs.
    QApplication::processEvents();
    Interaction shown = recorded(Interaction::Kind::Dialog, dialog.caption());
    shown.templateId = dialog.templateId();
    for (const auto& [id, widget] : impl.controls) {
        shown.controlTexts[id] = dialog.controlText(id, kRecordedTextSize);
    }
    // The dialog's place in the log is taken before its step, so that what the step causes
    // comes after it.
    const std::size_t slot = log_.size();
    log_.push_back(shown);
    const std::optional<Step> step =
        takeStep(Interaction::Kind::Dialog, "template " + std::to_string(dialog.templateId()));
    if (step && step->dialogStep) {
        step->dialogStep(dialog);
    }
    // When no step ended the dialog, it is closed as cancelled. With no step at all, only
    // takeStep's problem is recorded.
    if (!impl.ended) {
        if (step) {
            problems_.push_back("the dialog of template " + std::to_string(dialog.templateId()) +
                                " stayed open after its step");
        }
        dialog.closeWindow(IDCANCEL);
    }
    impl.destroyWindow();
    // The slot is written by index because the step may have logged nested interactions, and that
    // push_back can reallocate log_.
    log_[slot].result = impl.result;
    return impl.result;
}

}  // namespace qv::ui::testing
