/*
 * Checks qv::readability against a table of word, sentence, syllable and polysyllable counts,
 * comparing the grade and fog figures as one-decimal text rather than as floats. The cases expect
 * a sentence count of zero to come back as one, and both figures to stay between 0.0 and 25.0.
 */
#include "readability.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct ReadabilityCase {
    qv::RunCounts counts;
    std::uint16_t sentences;
    const char* grade;  // as the statistics dialog shows it, "%.1f"
    const char* fog;
};

// googletest calls PrintTo to describe a failing parameter, so a failure names its four counts.
void PrintTo(const ReadabilityCase& c, std::ostream* out) {
    *out << "W " << c.counts.words << " S " << c.counts.sentences << " Y " << c.counts.syllables
         << " P " << c.counts.polysyllables;
}

// Comparing the rounded text avoids exact float equality: any value that rounds to the expected
// tenth passes.
std::string shown(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

class ReadabilityTest : public testing::TestWithParam<ReadabilityCase> {};

TEST_P(ReadabilityTest, GivesTheShownFigures) {
    const ReadabilityCase& c = GetParam();
    qv::Readability figures = qv::readability(c.counts);
    EXPECT_EQ(figures.words, c.counts.words);
    EXPECT_EQ(figures.sentences, c.sentences);
    EXPECT_EQ(shown(figures.grade), c.grade);
    EXPECT_EQ(shown(figures.fog), c.fog);
}

// The fog figures fit 0.4 × (words per sentence + 100 × polysyllables per word). For example, 100
// words in 5 sentences with 10 polysyllables give 0.4 × (20 + 10) = 12.0.
INSTANTIATE_TEST_SUITE_P(Examples, ReadabilityTest,
                         testing::Values(ReadabilityCase{{0, 0, 0, 0}, 1, "0.0", "0.0"},
                                         ReadabilityCase{{3, 0, 3, 0}, 1, "0.0", "1.2"},
                                         ReadabilityCase{{100, 5, 150, 10}, 5, "9.9", "12.0"},
                                         ReadabilityCase{{12, 2, 20, 1}, 2, "6.4", "5.7"},
                                         ReadabilityCase{{1000, 1, 3000, 500}, 1, "25.0", "25.0"},
                                         ReadabilityCase{{10, 1, 10, 0}, 1, "0.1", "4.0"}));

}  // namespace
