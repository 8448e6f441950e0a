/*
 * Checks normaliseWord, which turns a typed word into its lookup form, and foldedCompare, a
 * comparison that ignores case. Before each normalise case the output buffer is filled with 'x'.
 * The test can then prove that every byte from the returned length up to kWordSize becomes NUL,
 * and that the length matches the string.
 */
#include "normalise.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "word_buffer.h"

namespace {

struct NormaliseCase {
    std::string input;
    std::string expected;
};

// Lets gtest name a failing parameter by its input instead of dumping the struct's bytes.
void PrintTo(const NormaliseCase& c, std::ostream* out) { *out << '"' << c.input << '"'; }

class NormaliseWordTest : public testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseWordTest, GivesTheLookupForm) {
    const NormaliseCase& c = GetParam();
    char buffer[qv::kWordSize];
    std::memset(buffer, 'x', sizeof buffer);
    std::size_t length = qv::normaliseWord(c.input.c_str(), buffer);
    EXPECT_EQ(std::string(buffer), c.expected);
    EXPECT_EQ(length, c.expected.size());
    for (std::size_t i = length; i < qv::kWordSize; ++i) {
        EXPECT_EQ(buffer[i], '\0') << "byte " << i << " of " << c.input;
    }
}

// Together the cases show the rules. Results are cut to 25 characters, so 30 a's plus 's give 25
// a's. Only A to Z are lowered, and \xC9 is left as it is. A space ends the word, but a tab does
// not. A trailing 's or a trailing apostrophe is removed.
INSTANTIATE_TEST_SUITE_P(
    Examples, NormaliseWordTest,
    testing::Values(NormaliseCase{"Dog's", "dog"}, NormaliseCase{"dogs'", "dogs"},
                    NormaliseCase{"''x", "'x"}, NormaliseCase{"IT'S", "it"},
                    NormaliseCase{"'", ""}, NormaliseCase{"new york", "new"},
                    NormaliseCase{"O'Brien's", "o'brien"}, NormaliseCase{"rock'n'roll", "rock'n'roll"},
                    NormaliseCase{std::string(30, 'a') + "'s", std::string(25, 'a')},
                    NormaliseCase{std::string(24, 'b') + "'s", std::string(24, 'b')},
                    NormaliseCase{" leading", ""}, NormaliseCase{"tab\tin", "tab\tin"},
                    NormaliseCase{"\xC9T\xC9", "\xC9t\xC9"}, NormaliseCase{"'s", "s"},
                    NormaliseCase{"s'", "s"}, NormaliseCase{"''", ""}));

TEST(FoldedCompareTest, IgnoresCaseOfLettersOnly) {
    EXPECT_EQ(qv::foldedCompare("Apple", "aPPLE"), 0);
    EXPECT_LT(qv::foldedCompare("app", "apple"), 0);
    EXPECT_GT(qv::foldedCompare("b", "A"), 0);
    // Lower-case letters map up, so the six characters between Z and a sort after every letter.
    EXPECT_LT(qv::foldedCompare("qa", "q_"), 0);
    // '[' lies between Z and a, so it sorts after the folded z.
    EXPECT_LT(qv::foldedCompare("qz", "q["), 0);
    EXPECT_LT(qv::foldedCompare("q'", "qa"), 0);
    EXPECT_LT(qv::foldedCompare("q9", "qa"), 0);
    // \xE9 sorts after z, so bytes compare as unsigned values.
    EXPECT_GT(qv::foldedCompare("\xE9", "z"), 0);
}

}  // namespace
