// The main dialog's answers to errors: the loop that drives the checker from stop to stop, what
// the window shows for each stop, the buttons, and the end of a run.
#include <cctype>
#include <cstdio>

#include "app_name.h"
#include "mainwin.h"
#include "modal_seam.h"
#include "resources.h"
#include "statistics_dialog.h"
#include "suggestion_list.h"

namespace qv {

namespace {

// Texts read back from the window, each in a buffer of this size with its NUL.
constexpr int kReplacementBuffer = 51;
// addToLexicon reads the misspelled word through this engine-defined size rather than the 51 used
// by the other fields.
constexpr int kLexiconWordBuffer = QV_WORD_SIZE;
// The mixed-case proposal is made from this many characters of the word.
constexpr int kProposalLength = 50;
// Messages with a word in them; a word is at most a 64-character token, so every one fits.
constexpr std::size_t kMessageBuffer = 128;
// A signed 32-bit count and a percentage, whole.
constexpr std::size_t kFigureBuffer = 12;

// Formats a message with one %s; snprintf cuts a longer result to 127 characters and its NUL
// rather than writing past the buffer.
std::string withWord(const char* format, const char* word) {
    char text[kMessageBuffer];
    std::snprintf(text, sizeof text, format, word);
    return text;
}

// The first kProposalLength characters of the word in lower case, then its first in upper case:
// "tHe" becomes "The".
std::string mixedCaseProposal(const BoundedString& word) {
    // At most kProposalLength characters are copied, so a 60-character word gives a 50-character
    // proposal.
    std::string proposal(word.chars(),
                         static_cast<std::size_t>(std::min(word.length(), kProposalLength)));
    // Only ASCII letters are changed; every other byte passes through as it is.
    for (char& c : proposal) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // An empty word gives an empty proposal, and a first character that is not a letter is left
    // alone: "1ST" becomes "1st".
    if (!proposal.empty() && proposal[0] >= 'a' && proposal[0] <= 'z') {
        proposal[0] = static_cast<char>(proposal[0] - 'a' + 'A');
    }
    return proposal;
}

}  // namespace

// Loops until a stop needs the user. Misspelled and MixedCase return with the buttons on and wait
// for a handler to call continueRun, which comes back here. Done ends the run. Doubled is settled
// with a yes/no box and Paused only refreshes the counts, after which the search goes on.
void MainDialog::respondToError() {
    for (;;) {
        // The wait cursor covers only the search, so the cursor is normal again before any message
        // box below appears.
        setWaitCursor(true);
        const CheckState state = checker_.findNext();
        setWaitCursor(false);
        BoundedString word;
        switch (state) {
            case CheckState::Done:
                endRun();
                return;
            case CheckState::Misspelled:
                checker_.currentWord(word);
                misspelledText_.setText(word.chars());
                // With alwaysSuggest off, the list stays empty until the user presses Suggest.
                if (context_.preferences->alwaysSuggest != 0) {
                    showSuggestions(word);
                }
                showProgress();
                showContext();
                enableButtons();
                return;
            case CheckState::MixedCase:
                checker_.currentWord(word);
                misspelledText_.setText(word.chars());
                correctionEdit_.setText(mixedCaseProposal(word));
                showProgress();
                showContext();
                enableButtons();
                return;
            case CheckState::Doubled:
                showProgress();
                showContext();
                checker_.currentWord(word);
                // Yes replaces the second occurrence with an empty string, which deletes it; after
                // either answer the fields are cleared and the loop searches on.
                if (message(withWord("\"%s\" is doubled. Delete second occurrence?", word.chars()),
                            ui::MB_ICONQUESTION | ui::MB_YESNO) == ui::IDYES) {
                    checker_.replace(BoundedString());
                }
                clearErrorFields();
                break;
            case CheckState::Paused:
                showProgress();
                break;
            default:
                break;
        }
    }
}

// The counts are refreshed before the statistics box opens, so the window shows the final figures.
// The document is saved after the box closes; a failed save is reported, but the run still ends.
void MainDialog::endRun() {
    showProgress();
    showStatistics();
    if (doc_->save() != 0) {
        message("Error saving document.", ui::MB_ICONEXCLAMATION);
    }
    becomeIdle();
}

void MainDialog::becomeIdle() {
    // Destroying the document closes it; setting checking_ to 0 lets initMenuPopup enable the
    // Check commands the next time a pop-up opens.
    doc_.reset();
    disableButtons();
    setCaption(appName);
    wordCountText_.setText({});
    percentText_.setText({});
    checking_ = 0;
}

void MainDialog::showStatistics() {
    BoundedString name;
    doc_->getName(name);
    std::int32_t words = 0;
    std::uint16_t sentences = 0;
    float grade = 0;
    float fog = 0;
    // The four figures come back through out-parameters and go to a modal box; execute returns
    // only when that box is closed.
    checker_.statistics(words, sentences, grade, fog);
    StatisticsDialog dialog(this, name, words, sentences, grade, fog);
    dialog.execute();
}

void MainDialog::showSuggestions(const BoundedString& word) {
    setWaitCursor(true);
    SuggestionList list;
    checker_.suggest(word, list);
    setWaitCursor(false);
    // The previous word's suggestions are removed first, so the list holds only this word's.
    suggestionList_.clearList();
    BoundedString suggestion;
    while (list.next(suggestion)) {
        suggestionList_.addString(suggestion.chars());
    }
    // The first entry is selected and copied into the correction box; an empty read-back leaves
    // the correction box as it was.
    suggestionList_.setSelIndex(0);
    const std::string first = suggestionList_.getSelString(kReplacementBuffer);
    if (!first.empty()) {
        correctionEdit_.setText(first);
    }
}

void MainDialog::suggestionChosen() {
    const std::string chosen = suggestionList_.getSelString(kReplacementBuffer);
    if (!chosen.empty()) {
        correctionEdit_.setText(chosen);
    }
}

void MainDialog::showProgress() {
    std::int32_t words = 0;
    std::int16_t percent = 0;
    checker_.progress(words, percent);
    // Twelve bytes hold any signed 32-bit count: the longest, -2147483648, is 11 characters plus
    // the NUL. A percent of 100 prints as "100%".
    char figure[kFigureBuffer];
    std::snprintf(figure, sizeof figure, "%ld", static_cast<long>(words));
    wordCountText_.setText(figure);
    std::snprintf(figure, sizeof figure, "%d%%", static_cast<int>(percent));
    percentText_.setText(figure);
}

void MainDialog::showContext() {
    BoundedString sentence;
    checker_.context(sentence);
    contextEdit_.setText(sentence.chars());
}

// Each button that moves the run on first clears the shown error and greys every button, so no
// button is live while the next search runs.
void MainDialog::continueRun() {
    clearErrorFields();
    disableButtons();
    respondToError();
}

void MainDialog::ignore() {
    continueRun();
}

void MainDialog::ignoreAll() {
    // A refusal is reported, but the run moves past this word either way.
    if (!checker_.ignoreAll()) {
        message("Sorry -- Too many words to ignore.", ui::MB_ICONEXCLAMATION);
    }
    continueRun();
}

// Reads up to 50 characters; on an empty entry the error stays on display and the run waits.
bool MainDialog::readReplacement(BoundedString& text) {
    text = correctionEdit_.getText(kReplacementBuffer).c_str();
    if (text.length() == 0) {
        message("Select or enter a replacement word.", ui::MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void MainDialog::replace() {
    BoundedString text;
    if (!readReplacement(text)) {
        return;
    }
    checker_.replace(text);
    continueRun();
}

void MainDialog::replaceAll() {
    BoundedString text;
    if (!readReplacement(text)) {
        return;
    }
    if (!checker_.replaceAll(text)) {
        message("Sorry -- Too many words to replace.", ui::MB_ICONEXCLAMATION);
    }
    continueRun();
}

void MainDialog::undoLast() {
    checker_.undo();
    continueRun();
}

// The word is read from the label rather than from the checker; after the add and save, the run
// moves on in the same way as Ignore.
void MainDialog::addToLexicon() {
    const BoundedString word(misspelledText_.getText(kLexiconWordBuffer).c_str());
    WordList& userLexicon = *context_.userLexicon;
    if (userLexicon.addWord(word) != 0) {
        message("Can't add the word to the user lexicon.", ui::MB_ICONEXCLAMATION);
    }
    // Saved even after a failed add: what the list holds reaches its file either way.
    if (userLexicon.save() != 0) {
        message("Error saving the user lexicon.", ui::MB_ICONEXCLAMATION);
    }
    continueRun();
}

// Only reports on the word in the correction box; the run, if one is on, does not move on, so the
// user can still replace or ignore.
void MainDialog::recheck() {
    const BoundedString text(correctionEdit_.getText(kReplacementBuffer).c_str());
    constexpr std::int16_t kAccepted = 2;
    const bool accepted = checker_.checkWord(text) == kAccepted;
    message(
        withWord(accepted ? "\"%s\" is correctly spelled." : "\"%s\" is misspelled.", text.chars()),
        ui::MB_ICONINFORMATION);
}

void MainDialog::suggest() {
    const BoundedString word(misspelledText_.getText(kReplacementBuffer).c_str());
    showSuggestions(word);
    // Once the widest level is reached the button is greyed, and enableButtons keeps it greyed for
    // later errors while the level stays there.
    if (checker_.suggestLevel() == kWidestSuggestLevel) {
        button(res::kSuggestButton).enable(false);
    }
}

// Unlike endRun, a stopped run shows no statistics and save is never called on its document.
void MainDialog::stopChecking() {
    checker_.stop();
    becomeIdle();
    clearErrorFields();
}

}  // namespace qv
