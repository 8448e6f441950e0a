/*
 * Exercises qv::TargetList, qv::restoreCase and qv::sortSuggestions on arrays of SuggestionEntry
 * cells that the test owns and the engine edits in place. cell builds a filled entry, and describe
 * renders a whole array, so each expectation compares one vector of "word:score" texts. A
 * TargetList is built over cells that may already hold words, and those words compete like added
 * ones. restoreCase rewrites one cell from a typed original, and sortSuggestions reorders a whole
 * array.
 */
#include "target_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<SuggestionEntry>;

// Copies at most sizeof word - 1 characters into a zeroed entry, so the last byte stays the
// terminator and longer words are cut.
SuggestionEntry cell(const std::string& word, int16_t score) {
    SuggestionEntry entry{};
    std::strncpy(entry.word, word.c_str(), sizeof entry.word - 1);
    entry.score = score;
    return entry;
}

// The cells as "word:score" texts, empty cells as "-".
std::vector<std::string> describe(const Cells& cells) {
    std::vector<std::string> out;
    for (const SuggestionEntry& entry : cells) {
        // strnlen keeps the read inside the cell, because a caller's cell may fill every word byte
        // without a terminator, as the heap test below sets up.
        out.push_back(entry.word[0] == '\0'
                          ? "-"
                          : std::string(entry.word, strnlen(entry.word, sizeof entry.word)) + ":" +
                                std::to_string(entry.score));
    }
    return out;
}

using Texts = std::vector<std::string>;

// Candidates take the first empty cells in the order they come, and unused cells stay empty.
TEST(AddCandidateTest, FillsFromTheFrontAndListsAWordOnce) {
    Cells cells(4);
    qv::TargetList list(cells.data(), cells.size());
    list.addCandidate("the", 55);
    list.addCandidate("then", 40);
    list.addCandidate("the", 90);  // already listed: keeps its first score
    EXPECT_EQ(describe(cells), (Texts{"the:55", "then:40", "-", "-"}));
}

// Trace: cc:50 only ties the lowest 50 and is dropped. dd:51 replaces aa, the first 50, and ee:51
// replaces bb. ff:51 ties the lowest 51 and is dropped. gg:52 replaces dd, the first of the two
// 51s.
TEST(AddCandidateTest, FullListReplacesTheFirstLowestOnlyForAStrictlyHigherScore) {
    Cells cells = {cell("aa", 50), cell("bb", 50)};
    qv::TargetList list(cells.data(), cells.size());
    list.addCandidate("cc", 50);
    EXPECT_EQ(describe(cells), (Texts{"aa:50", "bb:50"}));
    list.addCandidate("dd", 51);
    EXPECT_EQ(describe(cells), (Texts{"dd:51", "bb:50"}));
    list.addCandidate("ee", 51);
    EXPECT_EQ(describe(cells), (Texts{"dd:51", "ee:51"}));
    list.addCandidate("ff", 51);
    list.addCandidate("dd", 99);  // a listed word never changes score, even in a full list
    EXPECT_EQ(describe(cells), (Texts{"dd:51", "ee:51"}));
    list.addCandidate("gg", 52);
    EXPECT_EQ(describe(cells), (Texts{"gg:52", "ee:51"}));
}

// b and c share the lowest score 10. d:20 lands in b's cell because b comes first, and a:30 is
// never a target.
TEST(AddCandidateTest, ReplacesTheFirstOfEqualLowestScores) {
    Cells cells = {cell("a", 30), cell("b", 10), cell("c", 10)};
    qv::TargetList list(cells.data(), cells.size());
    list.addCandidate("d", 20);
    EXPECT_EQ(describe(cells), (Texts{"a:30", "d:20", "c:10"}));
}

// keep:90 is ignored because keep is held. new:5 fills the empty middle cell even though it scores
// below late:10. With the list full, new:5 is now the lowest, so more:6 replaces it.
TEST(AddCandidateTest, CallerFilledCellsTakePart) {
    Cells cells = {cell("keep", 40), SuggestionEntry{}, cell("late", 10)};
    qv::TargetList list(cells.data(), cells.size());
    list.addCandidate("keep", 90);
    list.addCandidate("new", 5);
    EXPECT_EQ(describe(cells), (Texts{"keep:40", "new:5", "late:10"}));
    list.addCandidate("more", 6);
    EXPECT_EQ(describe(cells), (Texts{"keep:40", "more:6", "late:10"}));
}

// The 25-character candidate must count as different from the 26 stored x's. With its higher score
// it replaces that cell, which then ends in a terminator.
TEST(AddCandidateTest, ReadsACallerCellOnlyWithinItsBytes) {
    // One cell on the heap, all 26 word bytes taken: comparing may not run past them.
    auto cells = std::make_unique<SuggestionEntry[]>(1);
    std::memset(cells[0].word, 'x', sizeof cells[0].word);
    cells[0].score = 1;
    qv::TargetList list(cells.get(), 1);
    list.addCandidate(std::string(25, 'x').c_str(), 2);
    EXPECT_EQ(std::string(cells[0].word), std::string(25, 'x'));
    EXPECT_EQ(cells[0].score, 2);
}

// original is the typed word, proposal the cell's text before the call, and restored the text
// expected after it.
struct RestoreCase {
    std::string original;
    std::string proposal;
    std::string restored;
};

