// The Checker over real plain-text documents, the real word lists and the main lexicon.
#include "checker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "preferences.h"
#include "scoped_variable.h"
#include "temp_dir.h"
#include "text_document.h"
#include "word_list.h"

namespace {

using qv::BoundedString;
using qv::CheckState;

// One place the checker stopped: its state and the word it reported. The defaulted == lets whole
// vectors of stops be compared.
struct Stop {
    CheckState state;
    std::string word;
    bool operator==(const Stop&) const = default;
};

// gtest finds this printer by argument lookup, so a failed comparison shows the state as its
// integer and then the word.
void PrintTo(const Stop& stop, std::ostream* out) {
    *out << "{" << static_cast<int>(stop.state) << ", " << stop.word << "}";
}

// Settings live in a configuration directory of the test's own, never the user's.
class ConfigDirectory {
  public:
    const qvtest::TempDir& dir() const { return dir_; }

  private:
    qvtest::TempDir dir_;
    // Built from dir_'s path, so it must be declared after dir_. It is destroyed first, before the
    // directory goes.
    qvtest::ScopedVariable configHome_{"XDG_CONFIG_HOME", dir_.path().string()};
};

class CheckerTest : public testing::Test {
  protected:
    // Every test starts from the same checks: doubled words are reported and the other options are
    // off. Tests change single fields before calling open().
    CheckerTest() {
        preferences_.reportDoubledWords = 1;
        preferences_.reportMixedCase = 0;
        preferences_.ignoreCapWords = 0;
        preferences_.ignoreWordsWithNumbers = 0;
        preferences_.alwaysSuggest = 0;
        preferences_.backupFiles = 0;
    }

    // Writes to the same path each time and reopens it, so a second open() replaces the earlier
    // document and restarts the checker on the new one. An ASSERT here leaves only this helper,
    // not the test.
    void open(const std::string& text) {
        qvtest::writeFile(path(), text);
        document_ = std::make_unique<qv::TextDocument>(path().c_str(), preferences_);
        ASSERT_EQ(document_->status(), qv::DocumentStatus::Ok);
        checker_.start(*document_);
    }

    // The next stop other than a pause.
    Stop next() {
        // Paused is skipped so tests see only real stops. The word is reported empty once the run
        // is Done.
        CheckState state;
        do {
            state = checker_.findNext();
        } while (state == CheckState::Paused);
        BoundedString word;
        checker_.currentWord(word);
        return {state, state == CheckState::Done ? "" : word.chars()};
    }

    // Every stop to the end, answering none of them.
    std::vector<Stop> allStops() {
        std::vector<Stop> stops;
        // No stop is answered, so each misspelling is reported and nothing is changed.
        for (Stop stop = next(); stop.state != CheckState::Done; stop = next()) {
            stops.push_back(stop);
        }
        return stops;
    }

    // The save must return 0. The document is released before the file is read back.
    std::string savedText() {
        EXPECT_EQ(document_->save(), 0);
        document_.reset();
        return qvtest::readFile(path());
    }

    std::string path() const { return config_.dir().file("document.txt"); }

