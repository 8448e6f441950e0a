#include "text_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace qv {

namespace {

// Printable ASCII without the space.
constexpr unsigned char kFirstTokenByte = 33;
constexpr unsigned char kLastTokenByte = 126;
// Printable characters that still separate tokens, so 'well-known' and 'and/or' give two.
constexpr std::string_view kTokenSeparators = "-/=+&|";
constexpr char kSentenceTerminators[] = ".!?";
constexpr std::string_view kVowels = "aeiouyAEIOUY";
constexpr std::string_view kNumberOrSymbolSet = "0123456789#$%^*_><";
// Short forms that never end a sentence, matched against a token's word exactly.
constexpr std::array<std::string_view, 10> kAbbreviations = {
    "ad", "am", "bc", "eg", "etc", "ie", "nb", "pm", "viz", "vs",
};
// A merged token is built here when it fits; only a longer one needs the heap.
constexpr std::size_t kMergeBufferSize = 66;

// The classes of every byte, worked out once: the checker asks them several times per character.
enum CharClass : std::uint8_t {
    kUpperClass = 1,
    kLowerClass = 2,
    kDigitClass = 4,
    kVowelClass = 8,
    kTokenClass = 16,
    kNumberOrSymbolClass = 32,
};

constexpr bool contains(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        int bits = 0;
        bits |= (c >= 'A' && c <= 'Z') ? kUpperClass : 0;
        bits |= (c >= 'a' && c <= 'z') ? kLowerClass : 0;
        bits |= (c >= '0' && c <= '9') ? kDigitClass : 0;
        bits |= (byte != 0 && contains(kVowels, c)) ? kVowelClass : 0;
        bits |=
            (byte >= kFirstTokenByte && byte <= kLastTokenByte && !contains(kTokenSeparators, c))
                ? kTokenClass
                : 0;
        bits |= (byte != 0 && contains(kNumberOrSymbolSet, c)) ? kNumberOrSymbolClass : 0;
        classes[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(bits);
    }
    return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

bool hasClass(char c, int bits) {
    return (kClasses[static_cast<unsigned char>(c)] & bits) != 0;
}
bool isUpper(char c) {
    return hasClass(c, kUpperClass);
}
bool isLower(char c) {
    return hasClass(c, kLowerClass);
}
bool isLetter(char c) {
    return hasClass(c, kUpperClass | kLowerClass);
}
bool isDigit(char c) {
    return hasClass(c, kDigitClass);
}

// A run of initials: letter, period, letter, period... where the last letter may end the word.
bool isInitials(std::string_view word) {
    for (std::size_t i = 0; i < word.size(); i += 2) {
        if (!isLetter(word[i])) {
            return false;
        }
        if (i + 1 < word.size() && word[i + 1] != '.') {
            return false;
        }
    }
    return true;
}

// Writes the word of `token` into `word` (room for kMaxWordLength characters and a NUL) and
// returns its length.
int extractWordChars(const BoundedString& token, char* word) {
    int taken = 0;
    for (int i = 0; i < token.length() && taken < kMaxWordLength; ++i) {
        const char c = token.charAt(i);
        if (isWordChar(c)) {
            word[taken++] = c;
        } else if (c == '.') {
            // Kept only inside a word such as 'U.S' or 'teh.car'; charAt is NUL outside the token.
            if (isLetter(token.charAt(i - 1)) && isLetter(token.charAt(i + 1))) {
                word[taken++] = c;
            }
        } else if (!isDigit(c)) {
            break;
        }
    }
    word[taken] = '\0';
    return taken;
}

// The longest entry of the abbreviation list.
constexpr std::size_t kLongestAbbreviation = 3;

bool isAbbreviationWord(std::string_view word) {
    if (word.size() <= kLongestAbbreviation) {
        for (std::string_view abbreviation : kAbbreviations) {
            if (word == abbreviation) {
                return true;
            }
        }
    }
    return word.size() > 1 && isInitials(word);
}

// The sentence-end test for a token that is not an abbreviation.
bool endsWithTerminator(const BoundedString& token) {
    const char* chars = token.chars();
    const char* terminator = std::find_if(chars, chars + token.length(), [](char c) {
        return c == kSentenceTerminators[0] || c == kSentenceTerminators[1] ||
               c == kSentenceTerminators[2];
    });
    if (terminator == chars + token.length() || terminator == chars) {
        return false;
    }
    const char next = terminator[1];
    return next == '\0' || next == '"';
}

// Position of the first word character at or after `from`, or the length when there is none.
int skipNonWordChars(const BoundedString& text, int from) {
    while (from < text.length() && !isWordChar(text.charAt(from))) {
        ++from;
    }
    return from;
}

int skipWordChars(const BoundedString& text, int from) {
    while (from < text.length() && isWordChar(text.charAt(from))) {
        ++from;
    }
    return from;
}

}  // namespace

bool isTokenChar(char c) {
    return hasClass(c, kTokenClass);
}

bool isWordChar(char c) {
    return isLetter(c) || c == '\'';
}

bool isVowel(char c) {
    return hasClass(c, kVowelClass);
}

bool isConsonant(char c) {
    return isLetter(c) && !isVowel(c);
}

BoundedString extractWord(const BoundedString& token) {
    std::array<char, kMaxWordLength + 1> word;
    extractWordChars(token, word.data());
    return BoundedString(word.data());
}

TokenRules analyseToken(const BoundedString& token, BoundedString& word) {
    std::array<char, kMaxWordLength + 1> chars;
    const int length = extractWordChars(token, chars.data());
    word.assign(chars.data(), length);
    TokenRules rules{};
    rules.abbreviation = isAbbreviationWord({chars.data(), static_cast<std::size_t>(length)});
    rules.sentenceEnd = !rules.abbreviation && endsWithTerminator(token);
    rules.syllables = countSyllables(token);
    return rules;
}

BoundedString mergeReplacement(const BoundedString& token, const BoundedString& replacement) {
    // The result is the token's leading non-word characters, the whole replacement, then the
    // token from the end of its first run of word characters on. Copying the replacement over
    // that run one for one and appending its rest gives the same text.
    const int wordStart = skipNonWordChars(token, 0);
    const int wordEnd = skipWordChars(token, wordStart);
    const std::size_t prefixLength = wordStart;
    const std::size_t replacementLength = replacement.length();
    const std::size_t restLength = token.length() - wordEnd;
    const std::size_t total = prefixLength + replacementLength + restLength;

    // A long replacement in a token with much punctuation can outgrow the fixed buffer; such a
    // result is built on the heap rather than cut, so no character of the token is lost.
    std::array<char, kMergeBufferSize> fixed;
    std::vector<char> large;
    char* out = fixed.data();
    if (total + 1 > fixed.size()) {
        large.resize(total + 1);
        out = large.data();
    }
    std::memcpy(out, token.chars(), prefixLength);
    std::memcpy(out + prefixLength, replacement.chars(), replacementLength);
    std::memcpy(out + prefixLength + replacementLength, token.chars() + wordEnd, restLength);
    out[total] = '\0';
    return BoundedString(out);
}

bool isAbbreviation(const BoundedString& token) {
    std::array<char, kMaxWordLength + 1> word;
    const int length = extractWordChars(token, word.data());
    return isAbbreviationWord({word.data(), static_cast<std::size_t>(length)});
}

bool isSentenceEnd(const BoundedString& token) {
    return !isAbbreviation(token) && endsWithTerminator(token);
}

bool hasNumberOrSymbol(const BoundedString& token) {
    const char* chars = token.chars();
    return std::any_of(chars, chars + token.length(),
                       [](char c) { return hasClass(c, kNumberOrSymbolClass); });
}

bool isMixedCase(const BoundedString& word) {
    // The pair of the first two characters is never looked at, so 'aB' is not mixed-case.
    for (int i = 1; i + 1 < word.length(); ++i) {
        const char c = word.charAt(i);
        const char next = word.charAt(i + 1);
        if ((isUpper(c) && isLower(next)) || (isLower(c) && isUpper(next))) {
            return true;
        }
    }
    return false;
}

int countSyllables(const BoundedString& token) {
    int syllables = 0;
    bool afterVowels = false;
    bool afterConsonants = false;
    const char* c = token.chars();
    const char* end = c + token.length();
    while (c < end) {
        if (isVowel(*c)) {
            if (afterConsonants) {
                ++syllables;
                afterConsonants = false;
            } else {
                afterVowels = true;
            }
            while (c < end && isVowel(*c)) {
                ++c;
            }
        } else if (isConsonant(*c)) {
            if (afterVowels) {
                ++syllables;
                afterVowels = false;
            } else {
                afterConsonants = true;
            }
            while (c < end && isConsonant(*c)) {
                ++c;
            }
        } else {
            ++c;
        }
    }
    return syllables == 0 ? 1 : syllables;
}

}  // namespace qv