class RestoreCaseTest : public testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreCaseTest, Restores) {
    const RestoreCase& c = GetParam();
    SuggestionEntry entry = cell(c.proposal, 50);
    qv::restoreCase(c.original.c_str(), entry);
    EXPECT_EQ(std::string(entry.word), c.restored) << c.original;
    // Whatever the case, byte 25 of the word stays the terminator.
    EXPECT_EQ(entry.word[25], '\0');
}

// k25 fills all 25 characters a cell can hold, and k24 leaves room for exactly one more.
const std::string k25(25, 'b');
const std::string k24(24, 'b');

// Traces: for "'x", the leading apostrophe plus 25 b's would need 26 characters, so the proposal
// keeps 24. For "xy's", the 24 b's leave room only for the apostrophe of "'s". "tEH" is mixed, so
// "they" takes lower, upper, upper by place and keeps its y.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreCaseTest,
    testing::Values(RestoreCase{"teh", "the", "the"}, RestoreCase{"Teh", "the", "The"},
                    RestoreCase{"TEH", "the", "THE"}, RestoreCase{"'teh", "the", "'the"},
                    RestoreCase{"teh's", "the", "the's"}, RestoreCase{"TEH'S", "the", "THE'S"},
                    RestoreCase{"'TEH'", "the", "'THE'"}, RestoreCase{"dogs'", "dog", "dog'"},
                    RestoreCase{"tEH", "they", "tHEy"},  // capitals copied place by place
                    RestoreCase{"TE", "then", "THEN"},   // all capitals run past the end
                    RestoreCase{"A", "a lot", "A LOT"}, RestoreCase{"a1b", "alb", "alb"},
                    RestoreCase{"A1B", "alb", "ALB"},
                    RestoreCase{"123", "one", "ONE"},  // no letters count as all capitals
                    RestoreCase{"caf\xe9", "cafe", "cafe"}, RestoreCase{"CAF\xe9", "cafe", "CAFE"},
                    RestoreCase{"it'S", "it", "it's"},  // "'s" follows all-capitals, not the S
                    RestoreCase{"'s", "as", "'as"},     // without its apostrophe "s" is too short
                    RestoreCase{"'", "a", "'A"},
                    // The cell holds at most 25 characters: the proposal is cut for a leading
                    // apostrophe, and appended endings are cut.
                    RestoreCase{"'x", k25, "'" + k24}, RestoreCase{"xy's", k24, k24 + "'"},
                    RestoreCase{"'xy's", k24, "'" + k24}));

// The 42-character original is longer than any cell yet is read in full. All its letters are
// capitals, so "ox" becomes "OX", and its "'S" ending is kept.
TEST(RestoreCaseTest, TakesTheWholeOriginalHoweverLong) {
    std::string original = std::string(40, 'X') + "'S";
    SuggestionEntry entry = cell("ox", 50);
    qv::restoreCase(original.c_str(), entry);
    EXPECT_STREQ(entry.word, "OX'S");
}

// Two empty cells lie among three filled ones. After sorting, both are last and y:7 is first.
TEST(SortSuggestionsTest, OrdersByDescendingScoreWithFilledCellsFirst) {
    Cells cells = {SuggestionEntry{}, cell("x", 3), SuggestionEntry{}, cell("y", 7), cell("z", 3)};
    qv::sortSuggestions(cells.data(), cells.size());
    // The gap-2 pass carries z past x; equal scores are never swapped back.
    EXPECT_EQ(describe(cells), (Texts{"y:7", "z:3", "x:3", "-", "-"}));
}

// b and a swap places although both score 5, so equal scores do not keep their input order. The
// expectation pins the order the gaps give.
TEST(SortSuggestionsTest, OrderAmongEqualScoresFollowsTheGaps) {
    Cells cells = {cell("a", 5), cell("b", 5), cell("c", 9), cell("d", 5)};
    qv::sortSuggestions(cells.data(), cells.size());
    EXPECT_EQ(describe(cells), (Texts{"c:9", "b:5", "a:5", "d:5"}));
}

// i % 5 == 0 empties indices 0, 5, ..., 30: seven of 32 cells, leaving 25 filled. After sorting,
// index 24 is the last filled cell and index 25 the first empty one.
TEST(SortSuggestionsTest, SortsAnyListIntoDescendingOrder) {
    Cells cells;
    for (int i = 0; i < 32; ++i) {
        // Multiplying by 37 modulo 101 scatters the scores, e.g. i = 3 gives 111 % 101 = 10.
        int16_t score = static_cast<int16_t>((i * 37) % 101);
        cells.push_back(i % 5 == 0 ? SuggestionEntry{} : cell("w" + std::to_string(i), score));
    }
    qv::sortSuggestions(cells.data(), cells.size());
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (cells[i].word[0] != '\0') {
            ASSERT_NE(cells[i - 1].word[0], '\0') << "filled cell " << i << " after an empty one";
            EXPECT_GE(cells[i - 1].score, cells[i].score) << i;
        }
    }
    EXPECT_EQ(cells[24].word[0], 'w');
    EXPECT_EQ(cells[25].word[0], '\0');
}

TEST(SortSuggestionsTest, HandlesTinyLists) {
    Cells one = {cell("only", 10)};
    qv::sortSuggestions(one.data(), one.size());
    EXPECT_EQ(describe(one), (Texts{"only:10"}));
    // A null array with zero cells must be accepted without failing.
    qv::sortSuggestions(nullptr, 0);
}

}  // namespace
