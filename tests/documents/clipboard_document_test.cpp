/*
 * Drives ClipboardDocument over an in-memory qv::Clipboard that counts reads and writes and can
 * refuse a write. The tests cover a clipboard with no text, the tokens and byte positions read
 * from a copy, seeking, and texts over 64 KB. They also cover how save puts the corrected copy
 * back: only when there are corrections, over whatever the clipboard then holds, and returning 1
 * when the write is refused.
 */
#include "clipboard_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using qv::BoundedString;
using qv::ClipboardDocument;
using qv::DocumentStatus;

using Tokens = std::vector<std::pair<std::string, int>>;

// A clipboard in memory that counts how often it was written.
class MemoryClipboard final : public qv::Clipboard {
  public:
    bool hasText() const override { return contents.has_value(); }
    std::optional<std::string> text() const override {
        // Counted so a test can show the document never reads a clipboard that has no text.
        ++reads;
        return contents;
    }
    bool setText(std::string_view text) override {
        // Counted before the refusal check, so a refused attempt still counts.
        ++writes;
        if (refuse) {
            return false;
        }
        contents = std::string(text);
        return true;
    }

    // An empty optional means the clipboard holds no text.
    std::optional<std::string> contents;
    mutable int reads = 0;
    int writes = 0;
    bool refuse = false;
};

Tokens readAll(qv::Document& document) {
    Tokens tokens;
    BoundedString token;
    // Starts at -1, so each recorded pair shows a position that readToken wrote.
    std::int32_t position = -1;
    while (document.readToken(token, position)) {
        tokens.emplace_back(token.chars(), position);
    }
    return tokens;
}

TEST(ClipboardDocumentTest, NoTextOnTheClipboardIsNotFoundWithoutReadingIt) {
    MemoryClipboard clipboard;
    ClipboardDocument document(clipboard);
    // The status comes from hasText alone: text() is never called, as the reads count shows.
    EXPECT_EQ(document.status(), DocumentStatus::NotFound);
    EXPECT_EQ(clipboard.reads, 0);
    EXPECT_EQ(document.size(), 0);
    EXPECT_TRUE(readAll(document).empty());
}

TEST(ClipboardDocumentTest, TokensOfTheCopyWithTheirPositions) {
    struct Case {
        std::string text;
        Tokens tokens;
    };
    const std::string seventy(70, 'a');
    // Positions are byte offsets of each token's first character, so "  Hello, world." gives 2 and
    // 9. CR and LF separate tokens like spaces do.
    const std::vector<Case> cases{
        {"", {}},
        {"x", {{"x", 0}}},
        {" ", {}},
        {"teh cat", {{"teh", 0}, {"cat", 4}}},
        {"  Hello, world.\r\n", {{"Hello,", 2}, {"world.", 9}}},
        // A run longer than a token goes on as the next token: nothing is lost.
        {seventy, {{std::string(64, 'a'), 0}, {std::string(6, 'a'), 64}}},
        // The text ends at its first NUL.
        {std::string("one\0two", 7), {{"one", 0}}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        MemoryClipboard clipboard;
        clipboard.contents = testCase.text;
        ClipboardDocument document(clipboard);
        ASSERT_EQ(document.status(), DocumentStatus::Ok);
        BoundedString name;
        document.getName(name);
        EXPECT_EQ(name, "Clipboard");
        EXPECT_EQ(readAll(document), testCase.tokens);
    }
}

TEST(ClipboardDocumentTest, SeekGoesBackToAToken) {
    MemoryClipboard clipboard;
    clipboard.contents = "alpha beta gamma";
    ClipboardDocument document(clipboard);
    // The size is the text's length in bytes, and after everything is read, tell sits at that end.
    EXPECT_EQ(document.size(), 16);
    readAll(document);
    EXPECT_EQ(document.tell(), 16);
    // 6 is where "beta" starts, so reading resumes there.
    document.seek(6);
    EXPECT_EQ(document.tell(), 6);
    EXPECT_EQ(readAll(document), (Tokens{{"beta", 6}, {"gamma", 11}}));
}

TEST(ClipboardDocumentTest, TextsBeyondSixtyFourKilobytesAreCheckedWhole) {
    std::string text;
    // Just over 70000 bytes, so the whole text, not only its first 64 KB, must be read, tokenised
    // and saved.
    while (text.size() < 70000) {
        text += "word ";
    }
    text += "last";
    MemoryClipboard clipboard;
    clipboard.contents = text;
    ClipboardDocument document(clipboard);
    ASSERT_EQ(document.status(), DocumentStatus::Ok);
    EXPECT_EQ(document.size(), static_cast<std::int32_t>(text.size()));
    const Tokens tokens = readAll(document);
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.back(), (std::pair<std::string, int>{"last", text.size() - 4}));
    // A correction at the far end reaches the clipboard with everything before it.
    document.replace(static_cast<std::int32_t>(text.size() - 4), 4, "final");
    EXPECT_EQ(document.save(), 0);
    EXPECT_EQ(clipboard.contents, text.substr(0, text.size() - 4) + "final");
}

TEST(ClipboardDocumentTest, SaveWithoutCorrectionsLeavesTheClipboardAlone) {
    MemoryClipboard clipboard;
    clipboard.contents = "teh cat";
    ClipboardDocument document(clipboard);
    readAll(document);
    // Changed behind the document's back; with no corrections, save must not overwrite it.
    clipboard.contents = "changed by another program";
    EXPECT_EQ(document.save(), 0);
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_EQ(clipboard.contents, "changed by another program");
}

TEST(ClipboardDocumentTest, SavePutsTheCorrectedCopyOnTheClipboard) {
    struct Case {
        std::string text;
        std::vector<qv::Replacement> replacements;
        std::string corrected;
    };
    const std::vector<Case> cases{
        {"teh cat", {{0, 3, "the"}}, "the cat"},
        // Corrections that make the text far longer than twice its length.
        {"a b",
         {{0, 1, "antidisestablishment"}, {2, 1, "establishmentarianism"}},
         "antidisestablishment establishmentarianism"},
        {"x", {{0, 1, "xylophonesxylophonesxylophones"}}, "xylophonesxylophonesxylophones"},
        // A deleted word.
        {"the the end", {{4, 3, ""}}, "the  end"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        MemoryClipboard clipboard;
        clipboard.contents = testCase.text;
        ClipboardDocument document(clipboard);
        for (const qv::Replacement& replacement : testCase.replacements) {
            // Positions refer to the original copy, as the second case's offset 2 shows after its
            // first 1-byte word grew to 20 characters.
            document.replace(replacement.position, replacement.length, replacement.text);
        }
        // Saved over whatever the clipboard holds by then.
        clipboard.contents = "something else";
        EXPECT_EQ(document.save(), 0);
        EXPECT_EQ(clipboard.contents, testCase.corrected);
    }
}

TEST(ClipboardDocumentTest, RefusedClipboardReportsFailure) {
    MemoryClipboard clipboard;
    clipboard.contents = "teh cat";
    ClipboardDocument document(clipboard);
    document.replace(0, 3, "the");
    // The refusal is set after the correction, so only the save's write fails. Save then returns 1
    // and the clipboard keeps its old text.
    clipboard.refuse = true;
    EXPECT_EQ(document.save(), 1);
    EXPECT_EQ(clipboard.contents, "teh cat");
}

}  // namespace
