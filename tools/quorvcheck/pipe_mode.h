// quorvcheck -a: answers an editor or a script line by line through the ispell pipe protocol.
// After a banner line, every line of input is either a command or a line of text. For a line of
// text each checked word gets one answer, in the order of the line, and an empty line closes the
// answer:
//   *                          the word is spelled correctly (left out in terse mode)
//   & WORD COUNT OFFSET: S, S  a misspelling with COUNT suggestions, best first
//   # WORD OFFSET              a misspelling without suggestions
// OFFSET counts bytes from the start of the line as received, a leading ^ included.
// Commands, answered with nothing: *word and &word add to the user lexicon, @word accepts for
// this session, # saves the user lexicon, ! and % turn terse mode on and off, + - and ~ lines are
// accepted and ignored, and ^ checks the rest of the line as text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "bounded_string.h"
#include "options.h"
#include "session_words.h"

namespace qv {
class Checker;
class Preferences;
class WordList;
}  // namespace qv

namespace quorvcheck {

class LineTokenReader;

class PipeMode {
  public:
    // The checker must have been made with these preferences, which ask for the widest
    // suggestion search ("always suggest"), and with `userLexicon` as its user lexicon.
    PipeMode(const Options& options, const qv::Preferences& preferences, qv::Checker& checker,
             qv::WordList& userLexicon);

    // Answers every line of `input` on `output`, which is flushed after each answer, until the
    // input ends. False when the output cannot be written.
    bool run(std::FILE* input, std::FILE* output);

    // False, with the reason, when an option given with -a belongs to checking files.
    static bool validOptions(const Options& options, std::string& error);

  private:
    // Handles one line whose first byte `reader` shows. False when the answer was not written.
    bool answerLine(LineTokenReader& reader);
    void checkText(LineTokenReader& reader);
    // Whether the checker's rules pass over the token without checking its word.
    bool skips(const qv::BoundedString& token, bool abbreviation) const;
    void answerWord(const qv::BoundedString& token, std::int64_t tokenOffset);
    void addToUserLexicon(LineTokenReader& reader);
    void acceptForSession(LineTokenReader& reader);
    void saveUserLexicon();
    // Calls `action` with each word of the rest of the line, as a line of text is cut into words.
    template <typename Action>
    void forEachWord(LineTokenReader& reader, Action action);

    const Options& options_;
    const qv::Preferences& preferences_;
    qv::Checker& checker_;
    qv::WordList& userLexicon_;
    SessionWords sessionWords_;
    std::FILE* output_ = nullptr;
    bool terse_ = false;
    // The lines of text of a session are read as one document: a capital after a sentence end on
    // the line before is at the start of a sentence.
    bool prevTokenEndsSentence_ = false;
    // Reused for every token, so that checking a line allocates nothing once warmed up.
    qv::BoundedString token_;
    qv::BoundedString word_;
};

}  // namespace quorvcheck