    // Member order matters. config_ comes first so the word-list paths lie in its directory, and
    // checker_ follows the preferences and lists it is built from. document_ comes last, so it is
    // destroyed first.
    ConfigDirectory config_;
    qv::Preferences preferences_;
    qv::WordList user_{config_.dir().file("user.txt").c_str()};
    qv::WordList supplemental_{config_.dir().file("supp.txt").c_str()};
    qv::WordList exclusion_{config_.dir().file("excl.txt").c_str()};
    qv::Checker checker_{preferences_, user_, supplemental_, exclusion_};
    std::unique_ptr<qv::TextDocument> document_;
};

// Short aliases keep the tables of expected stops on one line.
constexpr CheckState kMisspelled = CheckState::Misspelled;
constexpr CheckState kDoubled = CheckState::Doubled;
constexpr CheckState kMixed = CheckState::MixedCase;

// Even an empty document counts one sentence and reports 100 percent, with grade and fog both 0.
TEST_F(CheckerTest, EmptyDocumentIsDoneAtOnceWithNothingCounted) {
    open("");
    EXPECT_EQ(checker_.findNext(), CheckState::Done);
    std::int32_t words = -1;
    std::int16_t percent = -1;
    checker_.progress(words, percent);
    EXPECT_EQ(words, 0);
    EXPECT_EQ(percent, 100);
    std::uint16_t sentences = 0;
    float grade = -1, fog = -1;
    checker_.statistics(words, sentences, grade, fog);
    EXPECT_EQ(sentences, 1);
    EXPECT_EQ(grade, 0.0f);
    EXPECT_EQ(fog, 0.0f);
}

struct StopsCase {
    const char* text;
    std::vector<Stop> stops;
};

void PrintTo(const StopsCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class DoubledWordTest : public CheckerTest, public testing::WithParamInterface<StopsCase> {};

TEST_P(DoubledWordTest, StopsAtTheRepeat) {
    open(GetParam().text);
    EXPECT_EQ(allStops(), GetParam().stops);
}

// A comma between the words still counts as a repeat. A capital ("The the"), a sentence end or
// parentheses break the pair. A misspelled repeat is reported as misspelled twice, never as
// doubled.
INSTANTIATE_TEST_SUITE_P(
    Texts, DoubledWordTest,
    testing::Values(StopsCase{"the the cat", {{kDoubled, "the"}}},
                    StopsCase{"the, the cat", {{kDoubled, "the"}}}, StopsCase{"The the cat", {}},
                    StopsCase{"the end. end", {}}, StopsCase{"(the) (the)", {}},
                    StopsCase{"teh teh", {{kMisspelled, "teh"}, {kMisspelled, "teh"}}}));

TEST_F(CheckerTest, DoubledWordsCanBeSwitchedOff) {
    preferences_.reportDoubledWords = 0;
    open("the the cat");
    EXPECT_TRUE(allStops().empty());
}

// With the option on, "Lndon" inside the first sentence is skipped, but the one that starts the
// next sentence is reported. With the option off, both are reported.
TEST_F(CheckerTest, CapitalisedWordsAreSkippedOnlyInsideASentence) {
    preferences_.ignoreCapWords = 1;
    open("we saw Lndon. Lndon was big");
    EXPECT_EQ(allStops(), (std::vector<Stop>{{kMisspelled, "Lndon"}}));
    preferences_.ignoreCapWords = 0;
    open("we saw Lndon. Lndon was big");
    EXPECT_EQ(allStops().size(), 2u);
}

// When words with numbers are not ignored, the reported words are the letters alone: "rd" from
// "3rd" and "RD" from "R2D2".
TEST_F(CheckerTest, NumbersAndSymbolsAreSkippedOnlyWhenAsked) {
    preferences_.ignoreWordsWithNumbers = 1;
    open("the 3rd R2D2 went");
    EXPECT_TRUE(allStops().empty());
    preferences_.ignoreWordsWithNumbers = 0;
    open("the 3rd R2D2 went");
    EXPECT_EQ(allStops(), (std::vector<Stop>{{kMisspelled, "rd"}, {kMisspelled, "RD"}}));
}

// "etc." and "U.S." count among the five words, but neither is checked and neither ends a
// sentence, so only one sentence is counted.
TEST_F(CheckerTest, AbbreviationsAreNeverCheckedAndEndNoSentence) {
    open("apples etc. apples U.S. teh");
    EXPECT_EQ(allStops(), (std::vector<Stop>{{kMisspelled, "teh"}}));
    std::int32_t words;
    std::uint16_t sentences;
    float grade, fog;
    checker_.statistics(words, sentences, grade, fog);
    EXPECT_EQ(words, 5);
    EXPECT_EQ(sentences, 1);
}

// Mixed-case words are plain misspellings by default. With reportMixedCase on and the lower-case
// form in the user list, the stop becomes MixedCase.
TEST_F(CheckerTest, MixedCaseStopsOnlyWhenAsked) {
    open("the McDonald iPhone");
    EXPECT_EQ(allStops(), (std::vector<Stop>{{kMisspelled, "McDonald"}, {kMisspelled, "iPhone"}}));
    ASSERT_EQ(user_.addWord("mcdonald"), 0);
    preferences_.reportMixedCase = 1;
    open("the McDonald");
    EXPECT_EQ(allStops(), (std::vector<Stop>{{kMixed, "McDonald"}}));
}

// Replacing the second "the" with nothing keeps the space before it and the period, which gives
// "the .".
TEST_F(CheckerTest, DeletingTheSecondOfADoubledWordKeepsItsPunctuation) {
    open("the the.");
    ASSERT_EQ(next(), (Stop{kDoubled, "the"}));
    checker_.replace("");
    EXPECT_EQ(next().state, CheckState::Done);
    EXPECT_EQ(savedText(), "the .");
}

// The replacement also hits "Teh", and it is written in the replacement's own case.
TEST_F(CheckerTest, ReplaceAllAppliesSilentlyWhateverTheCase) {
    open("teh, cat teh. Teh dog");
    ASSERT_EQ(next(), (Stop{kMisspelled, "teh"}));
    EXPECT_TRUE(checker_.replaceAll("the"));
    EXPECT_EQ(next().state, CheckState::Done);
    EXPECT_EQ(savedText(), "the, cat the. the dog");
}

// Ignore-all matches regardless of case, so "ZQX" is passed over as well.
TEST_F(CheckerTest, IgnoreAllPassesOverLaterOccurrences) {
    open("zqx one zqx two ZQX");
    ASSERT_EQ(next(), (Stop{kMisspelled, "zqx"}));
    EXPECT_TRUE(checker_.ignoreAll());
    EXPECT_EQ(next().state, CheckState::Done);
}

// Thirty-one ordinary words make the next token the thirty-second. "mat" there pauses, while "teh"
// there stops as misspelled instead of pausing.
TEST_F(CheckerTest, TheThirtySecondTokenPausesUnlessItStops) {
    const char* words[] = {"cat ", "dog ", "sun "};
    std::string text;
    for (int i = 0; i < 31; ++i) {
        text += words[i % 3];
    }
    open(text + "mat teh");
    EXPECT_EQ(checker_.findNext(), CheckState::Paused);
    EXPECT_EQ(checker_.findNext(), kMisspelled);
    open(text + "teh mat");
    EXPECT_EQ(checker_.findNext(), kMisspelled);
    EXPECT_EQ(checker_.findNext(), CheckState::Done);
}

// After undo, "teh" is reported once more, the document is unmodified and no further undo is
// offered.
TEST_F(CheckerTest, UndoReadsTheWordAgainOnce) {
    open("a teh cat");
    ASSERT_EQ(next(), (Stop{kMisspelled, "teh"}));
    checker_.replace("the");
    ASSERT_TRUE(checker_.canUndo());
    checker_.undo();
    EXPECT_FALSE(checker_.canUndo());
    EXPECT_EQ(next(), (Stop{kMisspelled, "teh"}));
    EXPECT_EQ(next().state, CheckState::Done);
    EXPECT_FALSE(document_->isModified());
}

// The replace-all is still remembered, so rereading "teh" replaces it silently again.
TEST_F(CheckerTest, UndoAfterReplaceAllReplacesAgainAutomatically) {
    open("teh cat");
    ASSERT_EQ(next(), (Stop{kMisspelled, "teh"}));
    EXPECT_TRUE(checker_.replaceAll("the"));
    checker_.undo();
    EXPECT_EQ(next().state, CheckState::Done);
    EXPECT_EQ(savedText(), "the cat");
}

// Automatic replacements recorded after the explicit one are withdrawn with it, never instead
// of it, and come back when their tokens are read again.
TEST_F(CheckerTest, UndoWithdrawsTheExplicitReplacementPastLaterAutomaticOnes) {
    open("teh dog teh zqx cat");
    ASSERT_EQ(next(), (Stop{kMisspelled, "teh"}));
    ASSERT_TRUE(checker_.replaceAll("the"));
    ASSERT_EQ(next(), (Stop{kMisspelled, "zqx"}));
    checker_.replace("fox");
    ASSERT_EQ(next().state, CheckState::Done);
    EXPECT_EQ(savedText(), "the dog the fox cat");

    // Undo is offered at the next stop, after the run has replaced a remembered word silently.
    open("teh dog zqx teh zqy cat");
    ASSERT_EQ(next(), (Stop{kMisspelled, "teh"}));
    ASSERT_TRUE(checker_.replaceAll("the"));
    ASSERT_EQ(next(), (Stop{kMisspelled, "zqx"}));
    checker_.replace("fox");
    ASSERT_EQ(next(), (Stop{kMisspelled, "zqy"}));
    // Undo withdraws "fox", not the later silent replacement of the second "teh". So zqx is
    // reported again, then zqy, and the second "teh" is replaced again when it is reread.
    checker_.undo();
    EXPECT_EQ(next(), (Stop{kMisspelled, "zqx"}));
    EXPECT_EQ(next(), (Stop{kMisspelled, "zqy"}));
    EXPECT_EQ(next().state, CheckState::Done);
    EXPECT_EQ(savedText(), "the dog zqx the zqy cat");
}

TEST_F(CheckerTest, RemembersAtMost1152WordsInARun) {
    std::string text;
    for (int i = 0; i < 1153; ++i) {
        std::string word = "zq";
        // Appends i's base-26 digits, least significant first, after "zq". i=0 runs once because
        // the size is 2 and gives "zqa"; i=27 gives "zqbb". All 1153 words are distinct.
        for (int n = i; n > 0 || word.size() == 2; n /= 26) {
            word += static_cast<char>('a' + n % 26);
        }
        text += word + " ";
    }
    open(text);
    for (int i = 0; i < 1152; ++i) {
        ASSERT_EQ(next().state, kMisspelled) << i;
        ASSERT_TRUE(checker_.ignoreAll()) << i;
    }
    // The 1153rd word is still reported, but it can no longer be remembered.
    ASSERT_EQ(next().state, kMisspelled);
    EXPECT_FALSE(checker_.ignoreAll());
    EXPECT_EQ(next().state, CheckState::Done);
}

// A second ignoreAll on the same word returns false.
TEST_F(CheckerTest, AWordAlreadyRememberedIsRefused) {
    open("zqx zqx");
    ASSERT_EQ(next(), (Stop{kMisspelled, "zqx"}));
    EXPECT_TRUE(checker_.ignoreAll());
    EXPECT_FALSE(checker_.ignoreAll());
}

TEST_F(CheckerTest, ContextIsTheCurrentSentence) {
    open("First one here. The cat sat on teh mat. Next sentence.");
    ASSERT_EQ(next(), (Stop{kMisspelled, "teh"}));
    BoundedString context;
    checker_.context(context);
    EXPECT_STREQ(context.chars(), "The cat sat on teh mat. ");
    // Reading the context must leave the position as it was, so the run still ends right after.
    EXPECT_EQ(next().state, CheckState::Done) << "the document's position is restored";
}

TEST_F(CheckerTest, ContextOfASentenceEndingWordStopsThere) {
    open("We saw teh. Then more.");
    ASSERT_EQ(next(), (Stop{kMisspelled, "teh"}));
    BoundedString context;
    checker_.context(context);
    EXPECT_STREQ(context.chars(), "We saw teh. ");
}

TEST_F(CheckerTest, ProgressNeverPassesAHundredPercent) {
    open("the cat teh");
    ASSERT_EQ(next().state, kMisspelled);
    std::int32_t words;
    std::int16_t percent;
    checker_.progress(words, percent);
    // All three words read gives 100. After the first of five words, the expected figure is 21.
    EXPECT_EQ(words, 3);
    EXPECT_EQ(percent, 100);
    open("teh cat and the dog");
    ASSERT_EQ(next().state, kMisspelled);
    checker_.progress(words, percent);
    EXPECT_EQ(words, 1);
    EXPECT_EQ(percent, 21);
}

TEST_F(CheckerTest, WordListChangesApplyFromTheNextWord) {
    open("zqx zqy");
    ASSERT_EQ(next(), (Stop{kMisspelled, "zqx"}));
    // A word added to the user list mid-run is accepted at the next token. Once "cat" is excluded,
    // checkWord gives 1 for it and 2 for an ordinary word.
    ASSERT_EQ(user_.addWord("zqy"), 0);
    EXPECT_EQ(next().state, CheckState::Done);
    ASSERT_EQ(exclusion_.addWord("cat"), 0);
    EXPECT_EQ(checker_.checkWord("cat"), 1);
    EXPECT_EQ(checker_.checkWord("dog"), 2);
}

TEST_F(CheckerTest, SuggestStepsThroughTheLevelsToFour) {
    open("teh");
    ASSERT_EQ(next().state, kMisspelled);
    std::vector<int> levels;
    for (int press = 0; press < 6; ++press) {
        levels.push_back(checker_.suggestLevel());
        qv::SuggestionList list;
        checker_.suggest("teh", list);
    }
    // Each suggest call lowers the level from 3 down to 0, then it stays at 4. With alwaysSuggest
    // the run starts at 4.
    EXPECT_EQ(levels, (std::vector<int>{3, 2, 1, 0, 4, 4}));
    preferences_.alwaysSuggest = 1;
    open("teh");
    ASSERT_EQ(next().state, kMisspelled);
    EXPECT_EQ(checker_.suggestLevel(), 4);
}

TEST_F(CheckerTest, StopEndsTheRunWithoutTouchingTheFile) {
    open("teh cat");
    ASSERT_EQ(next().state, kMisspelled);
    checker_.replace("the");
    // stop ends the run, and the document is released unsaved, so the replacement never reaches
    // the file.
    checker_.stop();
    EXPECT_EQ(checker_.state(), CheckState::Done);
    document_.reset();
    EXPECT_EQ(qvtest::readFile(path()), "teh cat");
}

TEST(SuggestionListTest, HoldsThirtyTwoAndGivesThemInOrder) {
    qv::SuggestionList list;
    for (int i = 0; i < 40; ++i) {
        // Forty are added but only the first thirty-two are kept, and next gives them back in the
        // order they were added.
        list.add(std::to_string(i).c_str(), static_cast<std::int16_t>(i));
    }
    EXPECT_EQ(list.count(), 32);
    BoundedString word;
    for (int i = 0; i < 32; ++i) {
        ASSERT_TRUE(list.next(word));
        EXPECT_EQ(word, std::to_string(i).c_str());
    }
    EXPECT_FALSE(list.next(word));
}

using CheckerDeathTest = CheckerTest;

TEST_F(CheckerDeathTest, FindingOnWithoutARunIsAProgrammingError) {
    // findNext before any run, and progress after stop, each fail an internal assertion whose text
    // is matched.
    EXPECT_DEATH(checker_.findNext(), "state != Done");
    open("cat");
    checker_.stop();
    std::int32_t words;
    std::int16_t percent;
    EXPECT_DEATH(checker_.progress(words, percent), "doc != 0");
}

}  // namespace
