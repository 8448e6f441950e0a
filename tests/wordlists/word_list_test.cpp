/*
 * These tests exercise qv::WordList, which loads words from any file, lower-cases them, cuts them
 * to 25 characters, keeps each once, and holds them in the engine's case-folded order. They also
 * check the list's cells, which grow in blocks of 32 up to kMaxCapacity, and the modified flag
 * that add, delete, load and save raise or clear. Saving writes one word per CRLF line, and the
 * tests cover how it fails. Helpers build ordered word sets and file text and read a list back
 * through count and wordAt. foldedLess restates the engine's order so the binary-file test can
 * check it. The full-disk case runs save in a child process so the file-size limit never touches
 * the test process.
 */
#include "word_list.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace qv {
namespace {

using Words = std::vector<std::string>;
using qvtest::readFile;
using qvtest::TempDir;
using qvtest::writeFile;

// Reads the list through its public count and wordAt, so each test compares exactly what a caller
// would see, in list order.
Words wordsOf(const WordList& list) {
    Words words;
    for (std::uint16_t i = 0; i < list.count(); ++i) {
        words.emplace_back(list.wordAt(i));
    }
    return words;
}

// `count` distinct lower-case words in ascending order: "waaaa", "waaab", ...
Words distinctWords(int count) {
    // Writes i in base 26 into positions 4 down to 1, leaving the 'w' at position 0. For example,
    // 0 gives "waaaa" and 27 gives "waabb". Words are distinct up to 26^4 and already ascending in
    // both byte and folded order.
    constexpr int kLetters = 4;
    Words words;
    for (int i = 0; i < count; ++i) {
        std::string word(1 + kLetters, 'w');
        for (int n = i, position = kLetters; position > 0; --position, n /= 26) {
            word[position] = static_cast<char>('a' + n % 26);
        }
        words.push_back(word);
    }
    return words;
}

// Every word, the last one included, gets lineEnd, which matches what save writes when lineEnd is
// "\r\n".
std::string lines(const Words& words, const std::string& lineEnd) {
    std::string text;
    for (const std::string& word : words) {
        text += word + lineEnd;
    }
    return text;
}

// The engine's order: bytes compared unsigned after a-z are mapped to A-Z.
bool foldedLess(const std::string& a, const std::string& b) {
    auto fold = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Folding matters only against the characters between 'Z' and 'a'. For example, "a" folds
        // to 0x41 and sorts before "_" (0x5F), although its raw byte 0x61 is larger. Bytes of 0x80
        // and above sort after all ASCII.
        return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte;
    };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return fold(a[i]) < fold(b[i]);
        }
    }
    // When one word is a prefix of the other, the shorter comes first; equal words give false, so
    // the ordering is strict.
    return a.size() < b.size();
}

// A space and a newline both separate words, "APPLE" merges into "apple", and a list with only two
// words has the smallest capacity, 32. Loading in the constructor does not count as a change.
TEST(WordListTest, LoadsWordsLowerCasedInOrderEachOnce) {
    TempDir dir;
    writeFile(dir.file("lex.txt"), "Zebra apple\nAPPLE");
    const WordList list(dir.file("lex.txt").c_str());
    EXPECT_EQ(wordsOf(list), (Words{"apple", "zebra"}));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.capacity(), 32);
    EXPECT_FALSE(list.modified());
    EXPECT_EQ(list.getFileName(), dir.file("lex.txt").c_str());
}

// The added "Mango" is stored lower-cased and saved between its neighbours. After setFileName, the
// next save goes to the new path.
TEST(WordListTest, SaveWritesOneWordPerCrLfLineInListOrder) {
    TempDir dir;
    writeFile(dir.file("lex.txt"), "Zebra apple\nAPPLE");
    WordList list(dir.file("lex.txt").c_str());
    ASSERT_EQ(list.addWord("Mango"), 0);
    ASSERT_TRUE(list.modified());
    EXPECT_EQ(list.save(), 0);
    EXPECT_FALSE(list.modified());
    EXPECT_EQ(readFile(dir.file("lex.txt")), "apple\r\nmango\r\nzebra\r\n");

    list.setFileName(dir.file("copy.txt").c_str());
    EXPECT_EQ(list.save(), 0);
    EXPECT_EQ(readFile(dir.file("copy.txt")), "apple\r\nmango\r\nzebra\r\n");
}

// An absent file, a directory and an empty name all give the same empty list. A failed load
// returns 1 and leaves the list unmarked.
TEST(WordListTest, MissingOrUnreadableFileGivesAnEmptyList) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    for (const std::string& name : {dir.file("absent.txt"), dir.file("folder"), std::string()}) {
        WordList list(name.c_str());
        EXPECT_EQ(list.count(), 0) << name;
        EXPECT_EQ(list.capacity(), 32) << name;
        EXPECT_FALSE(list.modified()) << name;
        EXPECT_EQ(list.load(name.c_str()), 1) << name;
        EXPECT_FALSE(list.modified()) << name;
    }
}

