/*
 * Pins down the character classes and token rules by example: how a text splits into tokens, which
 * leading word a token holds, how a replacement is merged into a token, and the predicates for
 * abbreviations, sentence ends, numbers or symbols, mixed case and syllable counts. Most tests
 * walk a table and print the input on failure. The last test checks that analyseToken's one-pass
 * result matches each single rule.
 */
#include "text_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Cuts a text into tokens the way a document does: runs of token characters.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> result;
    std::string current;
    for (char c : text) {
        // Any character isTokenChar rejects ends the current run. Consecutive separators produce
        // no empty tokens, because a run is pushed only when it is non-empty.
        if (isTokenChar(c)) {
            current += c;
        } else if (!current.empty()) {
            result.push_back(current);
            current.clear();
        }
    }
    // Flushes a final run that reaches the end of the text with no separator after it.
    if (!current.empty()) {
        result.push_back(current);
    }
    return result;
}

using Tokens = std::vector<std::string>;

TEST(TextRulesTest, SeparatorsAndNonPrintingBytesCutTokens) {
    // Hyphen, plus, slash and equals cut tokens, while parentheses, quotes, commas, periods and
    // colons stay inside them.
    EXPECT_EQ(tokens("well-known a+b and/or x=y (paren) ok."),
              (Tokens{"well", "known", "a", "b", "and", "or", "x", "y", "(paren)", "ok."}));
    EXPECT_EQ(tokens("say \"hello there\" now"), (Tokens{"say", "\"hello", "there\"", "now"}));
    EXPECT_EQ(tokens("\"quoted\", fine:"), (Tokens{"\"quoted\",", "fine:"}));
    // Ampersand, bar, tab, CR, LF, DEL and any byte of 128 or above also cut, so the accented word
    // splits into "caf" and "s".
    EXPECT_EQ(tokens("a&b|c\td\re\nf\x7fg caf\xe9s"),
              (Tokens{"a", "b", "c", "d", "e", "f", "g", "caf", "s"}));
    EXPECT_TRUE(isTokenChar('!'));
    EXPECT_TRUE(isTokenChar('~'));
    EXPECT_FALSE(isTokenChar(' '));
    EXPECT_FALSE(isTokenChar('\0'));
}

TEST(TextRulesTest, CharacterClasses) {
    // Letters and the apostrophe are word characters; digits, period, hyphen, double quote and
    // high bytes are not.
    for (char c : std::string("azAZ'")) {
        EXPECT_TRUE(isWordChar(c)) << c;
    }
    for (char c : std::string("09.-\"\xe9")) {
        EXPECT_FALSE(isWordChar(c)) << c;
    }
    for (char c : std::string("aeiouyAEIOUY")) {
        EXPECT_TRUE(isVowel(c)) << c;
        EXPECT_FALSE(isConsonant(c)) << c;
    }
    for (char c : std::string("bBzZhH")) {
        EXPECT_TRUE(isConsonant(c)) << c;
        EXPECT_FALSE(isVowel(c)) << c;
    }
    for (char c : {'\0', '\'', '1', '.', '\xe9', '\xc1'}) {
        EXPECT_FALSE(isVowel(c)) << int(c);
        EXPECT_FALSE(isConsonant(c)) << int(c);
    }
}

struct TextCase {
    const char* input;
    const char* expected;
};

TEST(TextRulesTest, ExtractWordTakesTheLeadingWord) {
    // Digits inside a word are dropped ("te2h" gives "teh"), and a period is kept only between
    // letters. A word must start at the token's first character, so a leading "(" or quote gives
    // an empty word, and a hyphen ends the word.
    const TextCase cases[] = {
        {"hello,", "hello"}, {"te2h", "teh"},
        {"U.S.", "U.S"},     {"teh.car", "teh.car"},
        {"(teh)", ""},       {"\"Teh", ""},
        {"...", ""},         {"", ""},
        {"don't", "don't"},  {"rock'n'roll", "rock'n'roll"},
        {"a2.b", "ab"},       // the period follows a digit, not a letter
        {"a.2b", "ab"},       // the period precedes a digit
        {"ab.", "ab"},        // a final period is passed over
        {"caf\xe9s", "caf"},  // bytes of 128 and above end the word
        {"x-ray", "x"},
    };
    for (const TextCase& c : cases) {
        EXPECT_STREQ(extractWord(c.input).chars(), c.expected) << c.input;
    }
}

