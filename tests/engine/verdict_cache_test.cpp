// The main lexicon's remembered verdicts always equal what decoding answers, also after other
// words have taken their slots.
#include "verdict_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compressed_lexicon.h"
#include "lexicon_bucket.h"
#include "library_state.h"
#include "quorvlib.h"
#include "temp_dir.h"
#include "word_decoder.h"
#include "word_list_lexicon.h"

namespace {

// Every word the lexicon stores in its buckets.
std::vector<std::string> storedWords(const CompressedLexicon& lexicon) {
    // Decodes each present bucket over the range chosen for an empty prefix, and collects every
    // word decodeRange hands to the callback.
    std::vector<std::string> words;
    // Indexing, not a range over the array: the packed record leaves it unaligned.
    for (int number = 0; number < kBucketCount; ++number) {
        const LexiconBucket* bucket = lexicon.buckets[number];
        // There is no bucket for these initials, so there is nothing to decode.
        if (bucket == nullptr) {
            continue;
        }
        qv::ByteRange range;
        qv::chooseRange(*bucket, "", false, range);
        qv::decodeRange(*bucket, range, lexicon, [&](const char* word) {
            words.emplace_back(word);
            return 1;
        });
    }
    return words;
}

// Words next to the stored ones that the lexicon mostly lacks.
std::vector<std::string> nearMisses(const std::vector<std::string>& words) {
    std::vector<std::string> misses;
    for (const std::string& word : words) {
        std::string changed = word;
        // Bumps the last character, wrapping z to q, and adds a trailing s: "cat" gives "cau" and
        // "cats".
        changed.back() = changed.back() == 'z' ? 'q' : static_cast<char>(changed.back() + 1);
        misses.push_back(changed);
        misses.push_back(word + "s");
    }
    return misses;
}

TEST(VerdictCacheTest, AnswersWhatDecodingAnswersForTheWholeMainLexicon) {
    qvtest::MainLexiconInstall install(QV_MAIN_LEXICON);
    // MainLexiconInstall clears the cache and opens the real main lexicon. Nothing below means
    // anything if opening failed.
    ASSERT_TRUE(install.opened());
    std::vector<std::string> words = storedWords(qv::mainLexicon());
    // There must be more than twice as many words as slots, so words have to share slots and push
    // one another out.
    ASSERT_GT(words.size(), 2 * qv::kVerdictCacheSlots) << "enough words to take every slot";
    std::vector<std::string> misses = nearMisses(words);
    // Twice over: the second round answers many words from their slots and others after a
    // colliding word took them.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& word : words) {
            ASSERT_EQ(qv::mainLexiconHolds(word.c_str()), 1) << word;
        }
        for (const std::string& word : misses) {
            // Compared with direct decoding rather than with 0, since some near-misses are real
            // words.
            ASSERT_EQ(qv::mainLexiconHolds(word.c_str()),
                      qv::findInCompressed(qv::mainLexicon(), word.c_str()))
                << word;
        }
    }
    // Very short words, single letters included, are compared with decoding too.
    for (const char* word : {"a", "i", "o", "x", "of", "qz"}) {
        EXPECT_EQ(qv::mainLexiconHolds(word), qv::findInCompressed(qv::mainLexicon(), word))
            << word;
    }
}

TEST(VerdictCacheTest, ChecksSeeAReplacedMainLexiconOnceTheCacheIsCleared) {
    qvtest::TempDir dir;
    qvtest::writeWordListLexicon({"cat"}, dir.file("first"));
    qvtest::writeWordListLexicon({"dog"}, dir.file("second"));
    LexiconSlot none = {-1, nullptr, 0, 0};
    // Only the main lexicon is set up: the three slots hold no caller lexicon.
    LexiconSet set = {QV_SET_MAGIC1, QV_SET_MAGIC2, none, none, none, 3, 1};
    {
        // The inner scope ends the first install, which closes that lexicon and clears the cache
        // before the second opens. A kept verdict would still answer cat as held.
        qvtest::MainLexiconInstall install(dir.file("first"));
        EXPECT_EQ(QV_CHECKWORD(&set, "cat"), 1);
        EXPECT_EQ(QV_CHECKWORD(&set, "dog"), 0);
    }
    qvtest::MainLexiconInstall install(dir.file("second"));
    EXPECT_EQ(QV_CHECKWORD(&set, "cat"), 0);
    EXPECT_EQ(QV_CHECKWORD(&set, "dog"), 1);
}

TEST(VerdictCacheTest, CallerLexiconsAreNeverCached) {
    qvtest::TempDir dir;
    qvtest::writeWordListLexicon({"cat"}, dir.file("main"));
    qvtest::MainLexiconInstall install(dir.file("main"));
    // Four zeroed cells of QV_WORD_SIZE bytes make an empty caller word array of capacity 4.
    std::vector<char> cells(4 * QV_WORD_SIZE, '\0');
    LexiconSlot user = {QV_KIND_WORD_ARRAY, cells.data(), 4, 0};
    LexiconSlot none = {-1, nullptr, 0, 0};
    LexiconSet set = {QV_SET_MAGIC1, QV_SET_MAGIC2, user, none, none, 3, 1};
    // The same word answers 0, then 1, then 0 as it is added and deleted, so each check reads the
    // caller lexicon afresh rather than a remembered verdict.
    EXPECT_EQ(QV_CHECKWORD(&set, "quorvel"), 0);
    ASSERT_EQ(QV_ADDTOLEX(&set.lexicon1, "quorvel"), 1);
    EXPECT_EQ(QV_CHECKWORD(&set, "quorvel"), 1);
    ASSERT_EQ(QV_DELFROMLEX(&set.lexicon1, "quorvel"), 1);
    EXPECT_EQ(QV_CHECKWORD(&set, "quorvel"), 0);
}

}  // namespace
