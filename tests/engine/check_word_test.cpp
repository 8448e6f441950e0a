/*
 * Tests QV_CHECKWORD, which answers 1 or 0 for a word against a LexiconSet made of two accepting
 * slots, an exclusion slot and a flag that switches the main lexicon on. The fixture loads a
 * crafted main lexicon and an extra word list into shared engine state before each test and resets
 * that state afterwards, so every test starts from the same sources. Each test builds word arrays
 * or compressed slots, joins them with makeSet and checks which spellings are accepted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compressed_lexicon.h"
#include "crafted_lexicon.h"
#include "extra_word_list.h"
#include "library_state.h"
#include "quorvlib.h"
#include "temp_dir.h"
#include "verdict_cache.h"

namespace {

struct WordArray {
    // slot keeps a raw pointer into cells, which hold 32 words of QV_WORD_SIZE bytes each, so a
    // set built from slot must not outlive this WordArray.
    explicit WordArray(std::vector<std::string> words) : cells(32 * QV_WORD_SIZE, '\0') {
        slot = {QV_KIND_WORD_ARRAY, cells.data(), 32, 0};
        for (const std::string& word : words) {
            QV_ADDTOLEX(&slot, word.c_str());
        }
    }
    std::vector<char> cells;
    LexiconSlot slot;
};

// Kind -1 with no data fills a set position that holds no lexicon.
const LexiconSlot kEmptySlot = {-1, nullptr, 0, 0};

LexiconSet makeSet(const LexiconSlot& lexicon1, const LexiconSlot& lexicon2,
                   const LexiconSlot& excluded, int16_t useMainLexicon) {
    // Fields follow the set's layout: both tags, the two accepting slots, the exclusion slot, then
    // the main-lexicon flag.
    return {QV_SET_MAGIC1, QV_SET_MAGIC2, lexicon1, lexicon2, excluded, 3, useMainLexicon};
}

// Gives the engine a main lexicon holding "cat" and "the" and an extra word list holding "e.g.",
// as start-up would, and takes them away again after the test.
class CheckWordTest : public testing::Test {
protected:
    void SetUp() override {
        qvtest::CraftedLexicon crafted;
        crafted.buckets["ca"] = {qvtest::packCodes({20, 31}), {{20, 0}}, {}, {}};
        crafted.buckets["th"] = {qvtest::packCodes({5, 31}), {{5, 0}}, {}, {}};
        crafted.shortWords = {"an"};
        qvtest::writeCraftedLexicon(crafted, dir_.file("quorvlib"));
        qvtest::writeFile(dir_.file("quorvlib.lf"), "e.g.\n");
        // The verdict cache is cleared only after the new lexicon is open, so no answer from an
        // earlier test can be reused.
        ASSERT_EQ(qv::openCompressedLexicon(dir_.file("quorvlib").c_str(), qv::mainLexicon()), 1);
        qv::clearVerdictCache();
        qv::readExtraWordList(dir_.file("quorvlib").c_str());
    }
    // The main record is reset to a default value after closing, and the word list is read from a
    // path with no file, so the next test sees none of these words.
    void TearDown() override {
        qv::closeCompressedLexicon(qv::mainLexicon());
        qv::mainLexicon() = CompressedLexicon{};
        qv::clearVerdictCache();
        qv::readExtraWordList(dir_.file("absent").c_str());
    }
    qvtest::TempDir dir_;
};

TEST_F(CheckWordTest, ConsultsEverySource) {
    WordArray user({"quorvel"});
    WordArray supplemental({"zyxt"});
    LexiconSet set = makeSet(user.slot, supplemental.slot, kEmptySlot, 1);
    // Case is folded and surrounding or trailing apostrophes are dropped, so "CAT'S" and "'cat'"
    // both reduce to "cat", while one-letter "a" needs no source.
    for (const char* word : {"Quorvel", "zyxt", "cat", "The", "an", "a", "e.g.", "CAT'S", "'cat'"}) {
        EXPECT_EQ(QV_CHECKWORD(&set, word), 1) << word;
    }
    // The extra list matches exactly: "e.g" fails where "e.g." passes, and no plural is made from
    // "cat".
    for (const char* word : {"dog", "teh", "ca", "x", "e.g", "cats"}) {
        EXPECT_EQ(QV_CHECKWORD(&set, word), 0) << word;
    }
}

// One exclusion entry rejects a word whichever source would accept it, including the main lexicon
// and the extra list.
TEST_F(CheckWordTest, ExclusionWinsOverEverySource) {
    WordArray user({"quorvel", "cat"});
    WordArray excluded({"quorvel", "cat", "e.g."});
    LexiconSet set = makeSet(user.slot, kEmptySlot, excluded.slot, 1);
    EXPECT_EQ(QV_CHECKWORD(&set, "quorvel"), 0);
    EXPECT_EQ(QV_CHECKWORD(&set, "cat"), 0);
    EXPECT_EQ(QV_CHECKWORD(&set, "e.g."), 0);
    EXPECT_EQ(QV_CHECKWORD(&set, "the"), 1);
}

// With the flag at 0, only the main lexicon is skipped.
TEST_F(CheckWordTest, MainLexiconOnlyWhenAsked) {
    WordArray user({"quorvel"});
    LexiconSet set = makeSet(user.slot, kEmptySlot, kEmptySlot, 0);
    EXPECT_EQ(QV_CHECKWORD(&set, "cat"), 0);
    EXPECT_EQ(QV_CHECKWORD(&set, "quorvel"), 1);
    EXPECT_EQ(QV_CHECKWORD(&set, "e.g."), 1) << "the extra word list does not depend on the flag";
}

// With either tag wrong, every word is rejected, even one-letter words.
TEST_F(CheckWordTest, WrongTagsAcceptNothing) {
    WordArray user({"quorvel"});
    LexiconSet set = makeSet(user.slot, kEmptySlot, kEmptySlot, 1);
    set.magic2 = 856;
    for (const char* word : {"a", "quorvel", "cat", "e.g."}) {
        EXPECT_EQ(QV_CHECKWORD(&set, word), 0) << word;
    }
    set.magic2 = QV_SET_MAGIC2;
    set.magic1 = 0x4953;
    EXPECT_EQ(QV_CHECKWORD(&set, "a"), 0);
}

// A word that becomes empty is accepted before any source or tag is read, and so is one that
// starts with a blank.
TEST_F(CheckWordTest, EmptyNormalisedWordsAreAccepted) {
    LexiconSet set = makeSet(kEmptySlot, kEmptySlot, kEmptySlot, 0);
    EXPECT_EQ(QV_CHECKWORD(&set, "'"), 1);
    EXPECT_EQ(QV_CHECKWORD(&set, " leading blank"), 1);
    EXPECT_EQ(QV_CHECKWORD(&set, ""), 1);
    set.magic1 = 0;
    EXPECT_EQ(QV_CHECKWORD(&set, "'"), 1) << "the empty word is accepted before the tags are read";
}

TEST_F(CheckWordTest, CompressedSlotsAcceptAndExclude) {
    qvtest::CraftedLexicon crafted;
    crafted.buckets["do"] = {qvtest::packCodes({7, 31}), {{7, 0}}, {}, {}};
    qvtest::writeCraftedLexicon(crafted, dir_.file("extra"));
    auto extra = std::make_unique<CompressedLexicon>();
    ASSERT_EQ(QV_OPENCOMPRESSEDLEX(dir_.file("extra").c_str(), extra.get()), 1);
    // A compressed slot points at an opened record and keeps no word count.
    LexiconSlot compressed = {QV_KIND_COMPRESSED, extra.get(), 0, 0};

    LexiconSet accepting = makeSet(kEmptySlot, compressed, kEmptySlot, 0);
    EXPECT_EQ(QV_CHECKWORD(&accepting, "Dog"), 1);
    EXPECT_EQ(QV_CHECKWORD(&accepting, "cat"), 0);

    LexiconSet excluding = makeSet(kEmptySlot, kEmptySlot, compressed, 1);
    // As the exclusion slot, a compressed lexicon rejects the one-letter words it always holds.
    EXPECT_EQ(QV_CHECKWORD(&excluding, "a"), 0) << "every compressed lexicon holds a, i and o";
    EXPECT_EQ(QV_CHECKWORD(&excluding, "dog"), 0);
    EXPECT_EQ(QV_CHECKWORD(&excluding, "cat"), 1);
    QV_CLOSECOMPRESSEDLEX(extra.get());
}

// Kind 2 is neither accepted nor excluded, so the word falls through as unknown.
TEST_F(CheckWordTest, UnknownSlotKindsAreSkipped) {
    WordArray user({"quorvel"});
    LexiconSlot strange = user.slot;
    strange.kind = 2;
    LexiconSet set = makeSet(strange, kEmptySlot, strange, 0);
    EXPECT_EQ(QV_CHECKWORD(&set, "quorvel"), 0);
}

}  // namespace