// 40 words need a second block of 32 cells, so the capacity becomes 64.
TEST(WordListTest, GrowsByThirtyTwoCells) {
    TempDir dir;
    writeFile(dir.file("lex.txt"), lines(distinctWords(40), "\n"));
    const WordList list(dir.file("lex.txt").c_str());
    EXPECT_EQ(list.count(), 40);
    EXPECT_EQ(list.capacity(), 64);
    EXPECT_EQ(wordsOf(list), distinctWords(40));
}

// Loading a second file adds its words to the list, merges "Fig" with "fig", and marks a change.
TEST(WordListTest, LoadMergesAndMarksAChange) {
    TempDir dir;
    writeFile(dir.file("a.txt"), "pear fig\r\n");
    writeFile(dir.file("b.txt"), "Fig\r\nkiwi\r\n");
    WordList list(dir.file("a.txt").c_str());
    EXPECT_EQ(list.load(dir.file("b.txt").c_str()), 0);
    EXPECT_EQ(wordsOf(list), (Words{"fig", "kiwi", "pear"}));
    EXPECT_TRUE(list.modified());
    EXPECT_EQ(list.getFileName(), dir.file("a.txt").c_str());  // merging keeps the list's file

    ASSERT_EQ(list.save(), 0);
    // After a save, a failed load changes neither the words nor the flag.
    EXPECT_EQ(list.load(dir.file("absent.txt").c_str()), 1);
    EXPECT_EQ(list.count(), 3);
    EXPECT_FALSE(list.modified());
}

TEST(WordListTest, AddAndDeleteWords) {
    TempDir dir;
    WordList list(dir.file("lex.txt").c_str());
    EXPECT_EQ(list.addWord("Hello"), 0);
    EXPECT_EQ(list.addWord("abc"), 0);
    EXPECT_EQ(wordsOf(list), (Words{"abc", "hello"}));
    ASSERT_EQ(list.save(), 0);

    // A word already held succeeds and marks the list, as any add does.
    EXPECT_EQ(list.addWord("HELLO"), 0);
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(list.modified());
    ASSERT_EQ(list.save(), 0);

    // Deleting a word that is not held returns 1 and leaves the flag clear; deleting ignores case.
    EXPECT_EQ(list.deleteWord("absent"), 1);
    EXPECT_FALSE(list.modified());
    EXPECT_EQ(list.deleteWord("HeLLo"), 0);
    EXPECT_TRUE(list.modified());
    EXPECT_EQ(wordsOf(list), (Words{"abc"}));
}

TEST(WordListTest, WordsLongerThanACellAreHeldCutAndOnce) {
    // The 30- and 33-letter words share their first 25 letters, so both become one cell. Deleting
    // with the 30-letter form finds and removes that cell.
    const std::string thirty = "abcdefghijklmnopqrstuvwxyzabcd";
    WordList list("");
    EXPECT_EQ(list.addWord(thirty.c_str()), 0);
    EXPECT_EQ(list.addWord((thirty + "xyz").c_str()), 0);
    EXPECT_EQ(wordsOf(list), (Words{thirty.substr(0, 25)}));
    EXPECT_EQ(list.deleteWord(thirty.c_str()), 0);
    EXPECT_EQ(list.count(), 0);
}

// clear keeps the 64 cells already allocated and does not mark a change, yet the list still
// accepts new words.
TEST(WordListTest, ClearForgetsTheWordsOnly) {
    TempDir dir;
    writeFile(dir.file("lex.txt"), lines(distinctWords(40), "\r\n"));
    WordList list(dir.file("lex.txt").c_str());
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.capacity(), 64);
    EXPECT_FALSE(list.modified());
    EXPECT_EQ(list.addWord("again"), 0);
    EXPECT_EQ(wordsOf(list), (Words{"again"}));
}

struct FileCase {
    const char* name;
    std::string bytes;
    Words expected;
};

TEST(WordListTest, AnyWhiteSpaceOrNulSeparatesWords) {
    const FileCase cases[] = {
        {"CR only", "one\rtwo\rthree\r", {"one", "three", "two"}},
        {"no final line end", "b\r\na", {"a", "b"}},
        {"blanks, tabs, form feeds", " \t a\v\fb  c \n\n", {"a", "b", "c"}},
        {"NUL bytes", std::string("ab\0cd\0\0", 7), {"ab", "cd"}},
        {"30 letters", "abcdefghijklmnopqrstuvwxyzabcd", {"abcdefghijklmnopqrstuvwxy"}},
        // Read as a word of 255 and one of 45; both are cut to the same 25 letters.
        {"300 letters", std::string(300, 'q'), {std::string(25, 'q')}},
        {"empty", "", {}},
    };
    TempDir dir;
    for (const FileCase& c : cases) {
        writeFile(dir.file("lex.txt"), c.bytes);
        WordList list("");
        EXPECT_EQ(list.load(dir.file("lex.txt").c_str()), 0) << c.name;
        EXPECT_EQ(wordsOf(list), c.expected) << c.name;
    }
}

