/*
 * Tests opening and reading Write documents through WriteDocument, on files built with
 * buildWriteFile or damaged from such a build. The cases pin down which damaged counts and offsets
 * give UnknownFormat or TooLarge, that reading stops at the text end, how long runs and line ends
 * are cut, that embedded objects following a line end are passed over whole and damaged ones end
 * the text, and that seek and tell are text offsets clamped to the text. readAll stops after
 * kMostTokens, so a document that keeps returning tokens fails a test instead of hanging it.
 */
#include "write_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "file_type.h"
#include "scoped_variable.h"
#include "temp_dir.h"
#include "write_file_builder.h"

namespace {

using qv::BoundedString;
using qv::DocumentStatus;
using qv::WriteDocument;
using qvtest::kPage;
using qvtest::WriteFileLayout;

using Tokens = std::vector<std::pair<std::string, int>>;

// A damaged file could make a reader loop; no test file holds anywhere near this many tokens.
constexpr int kMostTokens = 10000;

// Every token left in the document with its position.
Tokens readAll(qv::Document& document) {
    Tokens tokens;
    BoundedString token;
    std::int32_t position = -1;
    while (document.readToken(token, position)) {
        tokens.emplace_back(token.chars(), position);
        // Checked after storing, so at most kMostTokens + 1 tokens are collected before the
        // failure is added.
        if (tokens.size() > kMostTokens) {
            ADD_FAILURE() << "reading does not end";
            break;
        }
    }
    return tokens;
}

class WriteDocumentTest : public ::testing::Test {
  protected:
    qvtest::TempDir temp;
    qvtest::ScopedVariable configHome{"XDG_CONFIG_HOME", temp.file("config")};
    qv::Preferences preferences;

