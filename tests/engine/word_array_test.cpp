/*
 * Tests QV_ADDTOLEX and QV_DELFROMLEX on a caller-owned word array: capacity cells of QV_WORD_SIZE
 * bytes each, holding words lower-cased and in folded order, with slot.count telling how many
 * cells are in use. WordArray owns the bytes and the slot that points at them, and words() reads
 * back the first count cells. Both calls answer 1 when done and -1 on refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvlib.h"

namespace {

// A caller-owned word array and the slot that describes it.
struct WordArray {
    // Zeroed cells and a count of 0 make an empty array. Every word given to the constructor must
    // be added.
    explicit WordArray(uint16_t capacity, std::vector<std::string> words = {})
        : cells(capacity * QV_WORD_SIZE, '\0') {
        slot = {QV_KIND_WORD_ARRAY, cells.data(), capacity, 0};
        for (const std::string& word : words) {
            EXPECT_EQ(QV_ADDTOLEX(&slot, word.c_str()), 1);
        }
    }
    std::vector<std::string> words() const {
        std::vector<std::string> result;
        // Only the first count cells are read, and each starts a zero-terminated word.
        for (int i = 0; i < slot.count; ++i) {
            result.emplace_back(&cells[static_cast<std::size_t>(i) * QV_WORD_SIZE]);
        }
        return result;
    }
    std::vector<char> cells;
    LexiconSlot slot;
};

using Words = std::vector<std::string>;

TEST(AddToLexiconTest, InsertsLowerCasedInFoldedOrder) {
    WordArray array(4, {"apple", "zoo"});
    EXPECT_EQ(QV_ADDTOLEX(&array.slot, "Zebra"), 1);
    EXPECT_EQ(array.words(), (Words{"apple", "zebra", "zoo"}));
}

TEST(AddToLexiconTest, PresentWordAnswersOneEvenWhenFull) {
    WordArray array(2, {"apple", "pear"});
    // A held word answers 1 even when the array is full, and count stays 2. A new word then
    // answers -1.
    EXPECT_EQ(QV_ADDTOLEX(&array.slot, "APPLE"), 1);
    EXPECT_EQ(array.slot.count, 2);
    EXPECT_EQ(QV_ADDTOLEX(&array.slot, "plum"), -1);
    EXPECT_EQ(array.words(), (Words{"apple", "pear"}));
}

TEST(AddToLexiconTest, UnderscoreSortsAfterLetters) {
    WordArray array(4);
    // As a byte, '_' (95) sorts before 'a' (97), yet q_ ends up after qa.
    EXPECT_EQ(QV_ADDTOLEX(&array.slot, "q_"), 1);
    EXPECT_EQ(QV_ADDTOLEX(&array.slot, "qa"), 1);
    EXPECT_EQ(array.words(), (Words{"qa", "q_"}));
}

TEST(AddToLexiconTest, StoresTheWordAsGivenCutTo25) {
    WordArray array(4);
    std::string longWord = "Dog's" + std::string(30, 'x');
    EXPECT_EQ(QV_ADDTOLEX(&array.slot, longWord.c_str()), 1);
    // "Dog's" plus 30 x's is 35 characters. 25 remain, lower-cased with the apostrophe kept, and
    // byte 25 ends the cell.
    EXPECT_EQ(array.words(), (Words{"dog's" + std::string(20, 'x')}));
    EXPECT_EQ(array.cells[25], '\0');
}

TEST(AddToLexiconTest, RefusesOtherKindsAndZeroCapacity) {
    WordArray array(4);
    array.slot.kind = QV_KIND_COMPRESSED;
    EXPECT_EQ(QV_ADDTOLEX(&array.slot, "word"), -1);
    LexiconSlot empty = {QV_KIND_WORD_ARRAY, nullptr, 0, 0};
    EXPECT_EQ(QV_ADDTOLEX(&empty, "word"), -1);
}

TEST(DeleteFromLexiconTest, RemovesCaseInsensitivelyAndClosesTheGap) {
    WordArray array(4, {"apple", "zebra", "zoo"});
    EXPECT_EQ(QV_DELFROMLEX(&array.slot, "ZEBRA"), 1);
    EXPECT_EQ(array.words(), (Words{"apple", "zoo"}));
    EXPECT_EQ(QV_DELFROMLEX(&array.slot, "pear"), -1);
    EXPECT_EQ(QV_DELFROMLEX(&array.slot, "zoo"), 1);
    EXPECT_EQ(QV_DELFROMLEX(&array.slot, "apple"), 1);
    EXPECT_EQ(array.slot.count, 0);
    EXPECT_EQ(QV_DELFROMLEX(&array.slot, "apple"), -1);
}

TEST(DeleteFromLexiconTest, RefusesBadSlotsWithoutSearching) {
    WordArray array(4, {"apple"});
    // The copies share the array's cells. A count of 5 exceeds the capacity of 4.
    LexiconSlot overfull = array.slot;
    overfull.count = 5;
    EXPECT_EQ(QV_DELFROMLEX(&overfull, "apple"), -1);
    LexiconSlot noData = {QV_KIND_WORD_ARRAY, nullptr, 4, 0};
    EXPECT_EQ(QV_DELFROMLEX(&noData, "apple"), -1);
    LexiconSlot otherKind = array.slot;
    otherKind.kind = 7;
    EXPECT_EQ(QV_DELFROMLEX(&otherKind, "apple"), -1);
    EXPECT_EQ(array.slot.count, 1);
}

TEST(WordArrayTest, FillToCapacityThenEmptyKeepsOrder) {
    // Mixed-case, unsorted input still fills all six cells in lower-cased sorted order, and
    // deleting by the given spelling empties them.
    const std::vector<std::string> words = {"kiwi", "Fig", "date", "BANANA", "cherry", "apple"};
    WordArray array(6, words);
    EXPECT_EQ(array.words(), (Words{"apple", "banana", "cherry", "date", "fig", "kiwi"}));
    EXPECT_EQ(QV_ADDTOLEX(&array.slot, "grape"), -1);
    for (const std::string& word : words) {
        EXPECT_EQ(QV_DELFROMLEX(&array.slot, word.c_str()), 1) << word;
    }
    EXPECT_TRUE(array.words().empty());
}

}  // namespace