TEST(TextRulesTest, ExtractWordStopsAtSixtyFourCharacters) {
    const std::string letters(70, 'k');
    const BoundedString word = extractWord(letters.c_str());
    // Seventy letters are cut to kMaxWordLength; the second check shows that limit to be "a" plus
    // 63 letters, 64 in all.
    EXPECT_EQ(word.length(), kMaxWordLength);
    // Digits passed over do not count towards the limit.
    const std::string digitsThenLetters = "a" + std::string(10, '7') + std::string(70, 'b');
    EXPECT_EQ(extractWord(digitsThenLetters.c_str()), ("a" + std::string(63, 'b')).c_str());
}

struct MergeCase {
    const char* token;
    const char* replacement;
    const char* expected;
};

TEST(TextRulesTest, MergeReplacementPutsTheReplacementInPlaceOfTheWord) {
    // The cases show the replacement taking the place of the first run of letters and apostrophes.
    // Whatever comes before it ("2", "\"(") and after it (",", "2h", ".car") stays, and "teh's"
    // loses its "'s" along with the word.
    const MergeCase cases[] = {
        {"teh,", "the", "the,"},
        {"2teh", "the", "2the"},
        {"recieve", "receive", "receive"},
        {"the.", "", "."},
        {"teh's", "the", "the"},
        {"te2h", "the", "the2h"},
        {"teh.car", "the car", "the car.car"},
        {"\"(Teh)\"", "The", "\"(The)\""},
        {"receive", "rec", "rec"},
        {"...", "x", "...x"},  // no word: the replacement follows the token
        {"", "word", "word"},
    };
    for (const MergeCase& c : cases) {
        EXPECT_STREQ(mergeReplacement(c.token, c.replacement).chars(), c.expected)
            << c.token << " / " << c.replacement;
    }
}

TEST(TextRulesTest, MergeReplacementKeepsEveryCharacterOfALongResult) {
    // A 64-character token with a 50-character replacement comes to 109 characters.
    const std::string opening(30, '(');
    const std::string closing(31, ')');
    const std::string token = opening + "teh" + closing;
    ASSERT_EQ(token.size(), 64u);
    const std::string replacement(50, 'r');
    const BoundedString merged = mergeReplacement(token.c_str(), replacement.c_str());
    EXPECT_EQ(merged, (opening + replacement + closing).c_str());
    // 30 + 50 + 31 = 111 characters, far beyond a word's 64, and every one is kept.
    EXPECT_EQ(merged.length(), 30 + 50 + 31);

    // Exactly 65 characters still fit the fixed buffer; 66 do not.
    const std::string at65 = std::string(61, 'x');
    EXPECT_EQ(mergeReplacement("(teh)!!", at65.c_str()).length(), 65);
    // One more "!" gives 1 + 61 + 4 = 66, and the next check expects all 66 characters in order.
    EXPECT_EQ(mergeReplacement("(teh)!!!", at65.c_str()).length(), 66);
    EXPECT_EQ(mergeReplacement("(teh)!!!", at65.c_str()), ("(" + at65 + ")!!!").c_str());
}

struct PredicateCase {
    const char* text;
    bool expected;
};

TEST(TextRulesTest, Abbreviations) {
    // Only lowercase forms count, so "Etc." and "Mr." are not abbreviations. Dotted capitals such
    // as "U.S." are, but "A.", "AB." and "U.SA." are not. A trailing ")" or "," is allowed; a
    // leading "(" is not.
    const PredicateCase cases[] = {
        {"etc.", true},   {"etc.)", true}, {"e.g.,", true}, {"U.S.A.", true}, {"U.S.", true},
        {"vs.", true},    {"viz", true},   {"ad", true},    {"a.b", true},    {"Etc.", false},
        {"Mr.", false},   {"A.", false},   {"AB.", false},  {"", false},      {"(etc.)", false},
        {"U.SA.", false}, {"co.", false},  {"pm's", false},
    };
    for (const PredicateCase& c : cases) {
        EXPECT_EQ(isAbbreviation(c.text), c.expected) << c.text;
    }
}

