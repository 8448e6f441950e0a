/*
 * Tests the compressed lexicon reader: opening crafted index and data files, decoding a bucket's
 * code stream into words, choosing a byte range by section, the short-word list, the fragment
 * table, and open failures with their status codes. OpenedLexicon writes the crafted files to a
 * temporary directory, opens them and closes them when it is destroyed. Its walk follows the
 * lookup path: it picks the bucket for the first two characters, chooses either the whole bucket
 * or the section for the third character, then decodes. Each word goes to a visitor whose answer
 * decides whether decoding goes on.
 */
#include "compressed_lexicon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafted_lexicon.h"
#include "library_state.h"
#include "quorvlib.h"
#include "temp_dir.h"
#include "word_decoder.h"

namespace {

using qvtest::CraftedBucket;
using qvtest::CraftedLexicon;
using qvtest::letterCodes;
using qvtest::packCodes;
using Codes = std::vector<unsigned>;
using Words = std::vector<std::string>;

// Control codes of the stream; letterCodes supplies the letter codes that sit below them.
constexpr unsigned kSkip = 27, kFragment = 28, kEndOfPrevious = 29, kLastOfPrevious = 30, kEnd = 31;

// Joins code runs so that a bucket's stream reads in word order.
Codes operator+(Codes a, const Codes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A compressed lexicon opened from crafted files, closed when the test ends.
class OpenedLexicon {
public:
    explicit OpenedLexicon(const CraftedLexicon& crafted) {
        qvtest::writeCraftedLexicon(crafted, dir_.file("lex"));
        // The open result is stored rather than asserted, so failure tests can inspect it. The
        // destructor closes the record even when the open failed.
        result_ = QV_OPENCOMPRESSEDLEX(dir_.file("lex").c_str(), lexicon_.get());
    }
    ~OpenedLexicon() { QV_CLOSECOMPRESSEDLEX(lexicon_.get()); }
    int16_t result() const { return result_; }
    CompressedLexicon& record() { return *lexicon_; }
    bool holds(const char* word) const { return qv::findInCompressed(*lexicon_, word) == 1; }

    // Every word a walk hands on; `answer` is what the visitor answers for each.
    Words walk(const char* initials, const char* target, bool bySection, int answer = 1) {
        // No bucket exists for initials that the crafted lexicon never defined, and the walk then
        // yields nothing.
        const LexiconBucket* bucket = lexicon_->buckets[qv::bucketNumber(initials)];
        Words seen;
        if (bucket == nullptr) {
            return seen;
        }
        qv::ByteRange range;
        // chooseRange returns false when the target's section is absent, and nothing is decoded.
        if (qv::chooseRange(*bucket, target, bySection, range)) {
            qv::decodeRange(*bucket, range, *lexicon_, [&](const char* word) {
                seen.emplace_back(word);
                return answer;
            });
        }
        return seen;
    }

private:
    qvtest::TempDir dir_;
    std::unique_ptr<CompressedLexicon> lexicon_ = std::make_unique<CompressedLexicon>();
    int16_t result_ = 0;
};

// Sections are keyed by the third letter counted from a=1 and give a byte offset into the data, so
// the default puts section a at the start.
CraftedLexicon withBucket(const std::string& initials, const Codes& codes,
                          std::map<int, int16_t> sections = {{1, 0}}) {
    CraftedLexicon crafted;
    crafted.buckets[initials] = CraftedBucket{packCodes(codes), std::move(sections), {}, {}};
    return crafted;
}

TEST(DecoderTest, FollowsEveryCode) {
    // Trace: a word with no prefix code starts from the initials ("ca"+"b"). Code 30 drops the
    // previous word's last character ("ca"+"t"), and code 29 keeps all of it ("cat"+"tle"). Skip n
    // keeps the first 2+n characters ("catt"+"ery"). Fragment n appends table entry n, and entry 5
    // is empty here.
    CraftedLexicon crafted = withBucket(
        "ca",
        letterCodes("b") + Codes{kEnd} +                               // cab
            Codes{kLastOfPrevious} + letterCodes("t") + Codes{kEnd} +  // cat
            Codes{kEndOfPrevious} + letterCodes("tle") + Codes{kEnd} + // cattle
            Codes{kSkip, 2} + letterCodes("ery") + Codes{kEnd} +       // cattery
            Codes{kSkip, 0, kFragment, 0} + Codes{kEnd} +              // cation
            Codes{kFragment, 5} + letterCodes("ve") + Codes{kEnd} +    // empty fragment: cave
            letterCodes("'t") + Codes{kEnd});                          // ca't
    crafted.fragments = {"tion"};
    OpenedLexicon lexicon(crafted);
    ASSERT_EQ(lexicon.result(), 1);
    EXPECT_EQ(lexicon.walk("ca", "ca", false),
              (Words{"cab", "cat", "cattle", "cattery", "cation", "cave", "ca't"}));
}

TEST(DecoderTest, NeverHandsOnWordsOfTwoCharacters) {
    // Each bare end code yields only "ab", which is not handed on, so "abc" is the first word.
    OpenedLexicon lexicon(withBucket("ab", Codes{kEnd, kEnd} + letterCodes("c") + Codes{kEnd}));
    EXPECT_EQ(lexicon.walk("ab", "ab", false), (Words{"abc"}));
}

TEST(DecoderTest, VisitorAnswersEndTheWalk) {
    OpenedLexicon lexicon(withBucket("ab",
                                     letterCodes("c") + Codes{kEnd, kEndOfPrevious} +
                                         letterCodes("d") + Codes{kEnd, kLastOfPrevious} +
                                         letterCodes("e") + Codes{kEnd},
                                     {{3, 0}}));
    // Answers 0 and -1 both stop after the first word; only 1 continues. findInCompressed still
    // reaches "abcd" (29 then d) and "abce" (30 then e).
    EXPECT_EQ(lexicon.walk("ab", "ab", false, 0), (Words{"abc"}));
    EXPECT_EQ(lexicon.walk("ab", "ab", false, -1), (Words{"abc"}));
    EXPECT_EQ(lexicon.walk("ab", "ab", false, 1), (Words{"abc", "abcd", "abce"}));
    EXPECT_TRUE(lexicon.holds("abcd"));
    EXPECT_TRUE(lexicon.holds("abce"));
    EXPECT_FALSE(lexicon.holds("abcc"));
    EXPECT_FALSE(lexicon.holds("abcf"));
}

// Codes that would write outside the 26-byte word buffer, or read characters no word put there,
// end the walk. The words before the damage are still handed on.
struct DamageCase {
    const char* name;
    Codes codes;
    std::vector<std::string> fragments;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedCodesTest : public testing::TestWithParam<DamageCase> {};

// "zz" follows the damage, so "abzz" could only appear if decoding carried on past it.
TEST_P(DamagedCodesTest, StopTheWalkInsideTheBuffer) {
    const DamageCase& c = GetParam();
    CraftedLexicon crafted = withBucket("ab", letterCodes("c") + Codes{kEnd} + c.codes +
                                                  letterCodes("zz") + Codes{kEnd});
    crafted.fragments = c.fragments;
    OpenedLexicon lexicon(crafted);
    ASSERT_EQ(lexicon.result(), 1);
    EXPECT_EQ(lexicon.walk("ab", "ab", false), (Words{"abc"}));
    EXPECT_FALSE(lexicon.holds("abzz"));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DamagedCodesTest,
    testing::Values(
        DamageCase{"SkipBeyondThePreviousWord", Codes{kSkip, 2}, {}},
        DamageCase{"SkipPast25", Codes{kSkip, 31}, {}},
        DamageCase{"TooManyLetters", letterCodes(std::string(24, 'x')), {}},
        DamageCase{"FragmentThatDoesNotFit", Codes{kFragment, 0, kFragment, 0}, {"abcdefghijkl"}},
        // Words of two, one and no characters leave no last character to return to.
        DamageCase{"LastCharacterOfNoWord",
                   Codes{kEnd, kLastOfPrevious, kEnd, kLastOfPrevious, kEnd, kLastOfPrevious},
                   {}}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(DecoderTest, LastCharacterOfPreviousAtTheStartEndsTheWalk) {
    // A leading code 30 has no previous word to cut, so not even "abc" appears.
    OpenedLexicon lexicon(withBucket("ab", Codes{kLastOfPrevious} + letterCodes("c") + Codes{kEnd}));
    EXPECT_TRUE(lexicon.walk("ab", "ab", false).empty());
}

TEST(DecoderTest, TwentyFiveCharactersFit) {
    // "ab" plus 23 letters gives 25, the longest word that fits; section 17 is q.
    std::string longest = "ab" + std::string(23, 'q');
    OpenedLexicon lexicon(withBucket("ab", letterCodes(longest.substr(2)) + Codes{kEnd},
                                     {{17, 0}}));
    EXPECT_TRUE(lexicon.holds(longest.c_str()));
}

// Bucket "ab" with sections c (two words), e (one word), d absent.
CraftedLexicon sectionedBucket() {
    Codes c = letterCodes("c") + Codes{kEnd} + letterCodes("cx") + Codes{kEnd};
    Codes e = letterCodes("e") + Codes{kEnd};
    std::vector<uint16_t> units = packCodes(c);
    // Offsets count bytes and each packed unit holds two, so section e starts right after c's
    // units.
    int16_t eStart = static_cast<int16_t>(units.size() * 2);
    std::vector<uint16_t> eUnits = packCodes(e);
    units.insert(units.end(), eUnits.begin(), eUnits.end());
    CraftedLexicon crafted;
    crafted.buckets["ab"] = CraftedBucket{units, {{3, 0}, {5, eStart}}, {}, {}};
    return crafted;
}

TEST(SectionTest, WalkRunsOnToTheEndWhenTheNextSectionIsAbsent) {
    OpenedLexicon lexicon(sectionedBucket());
    // Section d is absent, so the walk from c runs to the end of the bucket and also yields "abe".
    EXPECT_EQ(lexicon.walk("ab", "abc", true), (Words{"abc", "abcx", "abe"}));
    EXPECT_EQ(lexicon.walk("ab", "abe", true), (Words{"abe"}));
    EXPECT_TRUE(lexicon.holds("abcx"));
    EXPECT_TRUE(lexicon.holds("abe"));
}

TEST(SectionTest, AbsentSectionFindsNothing) {
    OpenedLexicon lexicon(sectionedBucket());
    // "ab." has no letter section, so it finds nothing, like an absent d.
    EXPECT_TRUE(lexicon.walk("ab", "abd", true).empty());
    EXPECT_TRUE(lexicon.walk("ab", "ab.", true).empty());
    EXPECT_FALSE(lexicon.holds("abd"));
    // The whole bucket is walked for a target without a third character.
    EXPECT_EQ(lexicon.walk("ab", "ab", true).size(), 3u);
}

TEST(SectionTest, OffsetsBeyondTheBucketAreNeverDecoded) {
    CraftedLexicon crafted = sectionedBucket();
    // Offsets past the data, and a next-section offset below the current one, leave sections d and
    // e with nothing to decode. Section c still finds "abc".
    crafted.buckets["ab"].sectionStart = {{3, 0}, {4, 30000}, {5, 32000}, {6, 2}};
    OpenedLexicon lexicon(crafted);
    ASSERT_EQ(lexicon.result(), 1);
    EXPECT_TRUE(lexicon.walk("ab", "abd", true).empty());
    EXPECT_TRUE(lexicon.walk("ab", "abe", true).empty());
    EXPECT_FALSE(lexicon.holds("abe"));
    EXPECT_TRUE(lexicon.holds("abc"));
}

TEST(SectionTest, OddDataLengthIgnoresTheLastByte) {
    CraftedLexicon crafted =
        withBucket("ab", letterCodes("c") + Codes{kEnd, kEnd, kEnd} + letterCodes("d") + Codes{kEnd});
    // A length of 3 drops its odd last byte, so only the first packed unit is decoded.
    crafted.buckets["ab"].dataLength = 3;
    OpenedLexicon lexicon(crafted);
    ASSERT_EQ(lexicon.result(), 1);
    EXPECT_EQ(lexicon.walk("ab", "ab", false), (Words{"abc"}));
}

TEST(ShortWordsTest, OneAndTwoLetterWords) {
    CraftedLexicon crafted = withBucket("ab", letterCodes("c") + Codes{kEnd});
    crafted.shortWords = {"an", "be", "to"};
    OpenedLexicon lexicon(crafted);
    // a, i and o need no list; two-letter words come only from shortWords, so the initials "ab"
    // alone are not a word.
    for (const char* word : {"a", "i", "o", "an", "be", "to"}) {
        EXPECT_TRUE(lexicon.holds(word)) << word;
    }
    for (const char* word : {"b", "x", "ab", "ax", "zz"}) {
        EXPECT_FALSE(lexicon.holds(word)) << word;
    }
}

TEST(FragmentTableTest, TextsAreCutTo12AndStopAtTheHeaderEnd) {
    CraftedLexicon crafted;
    crafted.fragments = {"abcdefghijklmnop", "", "xyz"};
    OpenedLexicon lexicon(crafted);
    ASSERT_EQ(lexicon.result(), 1);
    // Entries are cut to 12 characters. A 600-byte entry with no terminator uses up the header, so
    // the entry after it is empty.
    EXPECT_STREQ(lexicon.record().fragments[0], "abcdefghijkl");
    EXPECT_STREQ(lexicon.record().fragments[1], "");
    EXPECT_STREQ(lexicon.record().fragments[2], "xyz");

    CraftedLexicon unterminated;
    unterminated.fragments = {std::string(600, 'q')};
    OpenedLexicon endless(unterminated);
    EXPECT_STREQ(endless.record().fragments[0], "qqqqqqqqqqqq");
    EXPECT_STREQ(endless.record().fragments[1], "");
}

struct OpenFailureCase {
    const char* name;
    CraftedLexicon lexicon;
    int16_t status;
};

// Starts from a lexicon that opens cleanly and applies one damaging change, so each case tests
// that change alone.
CraftedLexicon changed(void (*change)(CraftedLexicon&)) {
    CraftedLexicon crafted = withBucket("ab", letterCodes("c") + Codes{kEnd});
    crafted.shortWords = {"an"};
    change(crafted);
    return crafted;
}

void PrintTo(const OpenFailureCase& c, std::ostream* out) { *out << c.name; }

class OpenFailureTest : public testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailureTest, FailsWithItsStatus) {
    OpenedLexicon lexicon(GetParam().lexicon);
    EXPECT_EQ(lexicon.result(), -1);
    EXPECT_EQ(QV_STATUS(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, OpenFailureTest,
    testing::Values(
        OpenFailureCase{"IndexOf513Bytes", changed([](CraftedLexicon& l) { l.indexBytes = 513; }), 3},
        OpenFailureCase{"WrongFirstTag", changed([](CraftedLexicon& l) { l.tag1 = 0x0201; }), 3},
        OpenFailureCase{"WrongSecondTag", changed([](CraftedLexicon& l) { l.tag2 = 0x0057; }), 3},
        OpenFailureCase{"ShortWordCount200",
                        changed([](CraftedLexicon& l) { l.shortWordCount = 200; }), 3},
        OpenFailureCase{"NegativeShortWordCount",
                        changed([](CraftedLexicon& l) { l.shortWordCount = -1; }), 3},
        OpenFailureCase{"NoShortWordCount", changed([](CraftedLexicon& l) { l.indexBytes = 515; }),
                        3},
        OpenFailureCase{"ShortWordListCut", changed([](CraftedLexicon& l) { l.indexBytes = 517; }),
                        3},
        OpenFailureCase{"DescriptorCut",
                        changed([](CraftedLexicon& l) { l.indexBytes = 518 + 62 * 100 + 30; }), 3},
        OpenFailureCase{"DataBeyondTheFile",
                        changed([](CraftedLexicon& l) { l.buckets["ab"].dataOffset = 1000; }), 3},
        OpenFailureCase{"DataLengthBeyondTheFile",
                        changed([](CraftedLexicon& l) { l.buckets["ab"].dataLength = 4000; }), 3}),
    [](const testing::TestParamInfo<OpenFailureCase>& info) { return info.param.name; });

// Status 1 marks a missing file, whether the lexicon itself is missing or only its .ld companion.
TEST(OpenFailureTest, MissingFilesGiveStatusOne) {
    qvtest::TempDir dir;
    auto lexicon = std::make_unique<CompressedLexicon>();
    EXPECT_EQ(QV_OPENCOMPRESSEDLEX(dir.file("absent").c_str(), lexicon.get()), -1);
    EXPECT_EQ(QV_STATUS(), 1);

    qvtest::writeCraftedLexicon(withBucket("ab", letterCodes("c") + Codes{kEnd}), dir.file("lex"));
    std::filesystem::remove(dir.file("lex.ld"));
    EXPECT_EQ(QV_OPENCOMPRESSEDLEX(dir.file("lex").c_str(), lexicon.get()), -1);
    EXPECT_EQ(QV_STATUS(), 1);
    QV_CLOSECOMPRESSEDLEX(lexicon.get());
}

// A later successful open leaves the earlier failure status in place.
TEST(OpenFailureTest, StatusStaysAfterALaterGoodOpen) {
    qvtest::TempDir dir;
    auto failed = std::make_unique<CompressedLexicon>();
    EXPECT_EQ(QV_OPENCOMPRESSEDLEX(dir.file("absent").c_str(), failed.get()), -1);
    OpenedLexicon good(withBucket("ab", letterCodes("c") + Codes{kEnd}));
    EXPECT_EQ(good.result(), 1);
    EXPECT_EQ(QV_STATUS(), 1);
}

// A record whose open failed still holds the three one-letter words, but no listed or bucket
// words.
TEST(OpenFailureTest, FailedLexiconStillKnowsTheOneLetterWords) {
    OpenedLexicon lexicon(changed([](CraftedLexicon& l) { l.tag1 = 0; }));
    EXPECT_TRUE(lexicon.holds("a"));
    EXPECT_TRUE(lexicon.holds("i"));
    EXPECT_TRUE(lexicon.holds("o"));
    EXPECT_FALSE(lexicon.holds("an"));
    EXPECT_FALSE(lexicon.holds("abc"));
}

}  // namespace
