#include "text_rules.h"

#include <array>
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
constexpr char kNumberOrSymbolSet[] = "0123456789#$%^*_><";
// Short forms that never end a sentence, matched against a token's word exactly.
constexpr std::array<std::string_view, 10> kAbbreviations = {
    "ad", "am", "bc", "eg", "etc", "ie", "nb", "pm", "viz", "vs",
};
// A merged token is built here when it fits; only a longer one needs the heap.
constexpr std::size_t kMergeBufferSize = 66;

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isLetter(char c) {
    return isUpper(c) || isLower(c);
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool contains(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

// A run of initials: letter, period, letter, period... where the last letter may end the word.
bool isInitials(const BoundedString& word) {
    for (int i = 0; i < word.length(); i += 2) {
        if (!isLetter(word.charAt(i))) {
            return false;
        }
        if (i + 1 < word.length() && word.charAt(i + 1) != '.') {
            return false;
        }
    }
    return true;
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
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kFirstTokenByte && byte <= kLastTokenByte && !contains(kTokenSeparators, c);
}

bool isWordChar(char c) {
    return isLetter(c) || c == '\'';
}

bool isVowel(char c) {
    return c != '\0' && contains(kVowels, c);
}

bool isConsonant(char c) {
    return isLetter(c) && !isVowel(c);
}

BoundedString extractWord(const BoundedString& token) {
    std::array<char, kMaxWordLength + 1> word{};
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
    return BoundedString(word.data());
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
    const BoundedString word = extractWord(token);
    for (std::string_view abbreviation : kAbbreviations) {
        if (word.chars() == abbreviation) {
            return true;
        }
    }
    return word.length() > 1 && isInitials(word);
}

bool isSentenceEnd(const BoundedString& token) {
    if (isAbbreviation(token)) {
        return false;
    }
    const int terminator = token.findFirstOf(kSentenceTerminators);
    if (terminator == BoundedString::kNotFound || terminator == 0) {
        return false;
    }
    const char next = token.charAt(terminator + 1);
    return next == '\0' || next == '"';
}

bool hasNumberOrSymbol(const BoundedString& token) {
    return token.findFirstOf(kNumberOrSymbolSet) != BoundedString::kNotFound;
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
    int i = 0;
    while (i < token.length()) {
        const char c = token.charAt(i);
        if (isVowel(c)) {
            if (afterConsonants) {
                ++syllables;
                afterConsonants = false;
            } else {
                afterVowels = true;
            }
            while (isVowel(token.charAt(i))) {
                ++i;
            }
        } else if (isConsonant(c)) {
            if (afterVowels) {
                ++syllables;
                afterVowels = false;
            } else {
                afterConsonants = true;
            }
            while (isConsonant(token.charAt(i))) {
                ++i;
            }
        } else {
            ++i;
        }
    }
    return syllables == 0 ? 1 : syllables;
}

}  // namespace qv