TEST(TextRulesTest, SentenceEnds) {
    // A token ends a sentence on ".", "!" or "?", optionally followed by a closing quote, but not
    // after ")", in an ellipsis, with two marks, or as a lone mark. The abbreviation rule feeds
    // in: "etc." and "U.S." end no sentence, while "Etc." and "Mr.", which isAbbreviation rejects,
    // do.
    const PredicateCase cases[] = {
        {"end.", true},  {"end.\"", true},   {"end.)", false},   {"Hello...", false},
        {"Mr.", true},   {"A.", true},       {"etc.", false},    {"Etc.", true},
        {"U.S.", false}, {"Hello!\"", true}, {"?", false},       {"end", false},
        {"Why?", true},  {"..", false},      {"\"end\".", true}, {"wait!?", false},
    };
    for (const PredicateCase& c : cases) {
        EXPECT_EQ(isSentenceEnd(c.text), c.expected) << c.text;
    }
}

TEST(TextRulesTest, NumbersAndSymbols) {
    // Digits and symbols such as %, <, >, _, #, $, ^ and * make a token true; apostrophes,
    // parentheses, commas and periods do not.
    const PredicateCase cases[] = {
        {"3rd", true},      {"50%", true},   {"<b>", true}, {"snake_case", true}, {"a>", true},
        {"#tag", true},     {"$5", true},    {"x^2", true}, {"a*", true},         {"don't", false},
        {"(word),", false}, {"e.g.", false}, {"", false},
    };
    for (const PredicateCase& c : cases) {
        EXPECT_EQ(hasNumberOrSymbol(c.text), c.expected) << c.text;
    }
}

TEST(TextRulesTest, MixedCase) {
    // All-lower, all-upper and initial-capital words are not mixed. A capital after the first
    // character is, as in "HEllo" and "abC", though the short "aB" and "x'Y" are expected not to
    // be.
    const PredicateCase cases[] = {
        {"McDonald", true}, {"HEllo", true}, {"iPhone", true}, {"abC", true},
        {"O'Neil", true},   {"aB", false},   {"Hello", false}, {"HELLO", false},
        {"hello", false},   {"", false},     {"A", false},     {"x'Y", false},
    };
    for (const PredicateCase& c : cases) {
        EXPECT_EQ(isMixedCase(c.text), c.expected) << c.text;
    }
}

struct SyllableCase {
    const char* token;
    int syllables;
};

TEST(TextRulesTest, SyllableCounts) {
    // Every token counts at least one syllable even with no vowel, as "123", "..." and the empty
    // string show. Because y is a vowel, "rhythm" has one syllable.
    const SyllableCase cases[] = {
        {"cat", 1},         {"apple", 1},  {"banana", 3}, {"beautiful", 3}, {"Mississippi", 4},
        {"readability", 5}, {"rhythm", 1}, {"idea", 1},   {"123", 1},       {"\"Hello,", 2},
        {"...", 1},         {"", 1},       {"a-b", 1},    {"ab2ab", 2},     {"caf\xe9", 1},
    };
    for (const SyllableCase& c : cases) {
        EXPECT_EQ(countSyllables(c.token), c.syllables) << c.token;
    }
}

}  // namespace
// The checker's one-pass analysis must agree with the rules asked one at a time.
TEST(TextRulesTest, AnalyseTokenAgreesWithTheSingleRules) {
    // Seeded with text longer than any token here, so a result that only partly overwrote the word
    // would differ from extractWord.
    BoundedString word("a previous word that is longer than any token here");
    // The tokens cover abbreviations, sentence ends, a leading bracket, an inner digit, an
    // apostrophe and a lone mark.
    for (const char* token : {"etc.", "Etc.", "U.S.", "A.", "end.\"", "end.)", "Hello...", "?",
                              "(teh)", "te2h", "don't", "readability", "'", "e.g.,", "x"}) {
        const TokenRules rules = analyseToken(token, word);
        EXPECT_EQ(word, extractWord(token)) << token;
        EXPECT_EQ(rules.abbreviation, isAbbreviation(token)) << token;
        EXPECT_EQ(rules.sentenceEnd, isSentenceEnd(token)) << token;
        EXPECT_EQ(rules.syllables, countSyllables(token)) << token;
    }
}

}  // namespace qv
