/*
 * Runs the ispell-style pipe session: run writes and flushes the banner, then hands each input
 * line to answerLine, which carries out a one-character command or checks the line as text. Text
 * tokens go through analyseToken and the skip rules into answerWord, which asks the checker first
 * and the session's words second. Word commands share forEachWord, which cuts the rest of the line
 * into words without those rules. The session ends at the end of the input or when an answer
 * cannot be written.
 */
#include "pipe_mode.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "app_name.h"
#include "checker.h"
#include "line_token_reader.h"
#include "preferences.h"
#include "suggestion_list.h"
#include "text_rules.h"
#include "word_list.h"

namespace quorvcheck {

namespace {

// What Checker::checkWord answers for a word the engine accepts.
constexpr std::int16_t kAccepted = 2;
// The protocol version editors expect of a checker speaking it; the offsets count a leading ^,
// as they do from that version on.
constexpr char kProtocolVersion[] = "3.1.20";

bool isUpperCaseLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The offset of the token's word: digits and periods before its first letter or apostrophe are
// passed over, not taken into the word.
std::int64_t wordOffset(const qv::BoundedString& token, std::int64_t tokenOffset) {
    // Example: if the first two bytes of a token at offset 4 are not word characters, the word is
    // answered at offset 6.
    int start = 0;
    while (start < token.length() && !qv::isWordChar(token.charAt(start))) {
        ++start;
    }
    return tokenOffset + start;
}

void printError(const std::string& message) {
    std::fprintf(stderr, "quorvcheck: %s\n", message.c_str());
}

}  // namespace

PipeMode::PipeMode(const Options& options, const qv::Preferences& preferences, qv::Checker& checker,
                   qv::WordList& userLexicon)
    : options_(options), preferences_(preferences), checker_(checker), userLexicon_(userLexicon) {}

bool PipeMode::validOptions(const Options& options, std::string& error) {
    if (!options.pipe) {
        return true;
    }
    const std::pair<bool, const char*> fileOptions[] = {
        {options.listOnly, "--list"},
        {options.stats, "--stats"},
        {options.write, "--write"},
        {!options.replacements.empty(), "--replace"},
    };
    for (const auto& [given, name] : fileOptions) {
        if (given) {
            error = std::string("option '-a' cannot be combined with '") + name + "'";
            return false;
        }
    }
    // With -a and no FILE, parseOptions has already listed -, so this passes; any named file
    // fails.
    if (options.files.size() != 1 || options.files.front() != kStandardInput) {
        error = "option '-a' answers standard input and takes no FILE";
        return false;
    }
    return true;
}

bool PipeMode::run(std::FILE* input, std::FILE* output) {
    output_ = output;
    std::fprintf(output_, "@(#) International Ispell Version %s (but really %s %s)\n",
                 kProtocolVersion, qv::appName, qv::appVersion);
    LineTokenReader reader(input);
    // Flushed before any input is read, so an editor waiting for the banner receives it.
    bool written = std::fflush(output_) == 0;
    while (written && reader.nextLine()) {
        written = answerLine(reader);
    }
    if (!written) {
        printError(std::string("standard output: ") + std::strerror(errno));
    }
    return written;
}

bool PipeMode::answerLine(LineTokenReader& reader) {
    // Only *, &, @ and ^ take their first byte; for the other commands the rest of the line is
    // passed over by the next nextLine, so !xyz just turns terse mode on.
    switch (reader.peek()) {
        case '*':
        case '&':  // the lower-case form, which is the only form a lexicon keeps
            reader.take();
            addToUserLexicon(reader);
            return true;
        case '@':
            reader.take();
            acceptForSession(reader);
            return true;
        case '#':
            saveUserLexicon();
            return true;
        case '!':
            terse_ = true;
            return true;
        case '%':
            terse_ = false;
            return true;
        case '+':  // formatter modes and parameters: this checker reads every line as plain text
        case '-':
        case '~':
            return true;
        // Taking ^ still counts it in the reader's offsets: ^teh answers teh at offset 1.
        case '^':
            reader.take();
            break;
        default:
            break;
    }
    // An empty line reaches here too, finds no token and gets only the empty closing line.
    checkText(reader);
    std::fputc('\n', output_);
    // ferror also catches failures of the earlier fprintf calls, whose results are not checked.
    return std::fflush(output_) == 0 && std::ferror(output_) == 0;
}

void PipeMode::checkText(LineTokenReader& reader) {
    std::int64_t offset = 0;
    while (reader.nextToken(token_, offset)) {
        const qv::TokenRules rules = qv::analyseToken(token_, word_);
        const bool checked = word_.length() > 0 && !skips(token_, rules.abbreviation);
        // Updated after skips has read the previous value, for every token whether checked or not,
        // and kept across lines.
        prevTokenEndsSentence_ = rules.sentenceEnd;
        if (checked) {
            answerWord(token_, offset);
        }
    }
}

bool PipeMode::skips(const qv::BoundedString& token, bool abbreviation) const {
    if (abbreviation) {
        return true;
    }
    // A capital at the start of a sentence is still checked.
    if (preferences_.ignoreCapWords && isUpperCaseLetter(word_.charAt(0)) &&
        !prevTokenEndsSentence_) {
        return true;
    }
    return preferences_.ignoreWordsWithNumbers && qv::hasNumberOrSymbol(token);
}

void PipeMode::answerWord(const qv::BoundedString& token, std::int64_t tokenOffset) {
    // The session's words are looked up only when the checker rejects the word.
    if (checker_.checkWord(word_) == kAccepted || sessionWords_.holds(word_)) {
        if (!terse_) {
            std::fputs("*\n", output_);
        }
        return;
    }
    const auto offset = static_cast<long long>(wordOffset(token, tokenOffset));
    qv::SuggestionList suggestions;
    checker_.suggest(word_, suggestions);
    // All suggestions are given unless --suggest caps them: 8 found with --suggest=3 gives a count
    // of 3.
    int count = suggestions.count();
    if (options_.suggestions > 0) {
        count = std::min(count, options_.suggestions);
    }
    // A parsed count is at least 1, so zero here means the checker found no suggestion.
    if (count == 0) {
        std::fprintf(output_, "# %s %lld\n", word_.chars(), offset);
        return;
    }
    std::fprintf(output_, "& %s %d %lld:", word_.chars(), count, offset);
    for (int i = 0; i < count; ++i) {
        // The first suggestion follows the colon after a space, the others a comma and a space: &
        // teh 2 1: S1, S2.
        std::fprintf(output_, "%s %s", i == 0 ? "" : ",", suggestions.wordAt(i).chars());
    }
    std::fputc('\n', output_);
}

template <typename Action>
void PipeMode::forEachWord(LineTokenReader& reader, Action action) {
    std::int64_t offset = 0;
    while (reader.nextToken(token_, offset)) {
        // extractWord, not analyseToken: command words pass no skip rule and leave the sentence
        // state alone.
        word_ = qv::extractWord(token_);
        if (word_.length() > 0) {
            action(word_);
        }
    }
}

void PipeMode::addToUserLexicon(LineTokenReader& reader) {
    forEachWord(reader, [this](const qv::BoundedString& word) {
        // Any non-zero answer from addWord sends the word to the session table instead.
        if (userLexicon_.addWord(word) == 0) {
            return;
        }
        // The editor expects no answer; the word is not lost for this session at least.
        sessionWords_.accept(word);
        printError(std::string(userLexicon_.getFileName().chars()) +
                   ": the user lexicon is full; '" + word.chars() +
                   "' is accepted for this session only");
    });
}

void PipeMode::acceptForSession(LineTokenReader& reader) {
    forEachWord(reader, [this](const qv::BoundedString& word) {
        // accept fails only when the table is full; a word already held counts as accepted.
        if (!sessionWords_.accept(word)) {
            printError(std::string("too many words accepted in this session; '") + word.chars() +
                       "' is not accepted");
        }
    });
}

void PipeMode::saveUserLexicon() {
    // Saving an unchanged lexicon would only create an empty file where there was none.
    if (userLexicon_.modified() && userLexicon_.save() != 0) {
        // Reported on standard error, since the protocol has no answer to #.
        printError(std::string(userLexicon_.getFileName().chars()) +
                   ": cannot save the user lexicon");
    }
}

}  // namespace quorvcheck
