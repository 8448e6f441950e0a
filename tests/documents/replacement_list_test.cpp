/*
 * Exercises ReplacementList as a list with a head and a tail. append and removeLast work at the
 * tail, remove and removeFirst take the head, and ReplacementIterator walks from head to tail and
 * can restart. contains matches by position only, and a stored Replacement keeps its own copy of
 * its text.
 */
#include "replacement_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qv::Replacement;
using qv::ReplacementIterator;
using qv::ReplacementList;

// Every test replacement covers three characters; only the position and text matter here.
Replacement at(std::int32_t position, const char* text = "x") {
    return Replacement{position, 3, text};
}

// Positions and texts from the head to the tail.
std::vector<std::string> contents(const ReplacementList& list) {
    std::vector<std::string> items;
    for (ReplacementIterator it(list); it.more(); it.advance()) {
        // Entries read as "position:text", so order and contents compare in one vector.
        items.push_back(std::to_string(it.current().position) + ":" + it.current().text.chars());
    }
    return items;
}

using Items = std::vector<std::string>;

TEST(ReplacementListTest, AppendAndRemoveLastWorkAtTheTail) {
    ReplacementList list;
    EXPECT_TRUE(list.isEmpty());
    // Removing from an empty list is a no-op.
    list.removeLast();  // nothing to remove
    EXPECT_TRUE(list.isEmpty());
    for (int position : {10, 20, 30}) {
        ASSERT_TRUE(list.append(at(position, std::to_string(position).c_str())));
    }
    EXPECT_EQ(contents(list), (Items{"10:10", "20:20", "30:30"}));
    list.removeLast();
    list.removeLast();
    EXPECT_EQ(contents(list), (Items{"10:10"}));
    list.removeLast();
    EXPECT_TRUE(list.isEmpty());
    ASSERT_TRUE(list.append(at(40)));  // the tail was reset with the head
    EXPECT_EQ(contents(list), (Items{"40:x"}));
}

TEST(ReplacementListTest, AddPrependsAndRemoveTakesTheHead) {
    ReplacementList list;
    ASSERT_TRUE(list.add(at(2)));
    ASSERT_TRUE(list.prepend(at(1)));
    ASSERT_TRUE(list.append(at(3)));
    EXPECT_EQ(contents(list), (Items{"1:x", "2:x", "3:x"}));
    list.remove();
    list.removeFirst();
    EXPECT_EQ(contents(list), (Items{"3:x"}));
    list.removeFirst();
    EXPECT_TRUE(list.isEmpty());
    ASSERT_TRUE(list.append(at(5)));
    list.removeLast();
    EXPECT_TRUE(list.isEmpty());
}

TEST(ReplacementListTest, ContainsComparesPositionsOnly) {
    ReplacementList list;
    list.append(Replacement{7, 3, "the"});
    // A different length and text at the same position still count as contained.
    EXPECT_TRUE(list.contains(Replacement{7, 9, "other"}));
    EXPECT_FALSE(list.contains(Replacement{8, 3, "the"}));
}

TEST(ReplacementListTest, IteratorRestartsAtTheHeadAndKeepsItsOwnCopyOfTheText) {
    ReplacementList list;
    qv::BoundedString text("the");
    list.append(Replacement{6, 3, text});
    // Overwriting the caller's string after append leaves the stored text as "the".
    text = "changed";
    list.append(at(20));
    ReplacementIterator it(list);
    // Two advances pass both entries, so more is false until restart returns to the head.
    it.advance();
    it.advance();
    EXPECT_FALSE(it.more());
    it.restart();
    ASSERT_TRUE(it.more());
    EXPECT_STREQ(it.current().text.chars(), "the");
}

}  // namespace
