/*
 * Checks IniFile on in-memory text: lookups ignore the case of section and key, trim values, take
 * the first of duplicate keys and read on through a repeated section; setValue rewrites only the
 * line it changes, puts new keys after the last entry of their section and new sections at the
 * end; isValidEntry refuses names and values that would not parse back.
 */
#include "ini_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using qv::IniFile;

// Covers a key before any section, spaces around a value, a CRLF line end, an empty value, a
// duplicate key, comments, a blank line and a section repeated in another case.
constexpr std::string_view kSample =
    "; settings\n"
    "top=before any section\n"
    "[Quorvel]\n"
    "userLexFileName = C:\\CHECK\\userlex.txt \n"
    "reportMixedCase=2\r\n"
    "empty=\n"
    "dup=first\n"
    "\n"
    "; next section\n"
    "[Other]\n"
    "reportMixedCase=7\n"
    "[quorvel]\n"
    "dup=second\n"
    "late=in the repeated section\n";

TEST(IniFileTest, ReadsValuesBySectionAndKeyWithoutRegardToCase) {
    IniFile file(kSample);
    struct Case {
        std::string section, key;
        std::optional<std::string> expected;
    };
    // "dup" gives the first value although the second sits in a later spelling of the same
    // section, while "late" shows that later section is still read.
    const Case cases[] = {
        {"Quorvel", "userLexFileName", "C:\\CHECK\\userlex.txt"},  // trimmed, backslashes kept
        {"QUORVEL", "USERLEXFILENAME", "C:\\CHECK\\userlex.txt"},
        {"Quorvel", "reportMixedCase", "2"},  // CR of a DOS line end dropped
        {"Other", "reportMixedCase", "7"},
        {"Quorvel", "empty", ""},
        {"Quorvel", "dup", "first"},
        {"Quorvel", "late", "in the repeated section"},
        {"Quorvel", "top", std::nullopt},  // lines before any section belong to none
        {"Quorvel", "settings", std::nullopt},
        {"Quorvel", "missing", std::nullopt},
        {"Missing", "dup", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
}

TEST(IniFileTest, ValuesKeepSemicolonsEqualsSignsAndAnyLength) {
    std::string longValue(5000, 'x');
    // Only the first '=' splits, and ';' inside a value does not start a comment.
    IniFile file("[S]\npath=/a;b=c\nlong=" + longValue + "\n");
    EXPECT_EQ(file.value("S", "path"), "/a;b=c");
    EXPECT_EQ(file.value("S", "long"), longValue);
}

TEST(IniFileTest, ReplacingAValueKeepsEverythingElseByteForByte) {
    IniFile file(kSample);
    file.setValue("quorvel", "REPORTMIXEDCASE", "1");
    std::string expected(kSample);
    // 18 is the length of "reportMixedCase=2\r", so the rewritten line takes the key's spelling
    // from the call and loses its CR; every other byte stays.
    expected.replace(expected.find("reportMixedCase=2\r"), 18, "REPORTMIXEDCASE=1");
    EXPECT_EQ(file.text(), expected);
}

TEST(IniFileTest, NewKeyGoesAfterTheLastEntryOfItsSection) {
    // The text has no final newline after "y=2".
    IniFile file("[A]\nx=1\n\n; about B\n[B]\ny=2");
    file.setValue("a", "z", "3");
    file.setValue("B", "w", "4");
    // z lands straight after x=1, ahead of the blank line and comment leading into [B]; y=2 gains
    // a newline before w is appended.
    EXPECT_EQ(file.text(), "[A]\nx=1\nz=3\n\n; about B\n[B]\ny=2\nw=4\n");
}

TEST(IniFileTest, NewSectionIsAddedAtTheEnd) {
    IniFile empty;
    empty.setValue("Quorvel", "backupFiles", "1");
    EXPECT_EQ(empty.text(), "[Quorvel]\nbackupFiles=1\n");

    IniFile other("[Other]\nk=v");
    other.setValue("Quorvel", "backupFiles", "0");
    // The missing final newline is added and a blank line separates the new section from the old
    // text.
    EXPECT_EQ(other.text(), "[Other]\nk=v\n\n[Quorvel]\nbackupFiles=0\n");
    EXPECT_EQ(other.value("Other", "k"), "v");
    EXPECT_EQ(other.value("Quorvel", "backupFiles"), "0");
}

TEST(IniFileTest, EntriesThatWouldNotReadBackAreInvalid) {
    EXPECT_TRUE(IniFile::isValidEntry("Quorvel", "key", "any ; = [value] \\"));
    EXPECT_TRUE(IniFile::isValidEntry("Quorvel", "key", ""));
    // Empty or blank section, empty key, ']' in the section, '=' in the key, a key starting with
    // ';' or '[', a line break anywhere, or a CR in the value.
    const char* invalid[][3] = {
        {"", "key", "v"},
        {" ", "key", "v"},
        {"Quorvel", "", "v"},
        {"Quo]rvel", "key", "v"},
        {"Quorvel", "k=ey", "v"},
        {"Quorvel", ";key", "v"},
        {"Quorvel", "[key", "v"},
        {"Quor\nvel", "key", "v"},
        {"Quorvel", "ke\ny", "v"},
        {"Quorvel", "key", "line\nbreak"},
        {"Quorvel", "key", "carriage\rreturn"},
    };
    for (const auto& entry : invalid) {
        EXPECT_FALSE(IniFile::isValidEntry(entry[0], entry[1], entry[2]))
            << entry[0] << "/" << entry[1] << "/" << entry[2];
    }
}

}  // namespace
