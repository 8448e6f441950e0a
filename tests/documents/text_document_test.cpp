/*
 * Tests plain-text documents opened through TextDocument: each case writes bytes into a temporary
 * directory and reads tokens until readToken returns false. The cases pin down how tokens are cut
 * and separated, how tell and seek work as byte offsets with the file's end counted as one extra
 * position, how the title is taken from the path, and what status and size a file that cannot be
 * read gets. A FileSystem subclass passed to the constructor produces a permission error whoever
 * runs the tests.
 */
#include "text_document.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "scoped_variable.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qv::BoundedString;
using qv::DocumentStatus;
using qv::TextDocument;

using Tokens = std::vector<std::pair<std::string, int>>;

// Every token left in the document with its position.
Tokens readAll(qv::Document& document) {
    Tokens tokens;
    BoundedString token;
    // Its starting value is never stored: each token is paired with the position readToken
    // reported for it.
    std::int32_t position = -1;
    while (document.readToken(token, position)) {
        tokens.emplace_back(token.chars(), position);
    }
    return tokens;
}

class TextDocumentTest : public ::testing::Test {
  protected:
    qvtest::TempDir temp;
    // Declared before preferences, so the variable is already set when preferences is constructed;
    // members are built in declaration order.
    qvtest::ScopedVariable configHome{"XDG_CONFIG_HOME", temp.file("config")};
    qv::Preferences preferences;

    std::string fileWith(std::string_view bytes, const char* name = "LETTER.TXT") {
        std::string path = temp.file(name);
        qvtest::writeFile(path, bytes);
        return path;
    }
};

// Nine bytes, yet tell reaches 10: the end of the file takes one position after the last byte, and
// a failed read there leaves tell where it was.
TEST_F(TextDocumentTest, NineByteFileGivesTwoTokensAndCountsTheEndOnce) {
    TextDocument document(fileWith("abc def\r\n").c_str(), preferences);
    ASSERT_EQ(document.status(), DocumentStatus::Ok);
    EXPECT_EQ(document.size(), 9);
    EXPECT_EQ(document.tell(), 0);
    EXPECT_EQ(readAll(document), (Tokens{{"abc", 0}, {"def", 4}}));
    EXPECT_EQ(document.tell(), 10);
    BoundedString token;
    std::int32_t position = 0;
    EXPECT_FALSE(document.readToken(token, position));
    EXPECT_EQ(document.tell(), 10);
}

TEST_F(TextDocumentTest, TokensAreCutAndSeparatedAsTheFileKindsDo) {
    struct Case {
        const char* name;
        std::string text;
        Tokens expected;
        int endPosition;
    };
    const std::string seventy(70, 'q');
    const std::string sixtyFour(64, 'w');
    // Each endPosition is the text length plus one. In the long run, 64 q's take 0 to 63, the
    // dropped one is 64, five more take 65 to 69, the space is 70 and end takes 71 to 73, so tell
    // ends at 75. Hyphen, plus, slash, equals, ampersand and bar separate, while parentheses and
    // the period stay inside tokens; bytes 0xE9, 0x7F, tab, 0x01 and 0x80 separate too, putting x
    // at 7 and y at 9.
    const Case cases[] = {
        // The 65th character is consumed without being returned; the next token starts with
        // the 66th.
        {"long run", seventy + " end", {{std::string(64, 'q'), 0}, {"qqqqq", 65}, {"end", 71}}, 75},
        {"run of exactly 64", sixtyFour + " x", {{sixtyFour, 0}, {"x", 65}}, 67},
        {"run of 65 at the end", sixtyFour + "z", {{sixtyFour, 0}}, 66},
        {"nul separates", std::string("ab\0cd", 5), {{"ab", 0}, {"cd", 3}}, 6},
        {"separators",
         "well-known a+b and/or x=y (paren) ok. r&d p|q",
         {{"well", 0},
          {"known", 5},
          {"a", 11},
          {"b", 13},
          {"and", 15},
          {"or", 19},
          {"x", 22},
          {"y", 24},
          {"(paren)", 26},
          {"ok.", 34},
          {"r", 38},
          {"d", 40},
          {"p", 42},
          {"q", 44}},
         46},
        {"control and high bytes",
         "caf\xE9 \x7F\tx\x01y\x80",
         {{"caf", 0}, {"x", 7}, {"y", 9}},
         12},
        {"token at the very end", "  end", {{"end", 2}}, 6},
        {"only separators", " \r\n\t", {}, 5},
        {"empty", "", {}, 1},
    };
    // Every case reuses the default file name, rewriting it before the document opens it.
    for (const Case& c : cases) {
        TextDocument document(fileWith(c.text).c_str(), preferences);
        EXPECT_EQ(readAll(document), c.expected) << c.name;
        EXPECT_EQ(document.tell(), c.endPosition) << c.name;
    }
}

