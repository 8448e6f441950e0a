// Suggestions from the real main lexicon for misspellings people actually make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvlib.h"
#include "word_list_lexicon.h"

namespace {

constexpr uint16_t kListCells = 32;
constexpr std::size_t kTopPlaces = 5;

struct Misspelling {
    const char* typed;
    const char* meant;
};

LexiconSet mainOnly(int16_t level) {
    LexiconSlot none = {-1, nullptr, 0, 0};
    return {QV_SET_MAGIC1, QV_SET_MAGIC2, none, none, none, level, 1};
}

// The place of `meant` among the proposals, or -1, and the proposals for a failure message.
int placeOf(const LexiconSet& set, const Misspelling& m, std::string& proposals) {
    std::vector<SuggestionEntry> cells(kListCells);
    EXPECT_EQ(QV_SUGGEST(&set, m.typed, cells.data(), kListCells), 0);
    int place = -1;
    for (std::size_t i = 0; i < cells.size() && cells[i].word[0] != '\0'; ++i) {
        proposals += std::string(cells[i].word) + ":" + std::to_string(cells[i].score) + " ";
        if (place < 0 && std::string(cells[i].word) == m.meant) {
            place = static_cast<int>(i);
        }
    }
    return place;
}

class MainLexiconSuggestTest : public testing::TestWithParam<Misspelling> {
  protected:
    void SetUp() override { ASSERT_TRUE(install_.opened()); }
    qvtest::MainLexiconInstall install_{QV_MAIN_LEXICON};
};

TEST_P(MainLexiconSuggestTest, MeantWordIsAmongTheFirstFive) {
    const Misspelling& m = GetParam();
    LexiconSet set = mainOnly(4);
    ASSERT_EQ(QV_CHECKWORD(&set, m.typed), 0) << m.typed << " is not a misspelling";
    std::string proposals;
    int place = placeOf(set, m, proposals);
    EXPECT_GE(place, 0) << m.typed << " -> " << proposals;
    EXPECT_LT(place, static_cast<int>(kTopPlaces)) << m.typed << " -> " << proposals;
}

INSTANTIATE_TEST_SUITE_P(
    Common, MainLexiconSuggestTest,
    testing::Values(Misspelling{"recieve", "receive"}, Misspelling{"seperate", "separate"},
                    Misspelling{"definately", "definitely"}, Misspelling{"occured", "occurred"},
                    Misspelling{"untill", "until"}, Misspelling{"Recieve", "Receive"},
                    Misspelling{"alot", "a lot"}));

// "which" lies outside the "wic" section that level 4 walks; the wider search of level 1, which
// the user gets by asking again, proposes it.
TEST_F(MainLexiconSuggestTest, WiderLevelsReachWordsOutsideTheSection) {
    const Misspelling wich = {"wich", "which"};
    std::string proposals;
    EXPECT_LT(placeOf(mainOnly(4), wich, proposals), 0) << proposals;
    proposals.clear();
    EXPECT_GE(placeOf(mainOnly(1), wich, proposals), 0) << proposals;
}

}  // namespace
