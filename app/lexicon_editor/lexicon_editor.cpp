#include "lexicon_editor.h"

#include <algorithm>

#include "input_dialog.h"
#include "modal_seam.h"
#include "quorvlib.h"
#include "resource_ids.h"

namespace qv {

namespace {

// A word typed or selected: at most 25 characters and its NUL, as in the lexicon's cells.
constexpr int kWordBuffer = QV_WORD_SIZE;
constexpr char kSaveQuestion[] = "Do you want to save this lexicon first?";

bool isLetterOrApostrophe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'';
}

// The file dialog of Merge, Open and Save. Saving may name a file that does not exist yet, so a
// new lexicon can be given a file of its own.
ui::OpenFileName lexiconFileRequest(const char* title, bool mustExist) {
    ui::OpenFileName request;
    request.filters = {{"Text Files (*.TXT)", "*.txt"}, {"All Files (*.*)", "*.*"}};
    request.filterIndex = 1;
    request.title = title;
    request.flags = ui::OFN_HIDEREADONLY | ui::OFN_PATHMUSTEXIST;
    if (mustExist) {
        request.flags |= ui::OFN_FILEMUSTEXIST;
    }
    request.defaultExtension = "*";
    return request;
}

}  // namespace

LexiconEditor::LexiconEditor(ui::Dialog* parent, const BoundedString& title, WordList& wordList)
    : Dialog(parent, res::kLexiconEditorId),
      wordList_(wordList),
      addButton_(*this, res::kLexAddButton),
      deleteButton_(*this, res::kLexDeleteButton),
      mergeButton_(*this, res::kLexMergeButton),
      newButton_(*this, res::kLexNewButton),
      saveButton_(*this, res::kLexSaveButton),
      openButton_(*this, res::kLexOpenButton),
      closeButton_(*this, res::kLexCloseButton),
      words_(*this, res::kLexWordList),
      title_(title) {
    onButton(res::kLexAddButton, [this] { add(); });
    onButton(res::kLexDeleteButton, [this] { deleteSelected(); });
    onButton(res::kLexMergeButton, [this] { merge(); });
    onButton(res::kLexNewButton, [this] { newList(); });
    onButton(res::kLexSaveButton, [this] { saveIfModified(); });
    onButton(res::kLexOpenButton, [this] { open(); });
    onButton(res::kLexCloseButton, [this] { closeRequested(); });
    // Escape and the window's Close ask about unsaved words as the Close button does.
    onButton(ui::IDCANCEL, [this] { closeRequested(); });
}

void LexiconEditor::setupWindow() {
    setCaption(title_.chars());
    refill();
}

void LexiconEditor::refill() {
    words_.clearList();
    for (std::uint16_t index = 0; index < wordList_.count(); ++index) {
        words_.addString(wordList_.wordAt(index));
    }
}

int LexiconEditor::warn(const std::string& text) {
    return ui::messageBox(this, text, title_.chars(), ui::MB_ICONEXCLAMATION);
}

void LexiconEditor::add() {
    std::string typed;
    ui::InputDialog dialog(this, title_.chars(), "Enter a word to add:", typed, kWordBuffer);
    if (dialog.execute() != ui::IDOK) {
        return;
    }
    if (!std::all_of(typed.begin(), typed.end(), isLetterOrApostrophe)) {
        warn("Word must contain only alphabetics and apostrophes.");
        return;
    }
    if (wordList_.addWord(BoundedString(typed.c_str())) != 0) {
        warn("Duplicate word or out of memory.");
        return;
    }
    refill();
}

void LexiconEditor::deleteSelected() {
    if (words_.getSelIndex() == ui::ListBox::kNoSelection) {
        return;
    }
    const std::string word = words_.getSelString(kWordBuffer);
    if (wordList_.deleteWord(BoundedString(word.c_str())) != 0) {
        ui::messageBox(this, "Error deleting word from lexicon.", "Can't happen",
                       ui::MB_ICONEXCLAMATION);
        return;
    }
    refill();
}

void LexiconEditor::merge() {
    ui::OpenFileName request = lexiconFileRequest("Open Lexicon", true);
    if (!ui::getOpenFileName(this, request)) {
        return;
    }
    // The words are added to those held; the list keeps its own file.
    if (wordList_.load(BoundedString(request.file.c_str())) != 0) {
        warn("Error merging lexicon.");
        return;
    }
    refill();
}

void LexiconEditor::newList() {
    if (!offerToSave()) {
        return;
    }
    // The list stays marked as modified when it was: emptied words are unsaved words.
    wordList_.clear();
    wordList_.setFileName(BoundedString());
    refill();
}

void LexiconEditor::open() {
    if (!offerToSave()) {
        return;
    }
    ui::OpenFileName request = lexiconFileRequest("Open Lexicon", true);
    if (!ui::getOpenFileName(this, request)) {
        return;
    }
    // The list keeps its own file name: a later save writes there, not to the file opened.
    wordList_.clear();
    if (wordList_.load(BoundedString(request.file.c_str())) != 0) {
        warn("Error opening the lexicon.");
    }
    refill();
}

void LexiconEditor::saveIfModified() {
    if (wordList_.modified()) {
        save();
    }
}

bool LexiconEditor::offerToSave() {
    if (!wordList_.modified()) {
        return true;
    }
    if (ui::messageBox(this, kSaveQuestion, title_.chars(), ui::MB_ICONQUESTION | ui::MB_YESNO) !=
        ui::IDYES) {
        return true;
    }
    return save();
}

bool LexiconEditor::save() {
    if (wordList_.getFileName().length() == 0) {
        ui::OpenFileName request = lexiconFileRequest("Save Lexicon", false);
        if (ui::getOpenFileName(this, request)) {
            wordList_.setFileName(BoundedString(request.file.c_str()));
        }
    }
    // A list still without a file cannot be saved: the message below says so.
    if (wordList_.save() != 0) {
        warn("Error saving the lexicon.");
        return false;
    }
    return true;
}

bool LexiconEditor::canClose() {
    return offerToSave();
}

void LexiconEditor::closeRequested() {
    if (canClose()) {
        closeWindow(ui::IDCANCEL);
    }
}

}  // namespace qv
