/*
 * Checks detectFileType on files written into a temporary directory, and on paths that are not
 * readable regular files. Within its first 128 bytes, a file is text when printable bytes
 * outnumber the rest, with CRs dropped and a Ctrl-Z ending the count. A WriteFile is known by its
 * two leading bytes. Everything else, an empty file included, is UnknownFile.
 */
#include "file_type.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qv::detectFileType;
using qv::FileType;

std::string repeat(std::string_view unit, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += unit;
    }
    return result;
}

TEST(DetectFileTypeTest, ClassesFilesByTheirFirstBytes) {
    qvtest::TempDir temp;
    struct Case {
        const char* name;
        std::string bytes;
        FileType expected;
    };
    // "crs dropped" reads 64 letters and 64 CRs; dropping the CRs leaves 64 against 0, so it is
    // text. "long" counts only its first 100 x and 28 control bytes, so the 72 control bytes after
    // them cannot tip it.
    const Case cases[] = {
        {"plain", "Dear Sir,\nI saw teh cat.\n", FileType::TextFile},
        {"empty", "", FileType::UnknownFile},
        // 64 printable and 64 TAB bytes: a tie is not text.
        {"tie", std::string(64, 'a') + std::string(64, '\t'), FileType::UnknownFile},
        {"one more printable", std::string(65, 'a') + std::string(63, '\t'), FileType::TextFile},
        // 32 lines of two letters and CR LF: 64 letters and 32 LF once the CRs are dropped.
        {"dos lines", repeat("ab\r\n", 32), FileType::TextFile},
        // Without dropping CRs this would be 64 against 64, a tie.
        {"crs dropped", std::string(64, 'a') + std::string(64, '\r') + std::string(100, '\0'),
         FileType::TextFile},
        {"starts with ctrl-z", "\x1A" + std::string(127, 'a'), FileType::UnknownFile},
        {"cut at ctrl-z", "abc\x1A" + std::string(124, '\x01'), FileType::TextFile},
        {"write 31", std::string("\x31\xBE") + std::string(126, '\0'), FileType::WriteFile},
        {"write 32", std::string("\x32\xBE") + std::string(126, '\xFF'), FileType::WriteFile},
        {"write id reversed", std::string("\xBE\x31") + std::string(126, '\0'),
         FileType::UnknownFile},
        // Only the first 128 bytes count.
        {"long", std::string(100, 'x') + std::string(28, '\x02') + std::string(72, '\x02'),
         FileType::TextFile},
        {"late text", std::string(128, '\x80') + std::string(500, 'a'), FileType::UnknownFile},
        {"high bytes are not printable", std::string(10, 'a') + std::string(10, '\xE9'),
         FileType::UnknownFile},
        {"one byte", "a", FileType::TextFile},
    };
    for (const Case& c : cases) {
        std::string path = temp.file(c.name);
        qvtest::writeFile(path, c.bytes);
        EXPECT_EQ(detectFileType(path.c_str()), c.expected) << c.name;
    }
}

TEST(DetectFileTypeTest, WhatIsNoReadableFileIsUnknownAndNeverWaitedOn) {
    qvtest::TempDir temp;
    std::string fifo = temp.file("fifo");
    // A FIFO with no writer would block a plain open, so this test would hang if the detector
    // waited on it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(temp.file("gone"), temp.file("dangling"));
    fs::create_directory(temp.file("directory"));
    qvtest::writeFile(temp.file("target"), "text");
    fs::create_symlink(temp.file("target"), temp.file("link"));

    EXPECT_EQ(detectFileType(temp.file("missing").c_str()), FileType::UnknownFile);
    EXPECT_EQ(detectFileType(fifo.c_str()), FileType::UnknownFile);
    EXPECT_EQ(detectFileType(temp.file("dangling").c_str()), FileType::UnknownFile);
    EXPECT_EQ(detectFileType(temp.file("directory").c_str()), FileType::UnknownFile);
    // /dev/zero is readable but not a regular file, so it is unknown.
    EXPECT_EQ(detectFileType("/dev/zero"), FileType::UnknownFile);
    EXPECT_EQ(detectFileType(""), FileType::UnknownFile);
    // A symbolic link to a text file is followed.
    EXPECT_EQ(detectFileType(temp.file("link").c_str()), FileType::TextFile);
}

}  // namespace
