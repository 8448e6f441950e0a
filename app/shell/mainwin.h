// The main dialog: the program's only main window. It holds the checker and the document being
// checked, shows one error at a time with its sentence, suggestions and progress, and turns every
// button, menu command and dropped file into the work of a run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "app_context.h"
#include "bounded_string.h"
#include "checker.h"
#include "controls.h"
#include "cursor.h"
#include "dialog.h"
#include "document.h"

namespace qv {

class MainDialog : public ui::Dialog {
  public:
    // The light grey of the window's face, its labels and its buttons, whatever the system's
    // colours are.
    static constexpr ui::Rgb kFaceColor{192, 192, 192};
    static constexpr ui::Rgb kTextColor{0, 0, 0};

    // Text lengths of the controls: the edits take one character less from the user.
    static constexpr int kContextLength = 1025;
    static constexpr int kWordLength = 51;
    static constexpr int kWordCountLength = 7;
    static constexpr int kPercentLength = 4;
    // The checker's suggestion level after the widest search (or with alwaysSuggest on): the
    // Suggest button has nothing more to offer.
    static constexpr std::int16_t kWidestSuggestLevel = 4;

    // `context` is the application's and must outlive the window.
    explicit MainDialog(AppContext& context);
    ~MainDialog() override;

    // Stops accepting dropped files, then destroys the window, which ends the program.
    void shutDownWindow() override;

    void disableButtons();
    // Enables the buttons that apply to the error on display.
    void enableButtons();
    void clearErrorFields();
    void setWaitCursor(bool on);
    // Searches on to the next error and shows it, or ends the run.
    void respondToError();
    // Opens the file as a document and starts a run on it.
    void openFile(const BoundedString& path);

    // Fills the suggestion list for `word` and proposes the first suggestion.
    void showSuggestions(const BoundedString& word);
    void showProgress();
    void showContext();
    void reportNoMemory();

    bool checking() const { return checking_ != 0; }
    const Document* document() const { return doc_.get(); }

  protected:
    void setupWindow() override;
    std::string getClassName() const override;
    void getWindowClass(ui::WindowClass& windowClass) const override;
    std::optional<ui::ControlColors> ctlColor(ui::CtlColor kind) override;
    void initMenuPopup(int position, bool isSystemMenu) override;
    void dropFiles(const std::vector<std::string>& paths) override;

  private:
    // The button handlers; "continue" moves the run on after the user's answer.
    void continueRun();
    void addToLexicon();
    void recheck();
    void suggest();
    void ignore();
    void ignoreAll();
    void replace();
    void replaceAll();
    void undoLast();
    void stopChecking();
    void suggestionChosen();

    // The check commands.
    void checkFile();
    void checkClipboard();
    void checkWord();
    void startRun();
    void showStatistics();
    void endRun();
    void about();
    // Runs the lexicon editor on one of the three word lists.
    void editLexicon(const char* title, WordList& wordList);
    // Back to idle after a run: no document, caption and counts reset, buttons off.
    void becomeIdle();

    // One of the nine push buttons, by id.
    ui::Button& button(int id);
    // A message box of the main window, titled with the application's name.
    int message(const std::string& text, unsigned style);
    // The correction box's text; empty refuses Replace and Replace All with a message.
    bool readReplacement(BoundedString& text);

    static constexpr std::size_t kButtonCount = 9;

    AppContext& context_;
    ui::Edit contextEdit_;
    ui::Static misspelledText_;
    ui::Edit correctionEdit_;
    ui::ListBox suggestionList_;
    ui::Static wordCountText_;
    ui::Static percentText_;
    std::array<ui::Button, kButtonCount> buttons_;
    ui::Cursor savedCursor_ = ui::Cursor::Arrow;
    ui::Rgb backgroundBrush_;
    std::unique_ptr<Document> doc_;
    Checker checker_;
    std::int16_t checking_ = 0;
};

}  // namespace qv
