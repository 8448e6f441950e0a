// The scanner's rules on arbitrary tokens and replacement words: every rule runs on every input,
// the one-pass token analysis the checker uses must agree with the single rules, and a word put
// back into its token must land exactly in the place of the token's word.
//
// Input: the replacement, a NUL, then the token (either may be empty or of any length).
#include <cstdint>
#include <string>
#include <string_view>

#include "bounded_string.h"
#include "broken_promise.h"
#include "scratch_directory.h"
#include "text_rules.h"

namespace {

using qv::BoundedString;
using qvfuzz::expect;

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The token's word, as the rule reads: word characters taken, digits passed over, a period kept
// between two letters, anything else ends the word, and so do 64 characters taken.
std::string modelWord(std::string_view token) {
    std::string word;
    for (std::size_t i = 0; i < token.size() && word.size() < qv::kMaxWordLength; ++i) {
        const char c = token[i];
        if (qv::isWordChar(c)) {
            word += c;
        } else if (c == '.') {
            if (i > 0 && i + 1 < token.size() && isLetter(token[i - 1]) && isLetter(token[i + 1])) {
                word += c;
            }
        } else if (!isDigit(c)) {
            break;
        }
    }
    return word;
}

// What comes before the token's first run of word characters, and what comes after it: the
// replacement takes the run's place.
std::string modelMerge(std::string_view token, std::string_view replacement) {
    std::size_t runStart = 0;
    while (runStart < token.size() && !qv::isWordChar(token[runStart])) {
        ++runStart;
    }
    std::size_t runEnd = runStart;
    while (runEnd < token.size() && qv::isWordChar(token[runEnd])) {
        ++runEnd;
    }
    return std::string(token.substr(0, runStart)) + std::string(replacement) +
           std::string(token.substr(runEnd));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t separator = input.find('\0');
    const std::string_view replacementText = input.substr(0, separator);
    const std::string_view tokenText =
        separator == input.npos ? std::string_view() : input.substr(separator + 1);
    // A BoundedString holds a C text: the token ends at its first NUL, if any.
    const std::string tokenChars(tokenText.substr(0, tokenText.find('\0')));
    const std::string replacementChars(replacementText);
    const BoundedString token(tokenChars.c_str());
    const BoundedString replacement(replacementChars.c_str());
    const std::string_view held(token.chars(), static_cast<std::size_t>(token.length()));

    const BoundedString word = qv::extractWord(token);
    expect(word.chars() == modelWord(held), "extractWord takes the token's word", tokenChars);

    BoundedString analysedWord("stale text the analysis must replace");
    const qv::TokenRules rules = qv::analyseToken(token, analysedWord);
    expect(analysedWord == word, "analyseToken finds the same word", tokenChars);
    expect(rules.abbreviation == qv::isAbbreviation(token), "abbreviations agree", tokenChars);
    expect(rules.sentenceEnd == qv::isSentenceEnd(token), "sentence ends agree", tokenChars);
    expect(rules.syllables == qv::countSyllables(token) && rules.syllables >= 1,
           "syllable counts agree and are at least 1", tokenChars);
    expect(!(rules.abbreviation && rules.sentenceEnd), "an abbreviation ends no sentence",
           tokenChars);

    qv::hasNumberOrSymbol(token);
    qv::isMixedCase(word);
    qv::isMixedCase(token);

    const BoundedString merged = qv::mergeReplacement(token, replacement);
    expect(merged.chars() == modelMerge(held, replacementChars.c_str()),
           "the replacement takes the place of the token's word", tokenChars);
    return 0;
}
