/*
 * Tests the engine's reader for the ".lf" extra word list. Each test writes a file into a
 * temporary directory, loads it, then checks the stored entries and exact lookup. Each read
 * replaces the list held before, as the missing-file case shows.
 */
#include "extra_word_list.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_dir.h"

namespace {

// Reads an ".lf" file with the given content into the engine's extra word list.
void readList(const std::string& content) {
    qvtest::TempDir dir;
    qvtest::writeFile(dir.file("lex.lf"), content);
    // The engine is given the path without ".lf" and adds the extension itself.
    qv::readExtraWordList(dir.file("lex").c_str());
}

TEST(ExtraWordListTest, FindsExactWordsWithEitherLineEnd) {
    readList("e.g.\r\ni.e.\nph.d\r\n");
    EXPECT_EQ(qv::extraWordCount(), 3u);
    EXPECT_TRUE(qv::findInExtraWordList("e.g."));
    EXPECT_TRUE(qv::findInExtraWordList("i.e."));
    EXPECT_TRUE(qv::findInExtraWordList("ph.d"));
    // Lookup is case-sensitive and matches whole words only, never a prefix.
    EXPECT_FALSE(qv::findInExtraWordList("Ph.d"));
    EXPECT_FALSE(qv::findInExtraWordList("ph."));
}

TEST(ExtraWordListTest, LastLineWithoutLineEndKeepsItsLastCharacter) {
    readList("a.b\nc.d");
    EXPECT_TRUE(qv::findInExtraWordList("c.d"));
}

// Checks never look up the empty word, so empty lines are stored but match no word.
TEST(ExtraWordListTest, EmptyLinesAreStoredAsEmptyWords) {
    readList("\n\nx.y\n");
    EXPECT_EQ(qv::extraWordCount(), 3u);
    EXPECT_STREQ(qv::extraWord(0), "");
    EXPECT_TRUE(qv::findInExtraWordList("x.y"));
    EXPECT_FALSE(qv::findInExtraWordList("x"));
}

// A 73-character line becomes two entries of 63 and 10 characters, and both count towards the
// limit.
TEST(ExtraWordListTest, LongLinesAreReadInPiecesOf63) {
    std::string line = std::string(63, 'a') + std::string(10, 'b');
    readList(line + "\n");
    ASSERT_EQ(qv::extraWordCount(), 2u);
    EXPECT_EQ(std::string(qv::extraWord(0)), std::string(63, 'a'));
    EXPECT_EQ(std::string(qv::extraWord(1)), std::string(10, 'b'));
}

// Lines from index 128 on are dropped, so w.127, the 128th line, is the last one kept.
TEST(ExtraWordListTest, KeepsTheFirst128Lines) {
    std::string content;
    for (int i = 0; i < 200; ++i) {
        char word[8];
        std::snprintf(word, sizeof word, "w.%03d", i);
        content += std::string(word) + "\n";
    }
    readList(content);
    EXPECT_EQ(qv::extraWordCount(), qv::kMaxExtraWords);
    EXPECT_TRUE(qv::findInExtraWordList("w.127"));
    EXPECT_FALSE(qv::findInExtraWordList("w.128"));
}

// A list is loaded first to show that a failed read empties it instead of keeping the old words.
TEST(ExtraWordListTest, MissingFileLeavesTheListEmpty) {
    readList("a.b\n");
    qvtest::TempDir dir;
    qv::readExtraWordList(dir.file("absent").c_str());
    EXPECT_EQ(qv::extraWordCount(), 0u);
    EXPECT_FALSE(qv::findInExtraWordList("a.b"));
}

}  // namespace
