// QV_SUGGEST through the engine's interface, with small lexicons made for each case: which
// lexicons and buckets each level searches, the two-word splits, the caller's case and
// apostrophes, and words and lists no search may read or write beyond.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "quorvlib.h"
#include "temp_dir.h"
#include "word_list_lexicon.h"

namespace {

constexpr uint16_t kListCells = 32;
const LexiconSlot kEmptySlot = {-1, nullptr, 0, 0};

struct WordArray {
    explicit WordArray(const std::vector<std::string>& words) : cells(64 * QV_WORD_SIZE, '\0') {
        slot = {QV_KIND_WORD_ARRAY, cells.data(), 64, 0};
        for (const std::string& word : words) {
            QV_ADDTOLEX(&slot, word.c_str());
        }
    }
    std::vector<char> cells;
    LexiconSlot slot;
};

LexiconSet makeSet(const LexiconSlot& lexicon1, int16_t level, int16_t useMainLexicon) {
    return {QV_SET_MAGIC1, QV_SET_MAGIC2, lexicon1, kEmptySlot, kEmptySlot, level, useMainLexicon};
}

using Cells = std::vector<SuggestionEntry>;

std::string wordOf(const SuggestionEntry& entry) {
    return std::string(entry.word, strnlen(entry.word, sizeof entry.word));
}

std::vector<std::string> wordsOf(const Cells& cells) {
    std::vector<std::string> words;
    for (const SuggestionEntry& entry : cells) {
        if (entry.word[0] != '\0') {
            words.push_back(wordOf(entry));
        }
    }
    return words;
}

bool lists(const Cells& cells, const std::string& word) {
    std::vector<std::string> words = wordsOf(cells);
    return std::find(words.begin(), words.end(), word) != words.end();
}

int scoreOf(const Cells& cells, const std::string& word) {
    for (const SuggestionEntry& entry : cells) {
        if (entry.word[0] != '\0' && wordOf(entry) == word) {
            return entry.score;
        }
    }
    return -1;
}

Cells suggest(const LexiconSet& set, const char* word, uint16_t count = kListCells) {
    Cells cells(count);
    EXPECT_EQ(QV_SUGGEST(&set, word, cells.data(), count), 0) << word;
    return cells;
}

const std::string kWord23 = "bcdefghijklmnopqrstuvwx";
const std::string kWord24 = kWord23 + "y";

// The main lexicon for these tests: buckets "ac", "bc", "bo", "ca", "lo", "ta" and "th", and the
// two-letter words "an", "at" and "to".
const std::vector<std::string> kMainWords = {"act", "acts", "box",   "cat",  "cart", "cave",
                                             "lot", "tax",  "the",   "then", "they", "an",
                                             "at",  "to",   kWord23, kWord24};

class SuggestTest : public testing::Test {
  protected:
    SuggestTest() {
        qvtest::writeWordListLexicon(kMainWords, dir_.file("main"));
        install_ = std::make_unique<qvtest::MainLexiconInstall>(dir_.file("main"));
    }
    void SetUp() override { ASSERT_TRUE(install_->opened()); }

    qvtest::TempDir dir_;
    std::unique_ptr<qvtest::MainLexiconInstall> install_;
};

TEST_F(SuggestTest, WordArrayProposalScoredInTheFirstCell) {
    WordArray user({"the", "xyz"});  // xyz scores 0 and is not proposed
    Cells cells = suggest(makeSet(user.slot, 3, 0), "teh");
    EXPECT_EQ(wordOf(cells[0]), "the");
    EXPECT_EQ(cells[0].score, 55);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].word[0], '\0') << i;
    }
}

TEST_F(SuggestTest, KeepsTheCaseAndApostrophesOfTheCallersWord) {
    WordArray user({"the"});
    LexiconSet set = makeSet(user.slot, 3, 0);
    for (auto [typed, proposed] :
         std::vector<std::pair<const char*, const char*>>{{"Teh", "The"},
                                                          {"TEH", "THE"},
                                                          {"'teh", "'the"},
                                                          {"teh's", "the's"},
                                                          {"TEH'S", "THE'S"}}) {
        EXPECT_EQ(wordOf(suggest(set, typed)[0]), proposed) << typed;
    }
}

TEST_F(SuggestTest, ListsAWordFoundInTwoLexiconsOnce) {
    WordArray user({"the"});
    Cells cells = suggest(makeSet(user.slot, 4, 1), "teh");  // no "te" bucket: level 1 finds "th"
    std::vector<std::string> words = wordsOf(cells);
    EXPECT_EQ(std::count(words.begin(), words.end(), "the"), 1);
    EXPECT_TRUE(lists(cells, "then"));
}

TEST_F(SuggestTest, ProposesSplitsWhoseHalvesAreAccepted) {
    Cells cells = suggest(makeSet(kEmptySlot, 3, 1), "alot");
    EXPECT_EQ(scoreOf(cells, "a lot"), 75);
    EXPECT_EQ(wordOf(cells[0]), "a lot");
}