TEST_F(TextDocumentTest, SeekingToAReportedPositionReadsTheSameTokenAgain) {
    TextDocument document(fileWith("one two three four").c_str(), preferences);
    BoundedString token;
    std::int32_t position = 0;
    ASSERT_TRUE(document.readToken(token, position));
    ASSERT_TRUE(document.readToken(token, position));
    std::int32_t afterTwo = document.tell();
    ASSERT_TRUE(document.readToken(token, position));
    EXPECT_STREQ(token.chars(), "three");
    EXPECT_EQ(position, 8);

    document.seek(position);
    EXPECT_EQ(document.tell(), 8);
    EXPECT_EQ(readAll(document), (Tokens{{"three", 8}, {"four", 14}}));

    document.seek(afterTwo);  // tell, then seek later, returns to the same place
    EXPECT_EQ(readAll(document), (Tokens{{"three", 8}, {"four", 14}}));
    document.seek(0);
    EXPECT_EQ(readAll(document).front(), (std::pair<std::string, int>{"one", 0}));
}

TEST_F(TextDocumentTest, TitleIsTheFileNameWithoutItsDirectory) {
    TextDocument letter(fileWith("x", "LETTER.TXT").c_str(), preferences);
    BoundedString name;
    letter.getName(name);
    EXPECT_STREQ(name.chars(), "LETTER.TXT");

    // The working directory is changed only around the constructor, so the bare relative name is
    // what gets opened, and it is restored before any ASSERT can return from the test.
    fs::path old = fs::current_path();
    fs::current_path(temp.path());
    fileWith("some notes", "NOTES");
    TextDocument notes("NOTES", preferences);
    fs::current_path(old);
    ASSERT_EQ(notes.status(), DocumentStatus::Ok);
    notes.getName(name);
    EXPECT_STREQ(name.chars(), "NOTES");
    EXPECT_EQ(readAll(notes), (Tokens{{"some", 0}, {"notes", 5}}));

    // Only a slash after the first character splits off the directory: a leading slash stays in
    // the title and backslashes are ordinary characters.
    const std::pair<const char*, const char*> titles[] = {
        {"/home/u/LETTER.TXT", "LETTER.TXT"},
        {"docs/README", "README"},
        {"/NOTES", "/NOTES"},  // the only separator is the first character
        {"C:\\DOCS\\LETTER.TXT", "C:\\DOCS\\LETTER.TXT"},
    };
    for (const auto& [path, title] : titles) {
        EXPECT_STREQ(qv::titleFor(path).chars(), title) << path;
    }
}

TEST_F(TextDocumentTest, WhatCannotBeReadGivesAClearStatusAndNeverWaits) {
    std::string fifo = temp.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(temp.file("gone"), temp.file("dangling"));
    fs::create_directory(temp.file("directory"));
    // A FIFO and /dev/zero exist but are not regular files and give UnknownFormat; a missing path,
    // a dangling link, a directory and the empty path give NotFound. The FIFO has no writer, so
    // the loop finishes only if the document never blocks on it.
    const std::pair<std::string, DocumentStatus> cases[] = {
        {temp.file("missing"), DocumentStatus::NotFound},
        {temp.file("dangling"), DocumentStatus::NotFound},
        {temp.file("directory"), DocumentStatus::NotFound},
        {fifo, DocumentStatus::UnknownFormat},
        {"/dev/zero", DocumentStatus::UnknownFormat},
        {"", DocumentStatus::NotFound},
    };
    for (const auto& [path, status] : cases) {
        TextDocument document(path.c_str(), preferences);
        EXPECT_EQ(document.status(), status) << path;
        EXPECT_EQ(document.size(), 0) << path;
        BoundedString name;
        document.getName(name);
        EXPECT_EQ(name.length(), 0) << path;
    }
}

// Refuses to open for reading, as a file without read permission does for anyone but root.
class NoPermissionFileSystem final : public qv::FileSystem {
  public:
    int open(const char* path, int flags, mode_t mode) override {
        // Only read-only opens fail, with errno set to EACCES; opens for writing go on to the base
        // FileSystem.
        if ((flags & O_ACCMODE) == O_RDONLY) {
            errno = EACCES;
            return -1;
        }
        return FileSystem::open(path, flags, mode);
    }
};

TEST_F(TextDocumentTest, AFileWithoutReadPermissionIsNotFound) {
    NoPermissionFileSystem fileSystem;
    TextDocument document(fileWith("secret").c_str(), preferences, fileSystem);
    EXPECT_EQ(document.status(), DocumentStatus::NotFound);
}

// The limit is kMaxFileSize itself: one byte more is TooLarge, as are 2 GiB and 5 GiB, and any
// rejected file reports size 0.
TEST_F(TextDocumentTest, FilesWhosePositionsWouldNotFitIn32BitsAreTooLarge) {
    // Sparse files: only their size matters here.
    const std::pair<std::int64_t, DocumentStatus> cases[] = {
        {qv::FileDocument::kMaxFileSize, DocumentStatus::Ok},
        {qv::FileDocument::kMaxFileSize + 1, DocumentStatus::TooLarge},
        {std::int64_t{1} << 31, DocumentStatus::TooLarge},
        {std::int64_t{5} << 30, DocumentStatus::TooLarge},
    };
    for (const auto& [size, status] : cases) {
        std::string path = fileWith("");
        ASSERT_EQ(truncate(path.c_str(), size), 0) << std::strerror(errno);
        TextDocument document(path.c_str(), preferences);
        EXPECT_EQ(document.status(), status) << size;
        EXPECT_EQ(document.size(), status == DocumentStatus::Ok ? size : 0) << size;
    }
}

}  // namespace
