/*
 * Tests saving corrected Write documents. Each case builds a Write file from a WriteFileLayout,
 * opens it with WriteDocument, applies replace calls and calls save, then compares the saved bytes
 * with a file built from a layout corrected by correctedLayout, which shifts every stored text
 * position by the corrections before it. Other cases check that run ends inside a replaced word
 * stay in order, that embedded objects survive, and that a save which cannot complete returns 1
 * and leaves the directory in a stated state, with FaultyFileSystem failing one chosen file
 * operation.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "faulty_file_system.h"
#include "scoped_variable.h"
#include "temp_dir.h"
#include "write_document.h"
#include "write_file_builder.h"

namespace {

namespace fs = std::filesystem;
using qv::BoundedString;
using qv::DocumentStatus;
using qv::WriteDocument;
using qvtest::FaultyFileSystem;
using qvtest::kPage;
using qvtest::readFile;
using qvtest::writeFile;
using qvtest::WriteFileLayout;

using Files = std::map<std::string, std::string>;
using Tokens = std::vector<std::pair<std::string, int>>;

// One replace call: length bytes starting at position are replaced by text.
struct Correction {
    std::uint32_t position;
    std::uint16_t length;
    std::string text;
};

// Maps each file name in the directory to its whole contents, so a before and after comparison
// also catches a file added, removed or renamed.
Files filesIn(const fs::path& directory) {
    Files files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        files[entry.path().filename().string()] = readFile(entry.path().string());
    }
    return files;
}

Tokens readAll(qv::Document& document) {
    Tokens tokens;
    BoundedString token;
    std::int32_t position = -1;
    while (document.readToken(token, position)) {
        tokens.emplace_back(token.chars(), position);
    }
    return tokens;
}

// Running text of `length` characters with a line end now and then.
std::string prose(std::size_t length) {
    const std::string sentence = "the quick brown fox jumps over a lazy dog\r\n";
    std::string text;
    while (text.size() < length) {
        text += sentence;
    }
    return text.substr(0, length);
}

// Every position of `word` in `text`.
std::vector<std::uint32_t> occurrences(const std::string& text, const std::string& word) {
    std::vector<std::uint32_t> found;
    // Searching again from at + 1 also finds overlapping matches.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        found.push_back(static_cast<std::uint32_t>(at));
    }
    return found;
}

// The layout the corrected document should have: the corrected text, and every text position
// moved by the change of length of each correction that ends at or before it. (The tests keep
// positions out of the corrected words, where this plain rule holds.)
WriteFileLayout correctedLayout(WriteFileLayout layout,
                                const std::vector<Correction>& corrections) {
    // Corrections must be in ascending order and must not overlap: each one copies the text from
    // the end of the previous correction up to its own start.
    std::string text;
    std::size_t from = 0;
    for (const Correction& c : corrections) {
        text += layout.text.substr(from, c.position - from) + c.text;
        from = c.position + c.length;
    }
    text += layout.text.substr(from);
    // Adds the length change of every correction ending at or before position. For Helo replaced
    // by Hello at 0, run ends 4, 10 and 12 become 5, 11 and 13, while 2 stays.
    auto moved = [&](std::uint32_t position) {
        std::int64_t change = 0;
        for (const Correction& c : corrections) {
            if (position >= c.position + c.length) {
                change += static_cast<std::int64_t>(c.text.size()) - c.length;
            }
        }
        return static_cast<std::uint32_t>(position + change);
    };
    layout.text = text;
    layout.padding = 0;
    for (auto* ends : {&layout.characterRunEnds, &layout.paragraphRunEnds}) {
        for (std::uint32_t& end : *ends) {
            end = moved(end);
        }
    }
    for (qvtest::WriteSection& section : layout.sections) {
        section.start = moved(section.start);
    }
    for (qvtest::WritePageEntry& entry : layout.pageEntries) {
        entry.start = moved(entry.start);
    }
    return layout;
}

// Index of the first differing byte, or the shorter length when one string is a prefix of the
// other; used only to say where a byte comparison failed.
std::size_t firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    return i;
}

class WriteSaveTest : public ::testing::Test {
  protected:
    qvtest::TempDir temp;
    qvtest::ScopedVariable configHome{"XDG_CONFIG_HOME", temp.file("config")};
    qv::Preferences preferences;
    fs::path docs = temp.path() / "docs";
    std::string letter = (docs / "LETTER.WRI").string();

    WriteSaveTest() {
        fs::create_directory(docs);
        // Tests that want a backup kept set this to 1, as the last save in
        // AFailedStepLeavesTheFilesAsDescribed does.
        preferences.backupFiles = 0;
    }

    // Saves `layout` with `corrections` and expects exactly the file built from the corrected
    // layout, consistent with its text.
    void expectSavedAs(const char* name, const WriteFileLayout& layout,
                       const std::vector<Correction>& corrections) {
        writeFile(letter, qvtest::buildWriteFile(layout));
        WriteDocument document(letter.c_str(), preferences);
        ASSERT_EQ(document.status(), DocumentStatus::Ok) << name;
        for (const Correction& c : corrections) {
            document.replace(static_cast<std::int32_t>(c.position), c.length, c.text.c_str());
        }
        ASSERT_EQ(document.save(), 0) << name;
        std::string saved = readFile(letter);
        std::string expected = qvtest::buildWriteFile(correctedLayout(layout, corrections));
        // The readable descriptions are compared first so a failure names the differing part; the
        // byte comparison after them prints only the first differing offset.
        std::string description = qvtest::describeWriteFile(saved);
        EXPECT_EQ(description, qvtest::describeWriteFile(expected)) << name;
        EXPECT_EQ(description.find("INCONSISTENT"), std::string::npos) << name << "\n"
                                                                       << description;
        EXPECT_EQ(saved.size(), expected.size()) << name;
        EXPECT_TRUE(saved == expected)
            << name << ": first difference at byte " << firstDifference(saved, expected);
    }
};

TEST_F(WriteSaveTest, HeloBecomesHelloWithTheRunsAfterItMovedAndNoPageChanged) {
    WriteFileLayout layout = qvtest::simpleLayout("Helo world\r\n");
    layout.characterRunEnds = {2, 4, 10, 12};
    writeFile(letter, qvtest::buildWriteFile(layout));
    const std::string before = readFile(letter);

    WriteDocument document(letter.c_str(), preferences);
    ASSERT_EQ(document.status(), DocumentStatus::Ok);
    EXPECT_EQ(document.size(), 12);
    document.replace(0, 4, "Hello");
    ASSERT_EQ(document.save(), 0);

    std::string saved = readFile(letter);
    EXPECT_EQ(qvtest::writeText(saved), "Hello world\r\n");
    // 141 is the text end as a file offset: the 13 bytes of the corrected text after the one-page
    // header, with pages of 128 bytes.
    EXPECT_EQ(qvtest::getLong(saved, qvtest::kTextEndField), 141);
    // The text still fits its single page, so no page number held in the header moves.
    for (std::size_t field :
         {qvtest::kParagraphPagesField, qvtest::kFootnotePagesField,
          qvtest::kSectionPropertiesField, qvtest::kSectionTableField, qvtest::kPageTableField,
          qvtest::kFontTableField, qvtest::kPageCountField}) {
        EXPECT_EQ(qvtest::getWord(saved, field), qvtest::getWord(before, field)) << field;
    }
    // Page 0 is the header and page 1 the text, so the character runs start on page 2; each run's
    // end is a long at 4 + 6 × run, stored as a file offset, that is kPage plus the text offset.
    const std::size_t characterPage = 2 * kPage;
    for (auto [run, end] : {std::pair{0, 2}, std::pair{1, 5}, std::pair{2, 11}, std::pair{3, 13}}) {
        EXPECT_EQ(qvtest::getLong(saved, characterPage + 4 + 6 * static_cast<std::size_t>(run)),
                  static_cast<std::int32_t>(kPage) + end)
            << run;
    }
    EXPECT_EQ(saved.size(), before.size());

    WriteDocument readBack(letter.c_str(), preferences);
    ASSERT_EQ(readBack.status(), DocumentStatus::Ok);
    EXPECT_EQ(readBack.size(), 13);
    EXPECT_EQ(readAll(readBack), (Tokens{{"Hello", 0}, {"world", 6}}));
}

TEST_F(WriteSaveTest, EveryTextPositionFollowsTheCorrections) {
    // Several pages of runs and of each table, a footnote page and a section without properties.
    auto spread = [](const std::string& text) {
        // Spreads the layout over several pages: a section starts at 0 and at the start of each
        // following line, alternating the flag, and a page table entry is placed about every 50
        // characters, moved forward to the next run end.
        WriteFileLayout layout = qvtest::simpleLayout(text);
        layout.characterRunsPerPage = 3;
        layout.paragraphRunsPerPage = 2;
        layout.footnotePages = 1;
        layout.sectionPropertyPages = 2;
        layout.sectionsPerPage = 2;
        layout.pageEntriesPerPage = 3;
        layout.sections.clear();
        layout.pageEntries.clear();
        const std::vector<std::uint32_t>& lines = layout.paragraphRunEnds;
        layout.sections.push_back({0, true});
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            layout.sections.push_back({lines[i], i % 2 == 0});
        }
        for (std::uint32_t start = 0; start < text.size(); start += 50) {
            // Page starts at word starts, where a run also starts.
            auto at = std::lower_bound(layout.characterRunEnds.begin(),
                                       layout.characterRunEnds.end(), start);
            std::uint32_t position = start == 0 ? 0 : *at;
            // Keeps page starts strictly increasing, since two 50-character steps can land on the
            // same run end.
            if (layout.pageEntries.empty() || layout.pageEntries.back().start < position) {
                layout.pageEntries.push_back(
                    {static_cast<std::uint16_t>(layout.pageEntries.size() + 1), position});
            }
        }
        return layout;
    };
    // One correction for each place the word appears, taking the replacements in turn.
    auto every = [](const std::string& text, const std::string& word,
                    const std::vector<std::string>& replacements) {
        std::vector<Correction> corrections;
        std::size_t i = 0;
        for (std::uint32_t at : occurrences(text, word)) {
            corrections.push_back({at, static_cast<std::uint16_t>(word.size()),
                                   replacements[i++ % replacements.size()]});
        }
        return corrections;
    };
    struct Case {
        const char* name;
        std::string text;
        std::vector<Correction> corrections;
    };
    // The boundaries assume 128-byte pages: 126 + 2 + 3 = 131 crosses into a second page, 130 − 3
    // − 4 = 123 falls back to one, 250 + 3 + 3 = 256 fills two exactly and 131 − 3 = 128 fills one
    // exactly.
    const Case cases[] = {
        {"same length", prose(60), {{4, 5, "QUICK"}}},
        {"grows past a page boundary", prose(126), {{4, 5, "quicker"}, {10, 5, "brownish"}}},
        {"shrinks below a page boundary", prose(130), {{4, 5, "qk"}, {10, 5, "b"}}},
        {"one page grows by one byte", prose(128), {{16, 3, "foxy"}}},
        {"grows to exactly two pages", prose(250), {{4, 5, "quickest"}, {10, 5, "brownest"}}},
        {"shrinks to exactly one page", prose(131), {{4, 5, "qu"}}},
        {"first and last characters", prose(60), {{0, 3, "The"}, {59, 1, "!!"}}},
        {"removed entirely", prose(200), {{4, 6, ""}}},
        {"grows by several pages", prose(300), every(prose(300), "fox", {std::string(90, 'x')})},
        {"many corrections over many pages", prose(1500),
         every(prose(1500), "fox", {"wolf", "", "f", "foxes", "vixen"})},
    };
    for (const Case& c : cases) {
        expectSavedAs(c.name, spread(c.text), c.corrections);
    }
}

TEST_F(WriteSaveTest, ARunEndingInsideAShortenedWordStaysInOrder) {
    struct Case {
        const char* name;
        Correction correction;
        std::vector<std::uint32_t> runEnds;
    };
    // An end inside the replaced eight bytes is held at most at the end of the replacement:
    // replacing abcdefgh with x turns ends 4, 9 and 15 into 1, 2 and 8, with abcd into 4, 5 and
    // 11, and lengthening leaves 4 where it was.
    const Case cases[] = {
        // The end inside the word would otherwise pass the ends after it.
        {"shortened", {0, 8, "x"}, {1, 2, 8}},
        {"shortened to the end inside", {0, 8, "abcd"}, {4, 5, 11}},
        {"lengthened", {0, 8, "abcdefghij"}, {4, 11, 17}},
    };
    for (const Case& c : cases) {
        WriteFileLayout layout = qvtest::simpleLayout("abcdefgh next\r\n");
        layout.characterRunEnds = {4, 9, 15};
        writeFile(letter, qvtest::buildWriteFile(layout));
        WriteDocument document(letter.c_str(), preferences);
        document.replace(static_cast<std::int32_t>(c.correction.position), c.correction.length,
                         c.correction.text.c_str());
        ASSERT_EQ(document.save(), 0) << c.name;
        std::string saved = readFile(letter);
        const std::size_t characterPage = 2 * kPage;
        for (std::size_t run = 0; run < c.runEnds.size(); ++run) {
            EXPECT_EQ(qvtest::getLong(saved, characterPage + 4 + 6 * run),
                      static_cast<std::int32_t>(kPage + c.runEnds[run]))
                << c.name << " run " << run;
        }
        EXPECT_EQ(qvtest::describeWriteFile(saved).find("INCONSISTENT"), std::string::npos)
            << c.name;
    }
}

TEST_F(WriteSaveTest, ObjectsInTheTextAreCopiedWholeAndStillPassedOver) {
    // The object is 100 bytes long, so the second teh is at 13 + 100 + 2; once the first line
    // shrinks by four it reads back at 9 + 100 + 2, with the object's bytes unchanged.
    std::string picture = qvtest::embeddedObject(0xE3, 40, 60, 100);
    std::string text = "teh picture\r\n" + picture + "\r\nteh end\r\n";
    WriteFileLayout layout = qvtest::simpleLayout(text);
    writeFile(letter, qvtest::buildWriteFile(layout));
    WriteDocument document(letter.c_str(), preferences);
    Tokens tokens = readAll(document);
    ASSERT_EQ(tokens,
              (Tokens{{"teh", 0}, {"picture", 4}, {"teh", 13 + 100 + 2}, {"end", 13 + 100 + 6}}));
    document.replace(tokens[0].second, 3, "the");
    document.replace(tokens[1].second, 7, "pic");
    document.replace(tokens[2].second, 3, "the");
    ASSERT_EQ(document.save(), 0);

    std::string saved = readFile(letter);
    EXPECT_EQ(qvtest::writeText(saved), "the pic\r\n" + picture + "\r\nthe end\r\n");
    WriteDocument readBack(letter.c_str(), preferences);
    EXPECT_EQ(readAll(readBack),
              (Tokens{{"the", 0}, {"pic", 4}, {"the", 9 + 100 + 2}, {"end", 9 + 100 + 6}}));
}

TEST_F(WriteSaveTest, ACorrectedDocumentThatCannotBeDescribedIsNotWritten) {
    writeFile(letter, qvtest::buildWriteFile(qvtest::simpleLayout("Helo world\r\n")));
    // Not even the backup name is touched.
    writeFile((docs / "LETTER.bak").string(), "an older backup");
    const Files before = filesIn(docs);
    WriteDocument document(letter.c_str(), preferences);
    // A record that reaches past the end of the text.
    document.replace(10, 5, "x");
    // Replacing five bytes from 10 reaches 15 in a 12-byte text, so save returns 1 without
    // creating, renaming or removing any file.
    EXPECT_EQ(document.save(), 1);
    EXPECT_EQ(filesIn(docs), before);

    // With nothing to correct nothing is written either.
    document.undoReplace();
    EXPECT_EQ(document.save(), 0);
    EXPECT_EQ(filesIn(docs), before);
}

TEST_F(WriteSaveTest, TheLastPageNumberIsTheLimitOfGrowth) {
    // Text pages enough for the file to end at page 65535, the highest page number. The text is
    // blank apart from one word.
    const std::size_t formattingPages = 6;
    // With six formatting pages and the header page, 65528 text pages bring the file to 65535
    // pages, the count checked below.
    const std::size_t textPages = 0xFFFF - 1 - formattingPages;
    WriteFileLayout layout = qvtest::simpleLayout("teh");
    layout.text.resize(textPages * kPage, ' ');
    layout.characterRunEnds = {static_cast<std::uint32_t>(layout.text.size())};
    layout.paragraphRunEnds = layout.characterRunEnds;
    writeFile(letter, qvtest::buildWriteFile(layout));
    writeFile((docs / "LETTER.bak").string(), "an older backup");
    ASSERT_EQ(qvtest::getWord(readFile(letter), qvtest::kPageCountField), 0xFFFF);
    const Files before = filesIn(docs);

    WriteDocument growing(letter.c_str(), preferences);
    ASSERT_EQ(growing.status(), DocumentStatus::Ok);
    growing.replace(0, 3, "thee");  // one more text page: page 65536 would be needed
    // The growing save fails and leaves every file, the older backup included, as it was; a
    // replacement of equal length still saves.
    EXPECT_EQ(growing.save(), 1);
    EXPECT_EQ(filesIn(docs), before);

    WriteDocument same(letter.c_str(), preferences);
    same.replace(0, 3, "the");
    EXPECT_EQ(same.save(), 0);
    EXPECT_EQ(qvtest::writeText(readFile(letter)).substr(0, 4), "the ");
}

TEST_F(WriteSaveTest, AFileCutShortSinceOpeningIsNotSaved) {
    writeFile(letter, qvtest::buildWriteFile(qvtest::simpleLayout(prose(300))));
    WriteDocument document(letter.c_str(), preferences);
    document.replace(4, 5, "QUICK");
    // The file shrinks to 200 bytes after opening while the document still holds the 300-character
    // version, so the save is refused and nothing in the directory changes.
    ASSERT_EQ(truncate(letter.c_str(), 200), 0) << std::strerror(errno);
    const Files before = filesIn(docs);
    EXPECT_EQ(document.save(), 1);
    EXPECT_EQ(filesIn(docs), before);
}

TEST_F(WriteSaveTest, AFailedStepLeavesTheFilesAsDescribed) {
    using Step = FaultyFileSystem::Step;
    const std::string original = qvtest::buildWriteFile(qvtest::simpleLayout("Helo world\r\n"));
    WriteFileLayout correctedLayout = qvtest::simpleLayout("Hello world\r\n");
    const std::string corrected = qvtest::buildWriteFile(correctedLayout);
    const Files untouched{{"LETTER.WRI", original}, {"LETTER.bak", "an older backup"}};
    const Files onlyOriginal{{"LETTER.WRI", original}};
    struct Case {
        const char* name;
        Step step;
        Files expected;
    };
    // Each case starts from a fresh directory holding the original and an older backup, and saving
    // is set only after the constructor has read the file. A failing create leaves both files; a
    // failure while writing, flushing, closing or reading leaves only the original, the older
    // backup gone; a failing first rename leaves the corrected bytes as LETTER.bak, and a failing
    // second or third rename leaves them as LETTER.$$$ with the original under the document's
    // name.
    const Case cases[] = {
        {"create", Step::Create, untouched},
        {"write", Step::Write, onlyOriginal},
        {"partial write", Step::PartialWrite, onlyOriginal},
        {"flush", Step::Flush, onlyOriginal},
        {"close", Step::Close, onlyOriginal},
        {"read", Step::Read, onlyOriginal},
        {"rename 1", Step::Rename1, {{"LETTER.WRI", original}, {"LETTER.bak", corrected}}},
        {"rename 2", Step::Rename2, {{"LETTER.WRI", original}, {"LETTER.$$$", corrected}}},
        // The old text is put back under the document's name.
        {"rename 3", Step::Rename3, {{"LETTER.WRI", original}, {"LETTER.$$$", corrected}}},
    };
    for (const Case& c : cases) {
        fs::remove_all(docs);
        fs::create_directory(docs);
        writeFile(letter, original);
        writeFile((docs / "LETTER.bak").string(), "an older backup");
        FaultyFileSystem fileSystem(c.step);
        WriteDocument document(letter.c_str(), preferences, fileSystem);
        ASSERT_EQ(document.status(), DocumentStatus::Ok) << c.name;
        document.replace(0, 4, "Hello");
        fileSystem.saving = true;
        EXPECT_EQ(document.save(), 1) << c.name;
        EXPECT_EQ(filesIn(docs), c.expected) << c.name;
    }

    // The same save through the real file system, keeping the backup.
    preferences.backupFiles = 1;
    fs::remove_all(docs);
    fs::create_directory(docs);
    writeFile(letter, original);
    WriteDocument document(letter.c_str(), preferences);
    document.replace(0, 4, "Hello");
    EXPECT_EQ(document.save(), 0);
    EXPECT_EQ(filesIn(docs), (Files{{"LETTER.WRI", corrected}, {"LETTER.bak", original}}));
}

}  // namespace
