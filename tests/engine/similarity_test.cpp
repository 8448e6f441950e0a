#include "similarity.h"

#include <gtest/gtest.h>

namespace {

struct SimilarityCase {
    const char* word;
    const char* candidate;
    int score;
};

class SimilarityTest : public testing::TestWithParam<SimilarityCase> {};

TEST_P(SimilarityTest, Scores) {
    const SimilarityCase& c = GetParam();
    EXPECT_EQ(qv::similarity(c.word, c.candidate), c.score) << c.word << " / " << c.candidate;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimilarityTest,
    testing::Values(SimilarityCase{"teh", "the", 55},           // transposition
                    SimilarityCase{"speling", "spelling", 85},  // candidate has an extra letter
                    SimilarityCase{"recieve", "receive", 80},
                    SimilarityCase{"alot", "a lot", 75},  // a two-word split
                    SimilarityCase{"cat", "cart", 66},
                    SimilarityCase{"cat", "ca", 66},  // candidate shorter: no penalty
                    SimilarityCase{"apple", "a", 20}, SimilarityCase{"abc", "xyz", 0},
                    SimilarityCase{"spelling", "spelling", 100},  // identical words
                    SimilarityCase{"a", "a", 100},
                    SimilarityCase{"cart", "cat", 54},            // the word has an extra letter
                    SimilarityCase{"ab", "abcdefghijklmnop", 0},  // the length penalty floors at 0
                    SimilarityCase{"ab", "abcdefghij", 33},       // 12 - 8 = 4 points of 12
                    SimilarityCase{"abc", "", 0},
                    SimilarityCase{"", "abc", 0},  // no division by zero
                    SimilarityCase{"ab", "ba", 33},
                    SimilarityCase{"x\xe9y", "x\xe9y", 100}));  // any byte compares as itself

}  // namespace
