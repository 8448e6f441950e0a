/*
 * Pins down BoundedString's buffer rules and edge cases. The capacity is the next multiple of
 * eight above the text and its NUL. Assignment reuses a buffer that fits, and append grows one
 * step sooner than assignment. Buffers never shrink, and text is cut at kMaxLength. The tests also
 * fix charAt, the find functions, left and right at their edges, the hash values and byte-for-byte
 * equality.
 */
#include "bounded_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qv {
namespace {

struct CapacityCase {
    int length;
    std::uint16_t capacity;
};

// Seven characters and the NUL make 8, which lands on a multiple of eight, so the capacity steps
// up to 16. Six characters need 7 and get 8.
TEST(BoundedStringTest, CapacityIsTheNextMultipleOfEightAboveTheText) {
    const CapacityCase cases[] = {
        {0, 8}, {6, 8}, {7, 16}, {8, 16}, {14, 16}, {15, 24}, {BoundedString::kMaxLength, 65528},
    };
    for (const CapacityCase& c : cases) {
        EXPECT_EQ(BoundedString::capacityFor(c.length), c.capacity) << "length " << c.length;
        const BoundedString s(std::string(c.length, 'x').c_str());
        EXPECT_EQ(s.maxLen(), c.capacity) << "length " << c.length;
        EXPECT_EQ(s.length(), c.length);
    }
    const BoundedString empty;
    EXPECT_EQ(empty.length(), 0);
    EXPECT_EQ(empty.maxLen(), 8);
    EXPECT_STREQ(empty.chars(), "");
}

// 100 characters need 101 bytes, rounded up to 104, and s keeps that buffer. The copy is sized for
// "ab" alone. Appending to the copy must leave s untouched.
TEST(BoundedStringTest, CopyIsSizedForTheTextAndOwnsItsBuffer) {
    BoundedString s(std::string(100, 'x').c_str());
    s = "ab";
    ASSERT_EQ(s.maxLen(), 104);

    BoundedString copy(s);
    EXPECT_EQ(copy.maxLen(), 8);
    EXPECT_NE(copy.chars(), s.chars());
    copy += "cd";
    EXPECT_STREQ(s.chars(), "ab");
    EXPECT_STREQ(copy.chars(), "abcd");
}

TEST(BoundedStringTest, AssignmentKeepsABufferThatFitsAndOtherwiseGrowsByTheSizeRule) {
    BoundedString s(std::string(100, 'x').c_str());
    const char* buffer = s.chars();
    s = "ab";
    EXPECT_EQ(s.chars(), buffer);
    EXPECT_EQ(s.maxLen(), 104);
    EXPECT_EQ(s.length(), 2);
    EXPECT_STREQ(s.chars(), "ab");

    BoundedString small("abc");
    // "abc" has 8 bytes. Twenty characters need 21, rounded up to 24.
    small = std::string(20, 'y').c_str();
    EXPECT_EQ(small.maxLen(), 24);
    EXPECT_EQ(small, std::string(20, 'y').c_str());

    // Unlike append, assignment keeps a buffer that the text exactly fills.
    BoundedString fits("a");
    buffer = fits.chars();
    fits = "abcdefg";
    EXPECT_EQ(fits.chars(), buffer);
    EXPECT_EQ(fits.maxLen(), 8);
    // Eight characters and the NUL make 9, one byte more than the buffer holds.
    fits = "abcdefgh";
    EXPECT_EQ(fits.maxLen(), 16);
}

TEST(BoundedStringTest, SelfAssignmentChangesNothing) {
    BoundedString s("same");
    const char* buffer = s.chars();
    BoundedString& alias = s;
    // Assigning through an alias of the same object must neither reallocate nor lose the text.
    s = alias;
    EXPECT_EQ(s.chars(), buffer);
    EXPECT_STREQ(s.chars(), "same");
}

TEST(BoundedStringTest, AppendGrowsWhenTheResultWouldFillTheBuffer) {
    BoundedString s("hello");
    ASSERT_EQ(s.maxLen(), 8);
    s += "!";  // 6 characters and the NUL stay in 8 bytes
    EXPECT_EQ(s.maxLen(), 8);
    EXPECT_STREQ(s.chars(), "hello!");

    BoundedString t("hello");
    t += "ab";  // 5 + 2 + 1 = 8 does not stay in 8
    EXPECT_EQ(t.maxLen(), 16);
    EXPECT_EQ(t.length(), 7);
    EXPECT_STREQ(t.chars(), "helloab");

    t += BoundedString();
    EXPECT_STREQ(t.chars(), "helloab");
}

TEST(BoundedStringTest, BufferNeverShrinks) {
    BoundedString s;
    for (int i = 0; i < 40; ++i) {
        s += "x";
    }
    const std::uint16_t grown = s.maxLen();
    EXPECT_EQ(grown, 48);
    // Neither the empty text nor 30 characters (which alone would get 32) gives back the 48 bytes.
    s = "";
    EXPECT_EQ(s.maxLen(), grown);
    s = BoundedString(std::string(30, 'z').c_str());
    EXPECT_EQ(s.maxLen(), grown);
    EXPECT_EQ(s.length(), 30);
}

TEST(BoundedStringTest, AppendingAStringToItselfDoublesIt) {
    BoundedString s("abcd");
    s += s;  // grows on the way, so the source must be read before the old buffer goes
    EXPECT_STREQ(s.chars(), "abcdabcd");
    s += s;
    EXPECT_STREQ(s.chars(), "abcdabcdabcdabcd");
}

// Index 3 is the terminator. Indexes past the text and negative indexes also give NUL instead of
// reading outside the buffer.
TEST(BoundedStringTest, CharAtYieldsNulOutsideTheText) {
    const BoundedString s("abc");
    EXPECT_EQ(s.charAt(0), 'a');
    EXPECT_EQ(s.charAt(2), 'c');
    EXPECT_EQ(s.charAt(3), '\0');
    EXPECT_EQ(s.charAt(1000), '\0');
    EXPECT_EQ(s.charAt(-1), '\0');
}

TEST(BoundedStringTest, FindFirstOfAndFindLast) {
    EXPECT_EQ(BoundedString("end.").findFirstOf(".!?"), 3);
    EXPECT_EQ(BoundedString("end").findFirstOf(".!?"), BoundedString::kNotFound);
    EXPECT_EQ(BoundedString("Why? No!").findFirstOf(".!?"), 3);
    // An empty text or an empty set of characters finds nothing.
    EXPECT_EQ(BoundedString("").findFirstOf(".!?"), BoundedString::kNotFound);
    EXPECT_EQ(BoundedString("abc").findFirstOf(""), BoundedString::kNotFound);

    EXPECT_EQ(BoundedString("A.B.TXT").findLast('.'), 3);
    EXPECT_EQ(BoundedString(".abc").findLast('.'), 0);
    EXPECT_EQ(BoundedString("abc").findLast('.'), BoundedString::kNotFound);
    // The terminator never counts as part of the text.
    EXPECT_EQ(BoundedString("abc").findLast('\0'), BoundedString::kNotFound);
}

struct CutCase {
    const char* text;
    int n;
    const char* expected;
};

// left(n) keeps one character fewer than the smaller of n and the length. "ABC" with 20 gives 2
// characters, and "FILE.TXT" with 5 gives 4.
TEST(BoundedStringTest, LeftTakesOneCharacterLessThanAsked) {
    const CutCase cases[] = {
        {"FILE.TXT", 5, "FILE"}, {"ABC", 20, "AB"}, {"ABC", 3, "AB"},
        {"ABC", 1, ""},          {"ABC", 0, ""},    {"", 1, ""},
    };
    for (const CutCase& c : cases) {
        const BoundedString result = BoundedString(c.text).left(c.n);
        EXPECT_STREQ(result.chars(), c.expected) << c.text << " left " << c.n;
        EXPECT_EQ(result.length(), static_cast<int>(std::string(c.expected).size()));
    }
    // The use it is made for: the name before the last period.
    const BoundedString name("A.B.TXT");
    // findLast gives 3, so left(4) keeps "A.B".
    EXPECT_EQ(name.left(name.findLast('.') + 1), "A.B");
}

// right(n) keeps the last min(n, length) characters. Zero or a negative n gives the empty string.
TEST(BoundedStringTest, RightTakesTheLastCharacters) {
    const CutCase cases[] = {
        {"FILE.TXT", 3, "TXT"}, {"ABC", 20, "ABC"}, {"ABC", 3, "ABC"},
        {"ABC", 0, ""},         {"ABC", -2, ""},    {"", 4, ""},
    };
    for (const CutCase& c : cases) {
        const BoundedString result = BoundedString(c.text).right(c.n);
        EXPECT_STREQ(result.chars(), c.expected) << c.text << " right " << c.n;
        EXPECT_EQ(result.length(), static_cast<int>(std::string(c.expected).size()));
    }
}

TEST(BoundedStringTest, HashValue) {
    // The values agree with doubling, then xor with each byte. 17944 doubled is 35888, and xor 'a'
    // (97) gives 35921. Doubling again and xor 'b' (98) gives 71872.
    EXPECT_EQ(BoundedString().hashValue(), 17944u);
    EXPECT_EQ(BoundedString("a").hashValue(), 35921u);
    EXPECT_EQ(BoundedString("ab").hashValue(), 71872u);
    // Bytes of 128 and above are widened as signed and set the upper bits.
    EXPECT_EQ(BoundedString("\xE9").hashValue(), 35888u ^ 0xFFFFFFE9u);
}

// Case and length both matter, and a C string compares on either side.
TEST(BoundedStringTest, EqualityIsByteForByte) {
    EXPECT_EQ(BoundedString("Word"), BoundedString("Word"));
    EXPECT_FALSE(BoundedString("Word") == BoundedString("word"));
    EXPECT_FALSE(BoundedString("ab") == BoundedString("abc"));
    EXPECT_FALSE(BoundedString("abc") == "ab");
    EXPECT_TRUE(BoundedString() == "");
    EXPECT_TRUE("Word" == BoundedString("Word"));
    EXPECT_TRUE(BoundedString("a") != "b");
}

TEST(BoundedStringTest, TextBeyondTheLargestBufferIsCut) {
    const std::string huge(BoundedString::kMaxLength + 100, 'q');
    BoundedString s(huge.c_str());
    EXPECT_EQ(s.length(), BoundedString::kMaxLength);
    EXPECT_EQ(s.maxLen(), 65528);
    EXPECT_EQ(s.charAt(BoundedString::kMaxLength - 1), 'q');

    // Only "bc" of "bcdef" fits after kMaxLength-2 characters, so the last three are "abc". A
    // further append changes neither length nor buffer.
    BoundedString t(std::string(BoundedString::kMaxLength - 2, 'a').c_str());
    t += "bcdef";
    EXPECT_EQ(t.length(), BoundedString::kMaxLength);
    EXPECT_EQ(t.right(3), "abc");
    t += "more";
    EXPECT_EQ(t.length(), BoundedString::kMaxLength);
    EXPECT_EQ(t.maxLen(), 65528);
}

}  // namespace
}  // namespace qv