// The file holds 10000 ascending words, more than the list can take. load returns 1 and keeps the
// first kMaxCapacity, which are also the smallest. A full list refuses every add, even of a word
// it holds, and saving and reloading it gives the same words.
TEST(WordListTest, AFullListRefusesEveryWordAndSavesWhatItHolds) {
    TempDir dir;
    const Words words = distinctWords(10000);
    writeFile(dir.file("many.txt"), lines(words, "\n"));

    WordList list(dir.file("lex.txt").c_str());
    EXPECT_EQ(list.load(dir.file("many.txt").c_str()), 1);
    EXPECT_EQ(list.count(), WordList::kMaxCapacity);
    EXPECT_EQ(list.capacity(), WordList::kMaxCapacity);
    EXPECT_TRUE(list.modified());
    const Words held = wordsOf(list);
    EXPECT_EQ(held, Words(words.begin(), words.begin() + WordList::kMaxCapacity));

    EXPECT_EQ(list.addWord("another"), 1);
    EXPECT_EQ(list.addWord(held.front().c_str()), 1);  // refused before the engine is asked
    EXPECT_EQ(list.count(), WordList::kMaxCapacity);

    ASSERT_EQ(list.save(), 0);
    EXPECT_EQ(readFile(dir.file("lex.txt")), lines(held, "\r\n"));
    EXPECT_EQ(wordsOf(WordList(dir.file("lex.txt").c_str())), held);
}

// 100000 bytes from a fixed-seed generator are the same on every run. Whatever the list makes of
// them, each word must fit a cell, contain no capital letters and be strictly ascending in folded
// order, so it is held only once.
TEST(WordListTest, BinaryFileLoadsAsSortedDistinctCellWords) {
    TempDir dir;
    std::string bytes(100000, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    writeFile(dir.file("binary.bin"), bytes);

    WordList list(dir.file("binary.bin").c_str());
    const Words held = wordsOf(list);
    ASSERT_GT(held.size(), 0u);
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_LE(held[i].size(), 25u);
        EXPECT_EQ(held[i].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
        if (i > 0) {
            EXPECT_TRUE(foldedLess(held[i - 1], held[i])) << i;
        }
    }

    // Saving and reloading those words must give them back unchanged.
    list.setFileName(dir.file("saved.txt").c_str());
    ASSERT_EQ(list.save(), 0);
    EXPECT_EQ(wordsOf(WordList(dir.file("saved.txt").c_str())), held);
}

TEST(WordListTest, HugeFileOfOneRunIsReadInPieces) {
    TempDir dir;
    // A 4 MiB run of 'z' becomes a single 25-letter word because every piece is cut to the same
    // cell. "end" sorts before it.
    writeFile(dir.file("huge.txt"), std::string(4 << 20, 'z') + "\nend");
    const WordList list(dir.file("huge.txt").c_str());
    EXPECT_EQ(wordsOf(list), (Words{"end", std::string(25, 'z')}));
}

TEST(WordListTest, SaveThatCannotWriteFailsAndKeepsModified) {
    TempDir dir;
    // A save into a missing directory or under an empty name returns 1 and keeps the list marked,
    // so the change is not lost.
    for (const std::string& name : {dir.file("no-such-dir/lex.txt"), std::string()}) {
        WordList list(name.c_str());
        ASSERT_EQ(list.addWord("word"), 0);
        EXPECT_EQ(list.save(), 1) << name;
        EXPECT_TRUE(list.modified()) << name;
    }
    // A directory where the file should be is left alone.
    std::filesystem::create_directory(dir.file("taken"));
    WordList list(dir.file("taken").c_str());
    ASSERT_EQ(list.addWord("word"), 0);
    EXPECT_EQ(list.save(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken")));
}

// Runs in a child process: files may not grow beyond 1 KB, so writing a larger list fails as on
// a full disk. Exits 0 when save reports the failure and the list stays modified.
[[noreturn]] void saveWithFilesLimitedTo1K(WordList& list) {
    constexpr rlim_t kFileSizeLimit = 1024;
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
    // child, so save sees the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    // std::_Exit ends the child at once, without exit handlers or destructors. The exit code
    // carries the result back to EXPECT_EXIT.
    std::_Exit(list.save() == 1 && list.modified() ? 0 : 1);
}

TEST(WordListDeathTest, SaveOnAFullDiskKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("lex.txt");
    writeFile(path, "old\r\nwords\r\n");
    WordList list(path.c_str());
    // 500 words of 5 letters plus CRLF come to 3500 bytes, well past the 1 KB limit, so the save
    // must fail partway through writing.
    for (const std::string& word : distinctWords(500)) {
        ASSERT_EQ(list.addWord(word.c_str()), 0);
    }
    EXPECT_EXIT(saveWithFilesLimitedTo1K(list), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(path), "old\r\nwords\r\n");
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace qv
