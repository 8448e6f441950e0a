// The main dialog's window: its controls, colours, menu and menu greying, dropped files, set-up
// and shut-down. Answers to errors are in error_responses.cpp, the check commands in
// check_commands.cpp.
#include "mainwin.h"

#include "about_dialog.h"
#include "app_name.h"
#include "help_file.h"
#include "help_viewer.h"
#include "lexicon_editor.h"
#include "modal_seam.h"
#include "precondition.h"
#include "preferences_dialog.h"
#include "resources.h"

namespace qv {

namespace {
// QV_VERSION writes the engine's version alone into a buffer of this size.
constexpr std::int16_t kEngineVersionBuffer = 20;
}  // namespace

// Members are built in declaration order, so checker_ comes last and takes the preferences and the
// three word lists from the context, which must already hold them. The nine buttons sit in one
// array that disableButtons, enableButtons and button(id) walk.
MainDialog::MainDialog(AppContext& context)
    : Dialog(nullptr, res::kMainDialogId),
      context_(context),
      contextEdit_(*this, res::kContextEdit, kContextLength),
      misspelledText_(*this, res::kMisspelledText, kWordLength),
      correctionEdit_(*this, res::kCorrectionEdit, kWordLength),
      suggestionList_(*this, res::kSuggestionList),
      wordCountText_(*this, res::kWordCountText, kWordCountLength),
      percentText_(*this, res::kPercentText, kPercentLength),
      buttons_{ui::Button{*this, res::kStopButton},       ui::Button{*this, res::kIgnoreButton},
               ui::Button{*this, res::kIgnoreAllButton},  ui::Button{*this, res::kReplaceButton},
               ui::Button{*this, res::kReplaceAllButton}, ui::Button{*this, res::kUndoButton},
               ui::Button{*this, res::kAddToLexButton},   ui::Button{*this, res::kRecheckButton},
               ui::Button{*this, res::kSuggestButton}},
      backgroundBrush_(kFaceColor),
      checker_(*context.preferences, *context.userLexicon, *context.supplementalLexicon,
               *context.exclusionLexicon) {
    // The dialog keyboard interface in this modeless window: Tab, mnemonics, Enter for the
    // default button "&Ignore".
    enableKeyboardHandler();

    onButton(res::kAddToLexButton, [this] { addToLexicon(); });
    onButton(res::kRecheckButton, [this] { recheck(); });
    onButton(res::kSuggestButton, [this] { suggest(); });
    onButton(res::kIgnoreButton, [this] { ignore(); });
    onButton(res::kIgnoreAllButton, [this] { ignoreAll(); });
    onButton(res::kReplaceButton, [this] { replace(); });
    onButton(res::kReplaceAllButton, [this] { replaceAll(); });
    onButton(res::kUndoButton, [this] { undoLast(); });
    onButton(res::kStopButton, [this] { stopChecking(); });
    onNotify(res::kSuggestionList, ui::LBN_SELCHANGE, [this] { suggestionChosen(); });

    // The File pop-up's Check item runs the same command as Check File in the Check pop-up, so
    // both end in checkFile.
    onCommand(res::kCmFileCheck, [this] { dispatchCommand(res::kCmCheckFile); });
    onCommand(res::kCmExit, [this] { closeWindow(); });
    onCommand(res::kCmCheckFile, [this] { checkFile(); });
    onCommand(res::kCmCheckClipboard, [this] { checkClipboard(); });
    onCommand(res::kCmCheckWord, [this] { checkWord(); });
    onCommand(res::kCmAbout, [this] { about(); });
    // Each lexicon item opens the editor on the same list object the checker was built from.
    onCommand(res::kCmUserLexicon, [this] { editLexicon("User Lexicon", *context_.userLexicon); });
    onCommand(res::kCmSupplementalLexicon,
              [this] { editLexicon("Supplemental Lexicon", *context_.supplementalLexicon); });
    onCommand(res::kCmExclusionLexicon,
              [this] { editLexicon("Exclusion Lexicon", *context_.exclusionLexicon); });
    // The help file is looked up on every request, so a file that appears after start-up is still
    // found.
    onCommand(res::kCmHelpIndex,
              [this] { ui::showHelp(this, findHelpFile(), ui::HelpCommand::Index); });
    onCommand(res::kCmHelpSearch,
              [this] { ui::showHelp(this, findHelpFile(), ui::HelpCommand::PartialKey); });
    onCommand(res::kCmPreferences, [this] {
        PreferencesDialog dialog(this, *context_.preferences);
        dialog.execute();
    });
}

// A run still in progress is abandoned: its document is closed without being saved.
MainDialog::~MainDialog() = default;

void MainDialog::shutDownWindow() {
    // Undoes setupWindow's dragAcceptFiles(true) before the base class destroys the window.
    dragAcceptFiles(false);
    // The help window belongs to the program and goes with its main window.
    ui::closeHelp();
    Dialog::shutDownWindow();
}

std::string MainDialog::getClassName() const {
    return res::kMainClassName;
}

void MainDialog::getWindowClass(ui::WindowClass& windowClass) const {
    windowClass.icon = &res::applicationIcon();
}

void MainDialog::setupWindow() {
    // A nonzero engine status means the main lexicon is not ready; the window reports it and
    // closes at once, before drops or buttons are enabled.
    if (context_.engineStatus() != 0) {
        message("Error initializing the DLL", ui::MB_ICONSTOP);
        closeWindow();
        return;
    }
    dragAcceptFiles(true);
    setCaption(appName);
    // An empty initialiser sets an empty text, which blanks the counts.
    wordCountText_.setText({});
    percentText_.setText({});
    clearErrorFields();
    disableButtons();
}

// Buttons and labels get the grey brush with black text; the dialog's own background gets the same
// brush and keeps its text colour.
std::optional<ui::ControlColors> MainDialog::ctlColor(ui::CtlColor kind) {
    switch (kind) {
        case ui::CtlColor::Button:
        case ui::CtlColor::Static:
            return ui::ControlColors{backgroundBrush_, kTextColor};
        case ui::CtlColor::Dialog:
            return ui::ControlColors{backgroundBrush_, std::nullopt};
        default:
            // Edits, the list, scroll bars and message boxes keep the system's colours.
            return std::nullopt;
    }
}

// Greys the check commands while a run is on. Position 0 is the File pop-up and position 1 the
// Check pop-up; the system menu and any other pop-up are left as they are.
void MainDialog::initMenuPopup(int position, bool isSystemMenu) {
    if (isSystemMenu) {
        return;
    }
    const bool idle = checking_ == 0;
    if (position == res::kFilePopup) {
        enableMenuItem(res::kCmFileCheck, idle);
    } else if (position == res::kCheckPopup) {
        enableMenuItem(res::kCmCheckFile, idle);
        enableMenuItem(res::kCmCheckClipboard, idle);
        enableMenuItem(res::kCmCheckWord, idle);
    }
}

void MainDialog::dropFiles(const std::vector<std::string>& paths) {
    // Only the first file of a drop is checked. A drop during a run is ignored, as the Check
    // commands are then greyed: one document at a time.
    if (paths.empty() || checking_ != 0) {
        return;
    }
    showNormal();
    // openFile checks doc_ again and may ask about an unknown file type before the run starts.
    openFile(BoundedString(paths.front().c_str()));
}

void MainDialog::disableButtons() {
    for (ui::Button& button : buttons_) {
        button.enable(false);
    }
}

// All nine buttons are enabled, then Undo is left on only when the checker can undo, and Suggest
// only while a wider search remains.
void MainDialog::enableButtons() {
    for (ui::Button& button : buttons_) {
        button.enable(true);
    }
    button(res::kUndoButton).enable(checker_.canUndo());
    button(res::kSuggestButton).enable(checker_.suggestLevel() != kWidestSuggestLevel);
}

// Searches the nine buttons in turn; an id that names none of them is reported through
// preconditionFailed.
ui::Button& MainDialog::button(int id) {
    for (ui::Button& candidate : buttons_) {
        if (candidate.id() == id) {
            return candidate;
        }
    }
    preconditionFailed("id names a push button of the main dialog",
                       std::source_location::current());
}

void MainDialog::clearErrorFields() {
    contextEdit_.clear();
    misspelledText_.setText({});
    correctionEdit_.clear();
    suggestionList_.clearList();
}

// Calls must pair: true saves the cursor that was showing and false restores it. Two calls with
// true in a row would save the wait cursor itself and leave it showing.
void MainDialog::setWaitCursor(bool on) {
    if (on) {
        savedCursor_ = ui::setCursor(ui::Cursor::Wait);
    } else {
        ui::setCursor(savedCursor_);
    }
}

void MainDialog::about() {
    // Zeroed, so the buffer holds a terminated string before QV_VERSION writes into it.
    char engineVersion[kEngineVersionBuffer] = {};
    QV_VERSION(engineVersion, kEngineVersionBuffer);
    // Both strings are converted to BoundedString for the box, which keeps its own copies.
    AboutDialog dialog(this, appVersion, engineVersion);
    dialog.execute();
}

void MainDialog::editLexicon(const char* title, WordList& wordList) {
    LexiconEditor editor(this, BoundedString(title), wordList);
    editor.execute();
}

// Returns the id of the button the user pressed, such as IDYES, which callers compare to decide
// what to do.
int MainDialog::message(const std::string& text, unsigned style) {
    return ui::messageBox(this, text, appName, style);
}

}  // namespace qv
