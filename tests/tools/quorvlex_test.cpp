// The lexicon compiler: what it stores, that the engine reads back exactly that, the limits of the
// file format, and the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lexicon_reader.h"
#include "lexicon_writer.h"
#include "run_program.h"
#include "temp_dir.h"
#include "word_sorter.h"

namespace {

using Words = std::vector<std::string>;

// Adds the words one at a time in input order, so the sorter's filing and its dropped counters
// cover the whole list exactly as they would for a word list read from files.
quorvlex::SortedWords sortWords(const Words& input) {
    quorvlex::SortedWords words;
    for (const std::string& word : input) {
        quorvlex::addWord(words, word);
    }
    return words;
}

// Everything a lexicon built from `words` should answer to, in byte order.
Words expectedContents(const quorvlex::SortedWords& words) {
    // The set starts with "a", "i" and "o" because a lexicon is expected to answer to these three
    // even when the input lacks them. Merging the three parts through a std::set sorts them in
    // byte order and keeps a word found in two parts once.
    std::set<std::string> all = {"a", "i", "o"};
    // Pointers let one loop walk the three member sets without copying them.
    for (const auto* part : {&words.bucketWords, &words.shortWords, &words.extraWords}) {
        all.insert(part->begin(), part->end());
    }
    return {all.begin(), all.end()};
}

// Builds a lexicon, verifies it with the engine's lookup, and reads every word back.
Words roundTrip(const quorvlex::SortedWords& words, const qvtest::TempDir& dir) {
    quorvlex::LexiconSummary summary;
    std::string error;
    // EXPECT rather than ASSERT lets the reads below still run after a failed step, and the
    // streamed error text says which step failed and why.
    EXPECT_TRUE(quorvlex::writeLexicon(words, dir.file("lex"), summary, error)) << error;
    EXPECT_TRUE(quorvlex::verifyLexicon(dir.file("lex"), error)) << error;
    Words back;
    EXPECT_TRUE(quorvlex::readLexiconWords(dir.file("lex"), back, error)) << error;
    return back;
}

// Traced from the expectations: "Dog's" and "it's" lose the "'s" and are lower-cased; "an" and
// "it" go to the two-letter table; dotted words go to the extras. "café" is the one non-printable
// word, and "x" the one counted one-letter word ("a" and "I" are not counted). "'" and "" are both
// counted as empty.
TEST(WordSorterTest, FilesEachWordWhereTheEngineLooksForIt) {
    quorvlex::SortedWords words = sortWords(
        {"Dog's", "CAT", "an", "a", "x", "I", "e.g.", "caf\xC3\xA9", "'", "", "ph.d", "it's"});
    EXPECT_EQ(words.bucketWords, (std::set<std::string>{"cat", "dog"}));
    EXPECT_EQ(words.shortWords, (std::set<std::string>{"an", "it"}));
    EXPECT_EQ(words.extraWords, (std::set<std::string>{"e.g.", "ph.d"}));
    EXPECT_EQ(words.dropped.nonPrintable, 1u);
    EXPECT_EQ(words.dropped.oneLetter, 1u);
    EXPECT_EQ(words.dropped.empty, 2u);
}

// Shared prefixes (cat…, nation…, station…), apostrophes at the start, middle and doubled, a
// 25-letter word, two-letter words and a dotted word each take a different path through the
// writer.
TEST(LexiconWriterTest, RoundTripsWordsThatExerciseEveryCode) {
    qvtest::TempDir dir;
    quorvlex::SortedWords words = sortWords(
        {"cat", "cats", "cattle", "cattery", "catalogue", "catalogues", "nation", "national",
         "nationalities", "station", "stations", "relation", "relationship", "don't", "o'clock",
         "rock'n'roll", "abcdefghijklmnopqrstuvwxy", "zoo", "zoological", "aa", "an", "e.g.",
         "'tis", "''quoted"});
    EXPECT_EQ(roundTrip(words, dir), expectedContents(words));
}

TEST(LexiconWriterTest, RoundTripsARandomWordList) {
    // A fixed seed makes every run draw the same 20000 words, so a failure can be reproduced.
    std::mt19937 random(20261212);
    // Code 0 becomes an apostrophe and 1–26 become a–z, so about one character in 27 is an
    // apostrophe.
    std::uniform_int_distribution<int> letter(0, 26);
    std::uniform_int_distribution<int> length(1, 25);
    // Few distinct first letters, so buckets are full of shared prefixes.
    std::uniform_int_distribution<int> initial(0, 3);
    Words input;
    for (int i = 0; i < 20000; ++i) {
        std::string word(1, static_cast<char>('a' + initial(random)));
        // The loop only appends until the word is n long; a draw of n = 1 leaves just the initial
        // letter, which the sorter drops as a one-letter word.
        for (int n = length(random); static_cast<int>(word.size()) < n;) {
            int code = letter(random);
            word += code == 0 ? '\'' : static_cast<char>('a' + code - 1);
        }
        input.push_back(word);
    }
    quorvlex::SortedWords words = sortWords(input);
    // Stops here if the draw produced more two-letter words than the format allows; otherwise the
    // round trip would fail for a reason this test does not cover.
    ASSERT_LE(words.shortWords.size(), quorvlex::kMaxShortWordCount);
    qvtest::TempDir dir;
    EXPECT_EQ(roundTrip(words, dir), expectedContents(words));
}

// Two separate writes of the same words must give byte-identical .li, .ld and .lf files; reusing
// summary and error across both writes is harmless because only the files are compared.
TEST(LexiconWriterTest, SameInputGivesByteIdenticalFiles) {
    quorvlex::SortedWords words = sortWords({"station", "stations", "nation", "national", "be"});
    qvtest::TempDir first, second;
    quorvlex::LexiconSummary summary;
    std::string error;
    ASSERT_TRUE(quorvlex::writeLexicon(words, first.file("lex"), summary, error));
    ASSERT_TRUE(quorvlex::writeLexicon(words, second.file("lex"), summary, error));
    for (const char* extension : {".li", ".ld", ".lf"}) {
        EXPECT_EQ(qvtest::readFile(first.file("lex") + extension),
                  qvtest::readFile(second.file("lex") + extension))
            << extension;
    }
}

// Random words of one bucket and section: they share little, so each costs about 16 bytes.
Words fillBucket(char section, int count) {
    // Seeding with count gives each bucket size its own fixed set of words on every run.
    std::mt19937 random(static_cast<unsigned>(count));
    std::uniform_int_distribution<int> letter('a', 'z');
    Words words;
    for (int i = 0; i < count; ++i) {
        // The "ab" prefix plus the section letter puts every word in the bucket of "ab" under one
        // section. Padding to 22 characters with random letters leaves little shared between
        // neighbours; e.g. section 'a' gives "aba" followed by 19 random letters.
        std::string word = std::string("ab") + section;
        while (word.size() < 22) {
            word += static_cast<char>(letter(random));
        }
        words.push_back(word);
    }
    return words;
}

struct LimitCase {
    const char* name;
    Words words;
    std::string named;  // what the error must name
};

// Lets googletest print a case by its name instead of the raw bytes of the struct.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class FormatLimitTest : public testing::TestWithParam<LimitCase> {};

// A refused lexicon must name the culprit and leave the directory empty, so no partial .li, .ld or
// .lf file survives.
TEST_P(FormatLimitTest, IsAClearErrorAndWritesNoFile) {
    qvtest::TempDir dir;
    quorvlex::LexiconSummary summary;
    std::string error;
    EXPECT_FALSE(quorvlex::writeLexicon(sortWords(GetParam().words), dir.file("lex"), summary, error));
    EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Index i becomes two letters: i / 26 picks the first and i % 26 the second. For example, 27 gives
// "bb" and 199 gives "hr", so 200 words are 200 distinct two-letter words.
Words twoLetterWords(int count) {
    Words words;
    for (int i = 0; i < count; ++i) {
        words.push_back({static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)});
    }
    return words;
}

// The dot files each word as an extra word. Starting at 1000 keeps every number four digits long,
// so byte order matches numeric order; with 129 words, "w.1128" is the last word and the one past
// the 128 that fit.
Words extraWords(int count) {
    Words words;
    for (int i = 0; i < count; ++i) {
        words.push_back("w." + std::to_string(1000 + i));
    }
    return words;
}

// About 2500 × 16 bytes of section 'a' come before "abzebra", which falls into section 'z' of the
// same "ab" bucket; that section starts too far in for the file format, so the error must name
// "abzebra".
Words sectionBeyondItsOffset() {
    Words words = fillBucket('a', 2500);
    words.push_back("abzebra");
    return words;
}

// The lambda turns each case's name into its test name, so a failure reads as, for example,
// Limits/FormatLimitTest.BucketTooLarge.
INSTANTIATE_TEST_SUITE_P(
    Limits, FormatLimitTest,
    testing::Values(LimitCase{"TooManyTwoLetterWords", twoLetterWords(200), "two-letter"},
                    LimitCase{"TooManyExtraWords", extraWords(129), "w.1128"},
                    LimitCase{"BucketTooLarge", fillBucket('a', 6000), "bucket of \"ab\""},
                    LimitCase{"SectionTooFar", sectionBeyondItsOffset(), "abzebra"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// 199 two-letter words and 128 extra words, one fewer of each than the failing cases above, must
// still write and read back. Together with those cases this pins each limit exactly.
TEST(FormatLimitTest, LargestCountsStillFit) {
    Words words = twoLetterWords(199);
    Words extra = extraWords(128);
    words.insert(words.end(), extra.begin(), extra.end());
    qvtest::TempDir dir;
    quorvlex::SortedWords sorted = sortWords(words);
    EXPECT_EQ(roundTrip(sorted, dir), expectedContents(sorted));
}

// The command itself, as a build runs it.
class QuorvlexCommandTest : public testing::Test {
protected:
    // QV_QUORVLEX supplies the program's path; the arguments follow it unchanged.
    qvtest::ProgramResult run(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {QV_QUORVLEX};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return qvtest::runProgram(command);
    }
    qvtest::TempDir dir_;
};

// The inputs cover CRLF line ends, a capitalized "Zebra", a non-ASCII word that build must report
// as dropped, "zoo" appearing in both files, and a file with no final newline. The dump must be
// lower-cased, byte-sorted and deduplicated, and must also include "a", "i" and "o".
TEST_F(QuorvlexCommandTest, BuildThenDumpListsEveryWord) {
    qvtest::writeFile(dir_.file("one.txt"), "Zebra\r\ncaf\xC3\xA9\nzoo\n");
    qvtest::writeFile(dir_.file("two.txt"), "an\ne.g.\nzoo");
    qvtest::ProgramResult built =
        run({"build", dir_.file("one.txt"), dir_.file("two.txt"), "-o", dir_.file("lex")});
    ASSERT_EQ(built.exitCode, 0) << built.errors;
    EXPECT_NE(built.output.find("dropped 1 words with bytes outside printable ASCII"),
              std::string::npos);
    qvtest::ProgramResult dumped = run({"dump", dir_.file("lex")});
    EXPECT_EQ(dumped.exitCode, 0);
    EXPECT_EQ(dumped.output, "a\nan\ne.g.\ni\no\nzebra\nzoo\n");
    EXPECT_EQ(run({"verify", dir_.file("lex")}).exitCode, 0);
}

// Exit code 1 means an input or lexicon problem. rfind(…, 0) == 0 checks that the message starts
// with the program and path prefix.
TEST_F(QuorvlexCommandTest, ReportsProblemsWithTheirExitCodes) {
    qvtest::ProgramResult missing = run({"build", dir_.file("absent.txt"), "-o", dir_.file("lex")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.errors.rfind("quorvlex: " + dir_.file("absent.txt") + ": ", 0), 0u)
        << missing.errors;

    // A five-byte index, an empty data file and no .lf file must be reported as damaged, not read.
    qvtest::writeFile(dir_.file("bad.li"), "short");
    qvtest::writeFile(dir_.file("bad.ld"), "");
    qvtest::ProgramResult damaged = run({"dump", dir_.file("bad")});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.errors.find("damaged"), std::string::npos) << damaged.errors;

    // Usage errors give exit code 2: no command, build without -o, or an unknown command. --help
    // succeeds and prints the build usage on standard output.
    EXPECT_EQ(run({}).exitCode, 2);
    EXPECT_EQ(run({"build", dir_.file("x")}).exitCode, 2);
    EXPECT_EQ(run({"frobnicate"}).exitCode, 2);
    qvtest::ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("quorvlex build"), std::string::npos);
}

}  // namespace
