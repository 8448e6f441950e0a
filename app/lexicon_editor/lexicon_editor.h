// The lexicon editor: a modal dialog in which the user lists, adds, deletes, merges, empties,
// opens and saves the words of one word-list lexicon. The words live only in the WordList, which
// the dialog changes in place; whenever the list is modified, leaving it (New, Open, Close) first
// asks whether to save.
#pragma once

#include <string>

#include "bounded_string.h"
#include "controls.h"
#include "dialog.h"
#include "word_list.h"

namespace qv {

class LexiconEditor : public ui::Dialog {
  public:
    // `title` is the caption of the dialog, its input box and its messages. `wordList` is the
    // application's and outlives the dialog.
    LexiconEditor(ui::Dialog* parent, const BoundedString& title, WordList& wordList);

  protected:
    // Shows the words.
    void setupWindow() override;

  private:
    void add();
    void deleteSelected();
    void merge();
    void newList();
    void open();
    void saveIfModified();
    // Closes the dialog when canClose allows it: the Close button, Escape and the window's Close.
    void closeRequested();
    // True when the list may be left: it is unmodified, the user declines to save it, or it was
    // saved.
    bool canClose();

    // Asks to save a modified list: false when the user said Yes and the save failed.
    bool offerToSave();
    // Saves to the list's file, asking for one when it has none; false (after the message) when
    // the save failed.
    bool save();
    void refill();
    int warn(const std::string& text);

    WordList& wordList_;
    ui::Button addButton_;
    ui::Button deleteButton_;
    ui::Button mergeButton_;
    ui::Button newButton_;
    ui::Button saveButton_;
    ui::Button openButton_;
    ui::Button closeButton_;
    ui::ListBox words_;
    BoundedString title_;
};

}  // namespace qv