    std::string fileWith(const std::string& bytes, const char* name = "LETTER.WRI") {
        std::string path = temp.file(name);
        qvtest::writeFile(path, bytes);
        return path;
    }
    // Builds a well-formed Write file around text with the default layout and writes it under the
    // default name.
    std::string fileWithText(const std::string& text) {
        return fileWith(qvtest::buildWriteFile(qvtest::simpleLayout(text)));
    }
};

TEST_F(WriteDocumentTest, OpensABuiltFileAndReadsItsText) {
    std::string path = fileWithText("Helo world\r\n");
    EXPECT_EQ(qv::detectFileType(path.c_str()), qv::FileType::WriteFile);
    WriteDocument document(path.c_str(), preferences);
    ASSERT_EQ(document.status(), DocumentStatus::Ok);
    EXPECT_EQ(document.size(), 12);
    EXPECT_EQ(document.tell(), 0);
    BoundedString name;
    document.getName(name);
    EXPECT_STREQ(name.chars(), "LETTER.WRI");
    EXPECT_EQ(readAll(document), (Tokens{{"Helo", 0}, {"world", 5}}));
    // The end of the text is not counted as a byte, unlike a plain-text file's end.
    EXPECT_EQ(document.tell(), 12);
}

// The checks made on every count and offset a file gives, each on a file damaged in one place.
TEST_F(WriteDocumentTest, OpeningChecksEveryCountAndOffsetOfTheFile) {
    WriteFileLayout base = qvtest::simpleLayout("Helo world\r\n");
    base.footnotePages = 1;
    const std::string good = qvtest::buildWriteFile(base);
    // Copies the intact build and applies one change to the copy, so each case differs from good
    // in one place.
    auto damaged = [&](auto change) {
        std::string bytes = good;
        change(bytes);
        return bytes;
    };
    // Page 0 is the header and page 1 holds the short text, so the character runs start on page 2.
    const std::size_t firstCharacterPage = 2;
    struct Case {
        const char* name;
        std::string bytes;
        DocumentStatus expected;
    };
    // A group that starts before the one it must follow, or overlaps it, is TooLarge; groups past
    // the end of the file, a text end before the text, negative or past the file, and counts too
    // big for their page are UnknownFormat. A page holds at most 20 character runs, 12 section
    // entries or 20 page table entries, with the run count in the page's last byte and the table
    // counts in its first word.
    const Case cases[] = {
        {"intact", good, DocumentStatus::Ok},
        {"header shorter than a page", good.substr(0, kPage - 1), DocumentStatus::UnknownFormat},
        {"empty file", "", DocumentStatus::UnknownFormat},
        {"paragraph pages before the character pages (negative group)",
         damaged([&](std::string& b) {
             qvtest::putWord(b, qvtest::kParagraphPagesField, firstCharacterPage - 1);
         }),
         DocumentStatus::TooLarge},
        {"section table before the section properties (overlapping groups)",
         damaged([](std::string& b) {
             qvtest::putWord(b, qvtest::kSectionTableField,
                             qvtest::getWord(b, qvtest::kSectionPropertiesField) - 1);
         }),
         DocumentStatus::TooLarge},
        {"page count before the font table", damaged([](std::string& b) {
             qvtest::putWord(b, qvtest::kPageCountField,
                             qvtest::getWord(b, qvtest::kFontTableField) - 1);
         }),
         DocumentStatus::TooLarge},
        {"groups past the end of the file", damaged([](std::string& b) {
             qvtest::putWord(b, qvtest::kPageCountField,
                             qvtest::getWord(b, qvtest::kPageCountField) + 1);
         }),
         DocumentStatus::UnknownFormat},
        {"text end before the text",
         damaged([](std::string& b) { qvtest::putLong(b, qvtest::kTextEndField, kPage - 1); }),
         DocumentStatus::UnknownFormat},
        {"negative text end",
         damaged([](std::string& b) { qvtest::putLong(b, qvtest::kTextEndField, 0x80000000); }),
         DocumentStatus::UnknownFormat},
        {"text end past the file", damaged([&](std::string& b) {
             qvtest::putLong(b, qvtest::kTextEndField, static_cast<std::uint32_t>(b.size() + 1));
         }),
         DocumentStatus::UnknownFormat},
        {"character page counts more runs than it holds",
         damaged([&](std::string& b) { b[firstCharacterPage * kPage + kPage - 1] = 21; }),
         DocumentStatus::UnknownFormat},
        {"character page with a full page of runs",
         damaged([&](std::string& b) { b[firstCharacterPage * kPage + kPage - 1] = 20; }),
         DocumentStatus::Ok},
        {"paragraph page counts more runs than it holds", damaged([&](std::string& b) {
             b[qvtest::getWord(b, qvtest::kParagraphPagesField) * kPage + kPage - 1] =
                 static_cast<char>(0xFF);
         }),
         DocumentStatus::UnknownFormat},
        {"section table counts more entries than its page holds", damaged([](std::string& b) {
             qvtest::putWord(b, qvtest::getWord(b, qvtest::kSectionTableField) * kPage, 13);
         }),
         DocumentStatus::UnknownFormat},
        {"section table with a full page", damaged([](std::string& b) {
             qvtest::putWord(b, qvtest::getWord(b, qvtest::kSectionTableField) * kPage, 12);
         }),
         DocumentStatus::Ok},
        {"negative section count", damaged([](std::string& b) {
             // 0xFFFF read as a signed 16-bit count is -1.
             qvtest::putWord(b, qvtest::getWord(b, qvtest::kSectionTableField) * kPage, 0xFFFF);
         }),
         DocumentStatus::UnknownFormat},
        {"page table counts more entries than its page holds", damaged([](std::string& b) {
             qvtest::putWord(b, qvtest::getWord(b, qvtest::kPageTableField) * kPage, 21);
         }),
         DocumentStatus::UnknownFormat},
        {"page table with a full page", damaged([](std::string& b) {
             qvtest::putWord(b, qvtest::getWord(b, qvtest::kPageTableField) * kPage, 20);
         }),
         DocumentStatus::Ok},
    };
    for (const Case& c : cases) {
        WriteDocument document(fileWith(c.bytes).c_str(), preferences);
        EXPECT_EQ(document.status(), c.expected) << c.name;
        // A rejected file must also read as empty, with size 0.
        if (c.expected != DocumentStatus::Ok) {
            EXPECT_EQ(document.size(), 0) << c.name;
            EXPECT_EQ(readAll(document), Tokens{}) << c.name;
        }
    }

    WriteDocument missing(temp.file("missing.wri").c_str(), preferences);
    EXPECT_EQ(missing.status(), DocumentStatus::NotFound);
}

// The limit falls between 511 and 512 pages in one group, tried here with the font table.
TEST_F(WriteDocumentTest, AGroupOf511PagesOpensAndOneOf512IsTooLarge) {
    for (const auto& [pages, status] :
         {std::pair{511, DocumentStatus::Ok}, std::pair{512, DocumentStatus::TooLarge}}) {
        WriteFileLayout layout = qvtest::simpleLayout("big fonts");
        layout.fontPages = pages;
        WriteDocument document(fileWith(qvtest::buildWriteFile(layout)).c_str(), preferences);
        EXPECT_EQ(document.status(), status) << pages;
    }
}

TEST_F(WriteDocumentTest, ATextTooLongForItsPagesToBeNumberedIsUnknown) {
    // Page numbers are 16-bit; a text end past page 65535 cannot describe a real file. A sparse
    // file holds the text.
    const std::int64_t textEnd = std::int64_t{0x10000} * kPage + 1;
    // Only the header page is kept and its text end rewritten; truncate then extends the file with
    // zero bytes.
    std::string bytes = qvtest::buildWriteFile(qvtest::simpleLayout("x")).substr(0, kPage);
    qvtest::putLong(bytes, qvtest::kTextEndField, static_cast<std::uint32_t>(textEnd));
    std::string path = fileWith(bytes);
    ASSERT_EQ(truncate(path.c_str(), textEnd + kPage), 0) << std::strerror(errno);
    WriteDocument document(path.c_str(), preferences);
    EXPECT_EQ(document.status(), DocumentStatus::UnknownFormat);
}

TEST_F(WriteDocumentTest, ReadingStopsAtTheTextEnd) {
    struct Case {
        const char* name;
        std::string text;
        Tokens expected;
    };
    // With 128-byte pages, one page of a's reads as 64 a's, the dropped 65th, and 63 more starting
    // at 65. Across a page boundary, 125 spaces put crossing at 125, running from the first text
    // page into the second.
    const std::string page(kPage, 'a');
    const Case cases[] = {
        // The padding and the pages after the text hold letters: none of them is read.
        {"token ending the text", "end of text", {{"end", 0}, {"of", 4}, {"text", 7}}},
        {"exactly one page", page, {{std::string(64, 'a'), 0}, {std::string(63, 'a'), 65}}},
        {"empty text", "", {}},
        {"across a page boundary",
         std::string(125, ' ') + "crossing the line",
         {{"crossing", 125}, {"the", 134}, {"line", 138}}},
    };
    for (const Case& c : cases) {
        WriteFileLayout layout = qvtest::simpleLayout(c.text);
        // Letters after the text end would show up as extra tokens if reading went past it.
        layout.padding = 'p';
        WriteDocument document(fileWith(qvtest::buildWriteFile(layout)).c_str(), preferences);
        ASSERT_EQ(document.status(), DocumentStatus::Ok) << c.name;
        EXPECT_EQ(readAll(document), c.expected) << c.name;
        EXPECT_EQ(document.tell(), static_cast<int>(c.text.size())) << c.name;
    }
}

TEST_F(WriteDocumentTest, LongRunsAreCutAndACrEndingATokenIsLeftForTheNextCall) {
    const std::string seventy(70, 'q');
    const std::string sixtyFour(64, 'w');
    struct Case {
        const char* name;
        std::string text;
        Tokens expected;
        // Read position after the first token.
        int afterFirst;
    };
    // afterFirst shows what the first read consumed: the 65th character of a long run and a
    // following space or separator are consumed, giving tell 65, 5 or 2, while a CR after a token
    // is left, so tell stays at 64 or 4 and the next call passes over the line end. In the
    // separators case ampersand, 0x01, 0x80 and tab separate as the hyphen does, so d is at 8.
    const Case cases[] = {
        {"long run", seventy + " end", {{std::string(64, 'q'), 0}, {"qqqqq", 65}, {"end", 71}}, 65},
        {"run of 64 then a CR", sixtyFour + "\r\nx", {{sixtyFour, 0}, {"x", 66}}, 64},
        {"token then a CR", "Helo\r\nworld", {{"Helo", 0}, {"world", 6}}, 4},
        {"token then a lone CR", "Helo\rworld", {{"Helo", 0}, {"world", 5}}, 4},
        {"token then a space", "Helo world", {{"Helo", 0}, {"world", 5}}, 5},
        {"separators", "a-b&c\x01\x80\td", {{"a", 0}, {"b", 2}, {"c", 4}, {"d", 8}}, 2},
    };
    for (const Case& c : cases) {
        WriteDocument document(fileWithText(c.text).c_str(), preferences);
        BoundedString token;
        std::int32_t position = 0;
        ASSERT_TRUE(document.readToken(token, position)) << c.name;
        EXPECT_EQ(document.tell(), c.afterFirst) << c.name;
        document.seek(0);
        EXPECT_EQ(readAll(document), c.expected) << c.name;
    }
}

TEST_F(WriteDocumentTest, PicturesAndObjectsAfterALineEndArePassedOverWhole) {
    struct Case {
        const char* name;
        std::uint8_t mark;
    };
    const Case cases[] = {
        {"OLE object", 0xE4},    {"bitmap picture", 0xE3}, {"picture 0x88", 0x88},
        {"picture format 1", 1}, {"picture format 8", 8},
    };
    for (const Case& c : cases) {
        // 40 header bytes and 100 data bytes, all letters apart from the length fields.
        std::string object = qvtest::embeddedObject(c.mark, 40, 100, 140);
        // before\r\n is 8 bytes and each object 140, so after sits at 8 + 140 + 2 + 140; the
        // second object follows the line end after the first and the third follows after\r\n, so
        // all three are passed over.
        std::string text = "before\r\n" + object + "\r\n" + object + "after\r\n" + object;
        WriteDocument document(fileWithText(text).c_str(), preferences);
        EXPECT_EQ(readAll(document), (Tokens{{"before", 0}, {"after", 8 + 140 + 2 + 140}}))
            << c.name;
        EXPECT_EQ(document.tell(), static_cast<int>(text.size())) << c.name;

        // The first paragraph of the text is a paragraph too.
        WriteDocument first(fileWithText(object + "after").c_str(), preferences);
        EXPECT_EQ(readAll(first), (Tokens{{"after", 140}})) << c.name;
        // Seeking back to 0 must again treat the start of the text as following a line end.
        first.seek(0);
        EXPECT_EQ(readAll(first), (Tokens{{"after", 140}})) << c.name;
    }

    // Without a CR LF right before it, or with another first byte, the bytes are only text.
    std::string picture = qvtest::embeddedObject(0xE3, 40, 100, 140);
    for (const std::string& text :
         {"a\n" + picture, "a\r" + picture, "a\r\n " + picture, "a\r\n\x09" + picture.substr(1)}) {
        WriteDocument document(fileWithText(text).c_str(), preferences);
        // More than ten tokens shows that the object's letters were read as text.
        EXPECT_GT(readAll(document).size(), 10U) << text.size();
    }
}

TEST_F(WriteDocumentTest, ADamagedObjectEndsTheTextAndNeverLoops) {
    struct Case {
        const char* name;
        std::string object;
        std::string after;
        Tokens expected;
    };
    // Each object claims more bytes than the text holds, a negative length, or a header longer
    // than what is left; reading must end at the text end with tell at the text size and no
    // further token.
    const Case cases[] = {
        {"length past the text",
         qvtest::embeddedObject(0xE3, 40, 1000, 140),
         "after",
         {{"before", 0}}},
        {"length past the text from the OLE field",
         qvtest::embeddedObject(0xE4, 40, 0x7FFFFFFF, 140),
         "after",
         {{"before", 0}}},
        {"negative data length",
         qvtest::embeddedObject(0xE3, 0, -9, 140),
         "after",
         {{"before", 0}}},
        {"largest negative data length",
         qvtest::embeddedObject(0xE4, 0xFFFF, INT32_MIN, 140),
         "after",
         {{"before", 0}}},
        // Fewer than the header's 41 bytes before the text ends.
        {"header cut off by the text end",
         qvtest::embeddedObject(0xE3, 40, 0, 40),
         "",
         {{"before", 0}}},
    };
    for (const Case& c : cases) {
        std::string text = "before\r\n" + c.object + c.after;
        WriteDocument document(fileWithText(text).c_str(), preferences);
        EXPECT_EQ(readAll(document), c.expected) << c.name;
        EXPECT_EQ(document.tell(), static_cast<int>(text.size())) << c.name;
        BoundedString token;
        std::int32_t position = 0;
        EXPECT_FALSE(document.readToken(token, position)) << c.name;
    }

    // An object of no length moves nothing: its first byte is then read as a separator and the
    // bytes after it as text, and reading goes on to the end.
    std::string text = "before\r\n" + qvtest::embeddedObject(0xE3, 0, 0, 41) + "after";
    WriteDocument document(fileWithText(text).c_str(), preferences);
    Tokens tokens = readAll(document);
    ASSERT_GT(tokens.size(), 2U);
    // The object's first byte sits at 8, so the next token starts at 9; the object's last bytes
    // run into after as one token.
    EXPECT_EQ(tokens[1].second, 9);
    EXPECT_EQ(tokens.back().first, "qqqqafter");
    EXPECT_EQ(document.tell(), static_cast<int>(text.size()));
}

TEST_F(WriteDocumentTest, SeekAndTellAreTextOffsets) {
    WriteDocument document(fileWithText("one two three four").c_str(), preferences);
    BoundedString token;
    std::int32_t position = 0;
    ASSERT_TRUE(document.readToken(token, position));
    ASSERT_TRUE(document.readToken(token, position));
    std::int32_t afterTwo = document.tell();
    // Reading two consumes the space after it, so tell is 8, the start of three.
    EXPECT_EQ(afterTwo, 8);
    ASSERT_TRUE(document.readToken(token, position));
    EXPECT_EQ(position, 8);

    document.seek(position);  // a reported position reads the same token again
    EXPECT_EQ(readAll(document), (Tokens{{"three", 8}, {"four", 14}}));
    document.seek(afterTwo);
    EXPECT_EQ(readAll(document), (Tokens{{"three", 8}, {"four", 14}}));

    // Offsets outside the text never read the header or the pages after the text.
    document.seek(-100);
    EXPECT_EQ(document.tell(), 0);
    EXPECT_EQ(readAll(document).front(), (std::pair<std::string, int>{"one", 0}));
    // INT32_MAX is clamped to the text's 18 bytes, where nothing is left to read, just as -100
    // became 0.
    document.seek(INT32_MAX);
    EXPECT_EQ(document.tell(), 18);
    EXPECT_EQ(readAll(document), Tokens{});
}

}  // namespace
