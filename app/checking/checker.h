// The Checker walks one document token by token, asks the engine about each word and stops at
// every word the user must see: misspelled, doubled or (optionally) mixed-case. Between stops it
// counts words, sentences and syllables for the readability figures, keeps the current sentence
// for display, applies earlier Ignore All and Replace All decisions silently, and pauses every 32
// tokens so a window can show progress. It carries out the user's answers and never talks to the
// user itself.
#pragma once

#include <cstdint>
#include <memory>

#include "bounded_string.h"
#include "check_state.h"
#include "quorvlib.h"
#include "readability.h"
#include "suggestion_list.h"

namespace qv {

class Document;
class Preferences;
class WordList;

class Checker {
  public:
    // A run pauses after every slice of this many tokens.
    static constexpr std::int32_t kTokensPerSlice = 32;
    // The remembered-word table grows in steps of this many entries and stays below 64 KB:
    // 1213 entries of 54 bytes would reach it, so it holds at most 1152.
    static constexpr std::uint16_t kRememberedStep = 64;
    static constexpr std::uint16_t kRememberedLimit = 1213;
    // The current sentence is kept for display up to this many tokens (each counts two).
    static constexpr std::uint16_t kContextLimit = 100;
    // The sentence shown around a stop is read on for at most this many tokens.
    static constexpr int kContextLookahead = 100;

    // Codes stored with a remembered word.
    static constexpr std::int16_t kActionIgnore = 0;
    static constexpr std::int16_t kActionReplace = 1;

    // The preferences and word lists are the application-wide ones; they are read at the moment
    // they are needed, so a change made while a run is on applies from the next word.
    Checker(const Preferences& preferences, WordList& userLexicon, WordList& supplementalLexicon,
            WordList& exclusionLexicon);
    ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    // Begins a run over `document`, which must outlive it; earlier remembered words are forgotten.
    void start(Document& document);
    // Reads on to the next stop. Not to be called in state Done.
    CheckState findNext();
    CheckState state() const { return state_; }

    void currentWord(BoundedString& word) const { word = word_; }
    // Where the current word's token starts in the document.
    std::int32_t currentPosition() const { return tokenPos_; }
    // 2 when the engine accepts the word as given, else 1; needs no run.
    std::int16_t checkWord(const BoundedString& word);

    // Fills `list` with suggestions for the word of `text` and widens the next request: levels
    // 3, 2, 1, 0, then 4, which stays.
    void suggest(const BoundedString& text, SuggestionList& list);
    std::int16_t suggestLevel() const { return lexicons_.suggestLevel; }

    // Puts `replacement` in place of the current token's word, keeping the token's other
    // characters, and makes it the one replacement that can be undone. Empty deletes the word.
    void replace(const BoundedString& replacement);
    // replace, then replaces the word silently wherever it occurs again in this run. False when
    // the word cannot be remembered (the replacement itself is made).
    bool replaceAll(const BoundedString& replacement);
    // Passes over the word silently wherever it occurs again in this run; false when it cannot be
    // remembered.
    bool ignoreAll();
    bool canUndo() const { return undoPos_ >= 0; }
    // Takes back the last explicit replacement, once; the next findNext reads its token again.
    void undo();

    // The sentence around the current word: from its start, as far as it is kept, to its end.
    void context(BoundedString& text);
    // Tokens read so far, and the share of the document read, in percent.
    void progress(std::int32_t& words, std::int16_t& percent) const;
    void statistics(std::int32_t& words, std::uint16_t& sentences, float& grade, float& fog) const;
    // Ends the run without saving anything.
    void stop();

  private:
    void refillLexicons();
    void fillWordLists();
    bool remember(std::int16_t action, const char* replacement);
    bool growRememberedWords();
    // Reads and counts one token; false at the end of the document.
    bool readNextToken();
    // Whether the current token is passed over without a check.
    bool skipsToken() const;
    // The stop for an accepted word, or Checking to go on.
    CheckState stopForAcceptedWord() const;
    // Applies a remembered decision; Misspelled when the word has none.
    CheckState applyRememberedWord();

    const Preferences& preferences_;
    WordList& userLexicon_;
    WordList& supplementalLexicon_;
    WordList& exclusionLexicon_;

    std::unique_ptr<RememberedWord[]> rememberedWords_;
    std::uint16_t rememberedCapacity_ = 0;
    std::uint16_t rememberedCount_ = 0;
    LexiconSet lexicons_{};
    Document* doc_ = nullptr;
    CheckState state_ = CheckState::Done;
    BoundedString contextText_;
    std::uint16_t contextCount_ = 0;
    RunCounts counts_;
    BoundedString token_;
    std::int32_t tokenPos_ = 0;
    BoundedString word_;
    BoundedString prevToken_;
    BoundedString prevWord_;
    // Whether token_ and prevToken_ end a sentence, worked out once per token.
    bool tokenEndsSentence_ = false;
    bool prevTokenEndsSentence_ = false;
    bool tokenIsAbbreviation_ = false;
    std::int32_t undoPos_ = -1;
    RunCounts savedCounts_;
    // Remembered-word replacements the document recorded after the one that undo takes back.
    int automaticSinceUndoPoint_ = 0;
};

}  // namespace qv
