/*
 * Checks that QV_VERSION writes a terminated version text cut to the size it is given, and never
 * writes at or past that size. Each buffer is 8 bytes larger than the size and starts as '#', so
 * any stray write shows as a changed byte. Bytes after the text, up to the size, must be zero. At
 * 50 bytes the text also carries a notice.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "quorvlib.h"

namespace {

struct VersionCase {
    int16_t size;
    std::string expected;
};

void PrintTo(const VersionCase& c, std::ostream* out) { *out << "size " << c.size; }

class VersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionTest, WritesWhatFitsAndNothingBeyondTheBuffer) {
    const VersionCase& c = GetParam();
    std::vector<char> buffer(static_cast<std::size_t>(c.size) + 8, '#');
    QV_VERSION(buffer.data(), c.size);
    EXPECT_EQ(std::string(buffer.data()), c.expected);
    for (std::size_t i = std::string(buffer.data()).size(); i < static_cast<std::size_t>(c.size);
         ++i) {
        EXPECT_EQ(buffer[i], '\0') << "byte " << i;
    }
    for (std::size_t i = static_cast<std::size_t>(c.size); i < buffer.size(); ++i) {
        EXPECT_EQ(buffer[i], '#') << "byte " << i << " lies outside the buffer";
    }
}

// "1.2" needs 4 bytes with its terminator, so smaller sizes cut it. Sizes up to 49 get the bare
// version.
INSTANTIATE_TEST_SUITE_P(Sizes, VersionTest,
                         testing::Values(VersionCase{1, ""}, VersionCase{2, "1"},
                                         VersionCase{3, "1."}, VersionCase{4, "1.2"},
                                         VersionCase{20, "1.2"}, VersionCase{49, "1.2"}));

TEST(VersionNoticeTest, FiftyBytesHoldVersionBlankAndNotice) {
    char buffer[60];
    std::memset(buffer, '#', sizeof buffer);
    QV_VERSION(buffer, 50);
    std::string text(buffer);
    ASSERT_GT(text.size(), 4u);
    EXPECT_EQ(text.substr(0, 4), "1.2 ");
    EXPECT_LE(text.size(), 49u);
    EXPECT_NE(text.find("Quorvel"), std::string::npos);
    EXPECT_EQ(buffer[50], '#');
}

// Neither 0 nor -1 may write anything at buffer + 2, not even a terminator.
TEST(VersionNoticeTest, SizesBelowOneWriteNothing) {
    char buffer[4] = {'#', '#', '#', '#'};
    QV_VERSION(buffer + 2, 0);
    QV_VERSION(buffer + 2, -1);
    EXPECT_EQ(std::string(buffer, 4), "####");
}

}  // namespace