TEST_F(SuggestTest, SplitsRespectTheExclusionLexiconButProposalsDoNot) {
    WordArray excluded({"lot", "cart"});
    LexiconSet set = makeSet(kEmptySlot, 2, 1);
    set.excluded = excluded.slot;
    EXPECT_FALSE(lists(suggest(set, "alot"), "a lot"));
    EXPECT_TRUE(lists(suggest(set, "cat"), "cart"));
}

TEST_F(SuggestTest, SplitOfTwentyFiveCharactersIsDropped) {
    LexiconSet set = makeSet(kEmptySlot, 3, 1);
    EXPECT_TRUE(lists(suggest(set, ("a" + kWord23).c_str()), "a " + kWord23));
    Cells cells = suggest(set, ("a" + kWord24).c_str());
    for (const std::string& proposal : wordsOf(cells)) {
        EXPECT_EQ(proposal.find(' '), std::string::npos) << proposal;
    }
}

struct LevelCase {
    const char* word;
    int16_t level;
    std::vector<std::string> proposed;
    std::vector<std::string> notProposed;
};

class SuggestLevelTest : public SuggestTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(SuggestLevelTest, WalksTheBucketsOfItsLevel) {
    const LevelCase& c = GetParam();
    Cells cells = suggest(makeSet(kEmptySlot, c.level, 1), c.word);
    for (const std::string& word : c.proposed) {
        EXPECT_TRUE(lists(cells, word)) << c.word << " level " << c.level << ": " << word;
    }
    for (const std::string& word : c.notProposed) {
        EXPECT_FALSE(lists(cells, word)) << c.word << " level " << c.level << ": " << word;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SuggestLevelTest,
    testing::Values(
        // Level 3: the "cat" section, running on through "cave" since no "cau" section follows.
        LevelCase{"catt", 3, {"cat", "cave"}, {"cart", "act", "tax"}},
        LevelCase{"cax", 3, {"at"}, {"cat", "cart", "act"}},  // no "cax" section: short words
        // Level 2: the own bucket "ca" and the swapped bucket "ac", whole.
        LevelCase{"cat", 2, {"cart", "cave", "act", "acts"}, {"tax", "box"}},
        // Level 1: every bucket holding a c or an a among its two initials.
        LevelCase{"cax", 1, {"cat", "act", "tax"}, {"box", "the"}},
        LevelCase{"cax", 0, {"cat", "act", "tax", "box"}, {}},
        // Level 4 falls back only where a narrower level has nothing to walk: no "cax" section
        // gives the own and the swapped bucket ...
        LevelCase{"cax", 4, {"cat", "cart", "act"}, {"tax", "box"}},
        // ... a present section is all it walks ...
        LevelCase{"catt", 4, {"cat", "cave"}, {"cart", "act"}},
        // ... no own bucket gives every bucket sharing a letter ...
        LevelCase{"qax", 4, {"cat", "tax", "act"}, {"box"}},
        // ... and no bucket sharing a letter gives every bucket.
        LevelCase{"zqx", 4, {"box", "tax"}, {}}, LevelCase{"zqx", 1, {}, {"box", "tax"}},
        // Any other level proposes the two-letter words and a and i only.
        LevelCase{"cat", 7, {"at", "an", "a"}, {"cat", "cart", "act"}},
        LevelCase{"cat", -1, {"at", "a"}, {"cat"}}));

TEST_F(SuggestTest, CompressedSlotsAreSearchedLikeTheMainLexicon) {
    qvtest::writeWordListLexicon({"dog", "dogs", "dot", "go"}, dir_.file("extra"));
    auto extra = std::make_unique<CompressedLexicon>();
    ASSERT_EQ(QV_OPENCOMPRESSEDLEX(dir_.file("extra").c_str(), extra.get()), 1);
    LexiconSlot slot = {QV_KIND_COMPRESSED, extra.get(), 0, 0};
    Cells cells = suggest(makeSet(slot, 3, 0), "dgo");
    EXPECT_TRUE(lists(cells, "go"));
    EXPECT_FALSE(lists(cells, "dog")) << "no \"dgo\" bucket at level 3";
    cells = suggest(makeSet(slot, 4, 0), "dgo");
    EXPECT_TRUE(lists(cells, "dog"));
    EXPECT_TRUE(lists(cells, "dot"));
    EXPECT_FALSE(lists(cells, "to")) << "the main lexicon is not asked";
    QV_CLOSECOMPRESSEDLEX(extra.get());
}

TEST_F(SuggestTest, FilledCellsComeFirstInDescendingScore) {
    WordArray user({"tap", "tea", "ten", "toe", "tee", "ted"});
    Cells cells = suggest(makeSet(user.slot, 0, 1), "teh");
    std::size_t filled = wordsOf(cells).size();
    ASSERT_GT(filled, 10u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].word[0] != '\0', i < filled) << i;
        if (i > 0 && i < filled) {
            EXPECT_GE(cells[i - 1].score, cells[i].score) << i;
        }
    }
}

