/*
 * Tests the remembered-word table through QV_REMEMBERWORD and QV_FINDREMWORD, where the caller
 * owns both the entries and the count. Table passes the vector's size as the capacity and its
 * count by pointer, so the engine reads and updates how many cells are used. Lookup is given only
 * the first count entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvlib.h"

namespace {

struct Table {
    explicit Table(uint16_t capacity) : entries(capacity) {}
    // Returns 1 when the word is stored, and -1 when it is already present or the table is full;
    // in the shown cases count rises only on success.
    int16_t remember(const char* word, int16_t action = 0, const char* replacement = nullptr) {
        return QV_REMEMBERWORD(entries.data(), static_cast<uint16_t>(entries.size()), &count, word,
                               action, replacement);
    }
    int16_t find(const char* word) const { return QV_FINDREMWORD(entries.data(), count, word); }
    std::vector<RememberedWord> entries;
    uint16_t count = 0;
};

TEST(RememberedWordsTest, StoresTheNormalisedWordAndFindsItsVariants) {
    Table table(4);
    // The key is stored in normalised form, so Dog's becomes dog, while the replacement keeps its
    // case.
    EXPECT_EQ(table.remember("Dog's", 1, "Hound"), 1);
    EXPECT_STREQ(table.entries[0].word, "dog");
    EXPECT_STREQ(table.entries[0].replacement, "Hound");
    EXPECT_EQ(table.entries[0].action, 1);
    EXPECT_EQ(table.find("DOG"), 0);
    EXPECT_EQ(table.find("dog'"), 0);
    // dogs' normalises to dogs, which differs from dog.
    EXPECT_EQ(table.find("dogs'"), -1);
}

TEST(RememberedWordsTest, KeepsEntriesSorted) {
    Table table(4);
    for (const char* word : {"b", "a", "c"}) {
        EXPECT_EQ(table.remember(word), 1);
    }
    EXPECT_STREQ(table.entries[0].word, "a");
    EXPECT_STREQ(table.entries[1].word, "b");
    EXPECT_STREQ(table.entries[2].word, "c");
    EXPECT_EQ(table.find("c"), 2);
}

TEST(RememberedWordsTest, RefusesRepeatsAndFullTables) {
    Table table(2);
    EXPECT_EQ(table.remember("word", 1, "first"), 1);
    // WORD normalises to the stored word, so it is refused and the first entry's action and
    // replacement stay as they were.
    EXPECT_EQ(table.remember("WORD", 0, "second"), -1);
    EXPECT_EQ(table.entries[0].action, 1);
    EXPECT_STREQ(table.entries[0].replacement, "first");
    EXPECT_EQ(table.remember("other"), 1);
    EXPECT_EQ(table.remember("third"), -1);
    EXPECT_EQ(table.count, 2);

    // A table with no capacity refuses every insert and finds nothing.
    Table none(0);
    EXPECT_EQ(none.remember("word"), -1);
    EXPECT_EQ(none.find("word"), -1);
}

TEST(RememberedWordsTest, CutsReplacementsAndReadsNullAsEmpty) {
    Table table(4);
    std::string longReplacement(30, 'R');
    EXPECT_EQ(table.remember("long", 1, longReplacement.c_str()), 1);
    // Replacements are cut to 25 characters.
    EXPECT_EQ(std::string(table.entries[0].replacement), std::string(25, 'R'));
    EXPECT_EQ(table.remember("none", 0, nullptr), 1);
    EXPECT_STREQ(table.entries[1].replacement, "");
    // An empty normalised word is stored like any other.
    EXPECT_EQ(table.remember("'"), 1);
    EXPECT_EQ(table.find("'"), 0);
}

}  // namespace
