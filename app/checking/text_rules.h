// The text rules of checking: which bytes make up a token, how the word to spell is taken out of
// a token and a replacement put back, which tokens are abbreviations, end a sentence or hold
// numbers or symbols, which words are mixed-case, and how many syllables a token has.
// Character classes are ASCII only: bytes of 128 and above are no letter, digit or white space.
// None of these functions fails or keeps state.
#pragma once

#include "bounded_string.h"

namespace qv {

// A token is a run of at most this many token characters; documents cut longer runs.
inline constexpr int kMaxTokenLength = 64;
// extractWord takes at most this many characters into a word.
inline constexpr int kMaxWordLength = 64;

// A printable ASCII byte other than space that is not one of the separators - / = + & |.
bool isTokenChar(char c);
// A letter or the apostrophe.
bool isWordChar(char c);
// One of "aeiouyAEIOUY".
bool isVowel(char c);
// A letter that is not a vowel.
bool isConsonant(char c);

// The word to spell: the token's leading run of word characters, with digits passed over and a
// period kept only between two letters ('hello,' -> 'hello', 'te2h' -> 'teh', 'U.S.' -> 'U.S').
// A token that starts with any other character has an empty word.
BoundedString extractWord(const BoundedString& token);
// The token with `replacement` in place of its word's leading run of word characters, keeping
// what comes before and after ('teh,' with 'the' -> 'the,'). The result is never cut.
BoundedString mergeReplacement(const BoundedString& token, const BoundedString& replacement);
// A listed abbreviation ("etc", "e.g"...; case-sensitive) or a run of initials ('U.S.A.').
bool isAbbreviation(const BoundedString& token);
// A token whose first terminator (. ! ?) is not its first character and is its last character
// or is followed by a double quotation mark; abbreviations never end a sentence.
bool isSentenceEnd(const BoundedString& token);
// Any character of the token is a digit or one of # $ % ^ * _ > <.
bool hasNumberOrSymbol(const BoundedString& token);
// From the second character on, an upper-case letter next to a lower-case one, either way round.
bool isMixedCase(const BoundedString& word);
// One syllable for each change from consonants to vowels, and from leading vowels to the
// consonants after them; at least 1.
int countSyllables(const BoundedString& token);

// What the checker asks of every token it reads, found in one go: the token's word goes into
// `word` (which keeps its buffer), the rest into the result.
struct TokenRules {
    bool abbreviation;  // isAbbreviation
    bool sentenceEnd;   // isSentenceEnd
    int syllables;      // countSyllables
};
TokenRules analyseToken(const BoundedString& token, BoundedString& word);

}  // namespace qv