// Short words in list order, then the own bucket and the swapped bucket in stored order; the sort
// then settles ties by its fixed procedure.
TEST_F(SuggestTest, WholeListForOneSearch) {
    Cells cells = suggest(makeSet(kEmptySlot, 2, 1), "cat");
    std::vector<std::string> scored;
    for (const SuggestionEntry& entry : cells) {
        if (entry.word[0] != '\0') {
            scored.push_back(wordOf(entry) + ":" + std::to_string(entry.score));
        }
    }
    EXPECT_EQ(scored, (std::vector<std::string>{"cat:100", "cart:66", "cave:61", "act:55",
                                                "acts:50", "at:38", "an:5", "a:5"}));
}

TEST_F(SuggestTest, AFullListKeepsTheBestProposals) {
    Cells cells = suggest(makeSet(kEmptySlot, 0, 1), "cat", 2);
    EXPECT_EQ(wordsOf(cells), (std::vector<std::string>{"cat", "cart"}));
}

TEST_F(SuggestTest, WrongTagsLeaveTheListUntouched) {
    LexiconSet set = makeSet(kEmptySlot, 3, 1);
    set.magic2 = 856;
    Cells cells(kListCells);
    std::memset(cells.data(), 0x5A, cells.size() * sizeof(SuggestionEntry));
    Cells before = cells;
    EXPECT_NE(QV_SUGGEST(&set, "teh", cells.data(), kListCells), 0);
    EXPECT_EQ(std::memcmp(cells.data(), before.data(), cells.size() * sizeof(SuggestionEntry)), 0);
}

TEST_F(SuggestTest, NothingToLookUpLeavesTheListUntouched) {
    LexiconSet set = makeSet(kEmptySlot, 3, 1);
    for (const char* word : {"", "'", " teh", "''"}) {
        Cells cells(kListCells);
        EXPECT_EQ(QV_SUGGEST(&set, word, cells.data(), kListCells), 0) << word;
        EXPECT_TRUE(wordsOf(cells).empty()) << word;
    }
    set.magic1 = 0;
    Cells cells(kListCells);
    EXPECT_EQ(QV_SUGGEST(&set, "'", cells.data(), kListCells), 0) << "the empty word comes first";
}

// Whatever the user typed, the search stays inside the caller's cells: the list is followed by
// guard cells that must come back unchanged, and a sanitizer build watches every access.
TEST_F(SuggestTest, AnyTypedTextStaysInsideTheList) {
    const std::vector<std::string> typed = {std::string(25, 'c'),
                                            "ca" + std::string(23, 't'),
                                            "c" + std::string(40, 'a') + "'s",
                                            "cat123",
                                            "c4t",
                                            "a.b,c!",
                                            "\xe9\xff\x80"
                                            "abc",
                                            "ca\xe9",
                                            "'",
                                            "''cat",
                                            "cat'",
                                            "CAT'S'",
                                            "a",
                                            "i",
                                            "at",
                                            "x",
                                            "c",
                                            "\x01\x02\x03",
                                            "al ot"};
    const std::vector<uint16_t> counts = {1, 2, kListCells};
    constexpr std::size_t kGuardCells = 2;
    for (int16_t level : {0, 1, 2, 3, 4, 9}) {
        LexiconSet set = makeSet(kEmptySlot, level, 1);
        for (uint16_t count : counts) {
            for (const std::string& word : typed) {
                auto cells = std::make_unique<SuggestionEntry[]>(count + kGuardCells);
                std::memset(cells.get() + count, 0x5A, kGuardCells * sizeof(SuggestionEntry));
                EXPECT_EQ(QV_SUGGEST(&set, word.c_str(), cells.get(), count), 0) << word;
                for (uint16_t i = 0; i < count; ++i) {
                    EXPECT_EQ(strnlen(cells[i].word, sizeof cells[i].word) < 26, true) << word;
                    EXPECT_TRUE(cells[i].word[0] == '\0' ||
                                (cells[i].score >= 0 && cells[i].score <= 100))
                        << word;
                }
                const auto* guard = reinterpret_cast<const unsigned char*>(cells.get() + count);
                EXPECT_TRUE(std::all_of(guard, guard + kGuardCells * sizeof(SuggestionEntry),
                                        [](unsigned char b) { return b == 0x5A; }))
                    << word << " with " << count << " cells";
            }
        }
    }
}

TEST_F(SuggestTest, ListsThatAreNotEmptyOnEntry) {
    // Cells the caller left filled take part like found proposals; one has no NUL in its bytes.
    Cells cells(3);
    std::memset(cells[0].word, 'q', sizeof cells[0].word);
    cells[0].score = 90;
    std::strcpy(cells[1].word, "zzz");
    cells[1].score = 1;
    LexiconSet set = makeSet(kEmptySlot, 3, 1);
    EXPECT_EQ(QV_SUGGEST(&set, "Catt", cells.data(), 3), 0);
    EXPECT_EQ(wordsOf(cells), (std::vector<std::string>{"Q" + std::string(24, 'q'), "Cat", "Cave"}))
        << "the caller's cell is cut to 25 characters and the lowest, zzz, is replaced";
}

TEST_F(SuggestTest, ACountOfZeroTouchesNoCell) {
    LexiconSet set = makeSet(kEmptySlot, 4, 1);
    EXPECT_EQ(QV_SUGGEST(&set, "teh", nullptr, 0), 0);
}

}  // namespace
