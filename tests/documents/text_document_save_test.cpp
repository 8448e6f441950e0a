/*
 * Tests saving a corrected TextDocument over real files in a temporary docs directory. The cases
 * cover saving with and without a .bak backup, with no corrections, and with several replacements
 * and undos; they also check that the read position and permission bits are kept and how the
 * backup and .$$$ temporary names are chosen. Further cases check what is left after each failing
 * step. The SaveTest fixture gives every test a fresh directory and a helper that opens LETTER.TXT
 * holding kOriginal with "teh" corrected. Failures come from FaultyFileSystem, or from real
 * obstacles such as directories under the backup or temporary name.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "faulty_file_system.h"
#include "scoped_variable.h"
#include "temp_dir.h"
#include "text_document.h"

namespace {

namespace fs = std::filesystem;
using qv::BoundedString;
using qv::DocumentStatus;
using qv::TextDocument;
using qvtest::readFile;
using qvtest::writeFile;

// Position 6 is the start of "teh", which every corrected letter replaces with 3 characters.
constexpr const char* kOriginal = "I saw teh cat";
constexpr const char* kCorrected = "I saw the cat";

// Every file in a directory with its contents.
std::map<std::string, std::string> filesIn(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        // Directories and other non-files appear as "<not a file>", so a leftover directory still
        // shows in the comparison.
        files[name] = entry.is_regular_file() ? readFile(entry.path().string()) : "<not a file>";
    }
    return files;
}

using Files = std::map<std::string, std::string>;

class SaveTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so temp exists before configHome, docs and letter
    // use its path.
    qvtest::TempDir temp;
    qvtest::ScopedVariable configHome{"XDG_CONFIG_HOME", temp.file("config")};
    qv::Preferences preferences;
    fs::path docs = temp.path() / "docs";
    std::string letter = (docs / "LETTER.TXT").string();

    // docs must exist before any test writes LETTER.TXT into it.
    SaveTest() { fs::create_directory(docs); }

    // A document on LETTER.TXT holding kOriginal, with 'teh' replaced by 'the'.
    std::unique_ptr<TextDocument> correctedLetter(
        qv::FileSystem& fileSystem = qv::systemFileSystem()) {
        writeFile(letter, kOriginal);
        // EXPECT rather than ASSERT, since googletest's ASSERT cannot be used in a function that
        // returns a value.
        auto document = std::make_unique<TextDocument>(letter.c_str(), preferences, fileSystem);
        EXPECT_EQ(document->status(), DocumentStatus::Ok);
        document->replace(6, 3, "the");
        return document;
    }
};

TEST_F(SaveTest, WithBackupsTheOldTextStaysAsTheBakFile) {
    // The existing LETTER.bak is replaced by the text as it was before the save.
    preferences.backupFiles = 1;
    writeFile((docs / "LETTER.bak").string(), "an older backup");
    auto document = correctedLetter();
    EXPECT_EQ(document->save(), 0);
    EXPECT_EQ(filesIn(docs), (Files{{"LETTER.TXT", kCorrected}, {"LETTER.bak", kOriginal}}));
}

TEST_F(SaveTest, WithoutBackupsOnlyTheCorrectedFileRemains) {
    preferences.backupFiles = 0;
    writeFile((docs / "LETTER.bak").string(), "an older backup");
    // Without backups, both the old .bak and a stale .$$$ are gone after saving.
    writeFile((docs / "LETTER.$$$").string(), "left over");
    auto document = correctedLetter();
    EXPECT_EQ(document->save(), 0);
    EXPECT_EQ(filesIn(docs), (Files{{"LETTER.TXT", kCorrected}}));
}

TEST_F(SaveTest, TheBackupFlagIsReadWhenSaving) {
    preferences.backupFiles = 1;
    auto document = correctedLetter();
    // Changed after opening; the result shows that save reads the flag at that point.
    preferences.backupFiles = 0;
    EXPECT_EQ(document->save(), 0);
    EXPECT_EQ(filesIn(docs), (Files{{"LETTER.TXT", kCorrected}}));
}

TEST_F(SaveTest, NoCorrectionsTouchesNothing) {
    writeFile((docs / "LETTER.$$$").string(), "left over");
    auto document = correctedLetter();
    // Undoing the only correction leaves nothing to write, so save returns 0 without even removing
    // the stale .$$$.
    document->undoReplace();
    EXPECT_FALSE(document->isModified());
    EXPECT_EQ(document->save(), 0);
    EXPECT_EQ(filesIn(docs), (Files{{"LETTER.TXT", kOriginal}, {"LETTER.$$$", "left over"}}));
}

TEST_F(SaveTest, ReplacementsAreAppliedInPlaceOfTheCharactersTheyCover) {
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    struct Case {
        const char* name;
        std::vector<qv::Replacement> replacements;
        std::string expected;
    };
    // Positions refer to the text as opened. In the second case, "LONGER" replaces "ab" and the 5
    // characters "fghij" at 5 are deleted, leaving "LONGER" + "cde" + the rest from 10.
    const Case cases[] = {
        {"two",
         {{10, 3, "ONE"}, {20, 4, "TWO"}},
         thirty.substr(0, 10) + "ONE" + thirty.substr(13, 7) + "TWO" + thirty.substr(24)},
        {"longer and empty", {{0, 2, "LONGER"}, {5, 5, ""}}, "LONGERcde" + thirty.substr(10)},
        {"at the last character", {{29, 1, "!"}}, thirty.substr(0, 29) + "!"},
        // A record at the very end of the text is still written.
        {"at the end", {{30, 0, "+"}}, thirty + "+"},
    };
    for (const Case& c : cases) {
        writeFile(letter, thirty);
        TextDocument document(letter.c_str(), preferences);
        for (const qv::Replacement& r : c.replacements) {
            document.replace(r.position, r.length, r.text);
        }
        ASSERT_EQ(document.save(), 0) << c.name;
        EXPECT_EQ(readFile(letter), c.expected) << c.name;
        EXPECT_EQ(document.size(), 30) << c.name;  // the size at opening
    }
}

TEST_F(SaveTest, UndoWithdrawsTheNewestCorrections) {
    writeFile(letter, "one two three four");
    TextDocument document(letter.c_str(), preferences);
    document.undoReplace();  // nothing recorded: nothing happens
    document.replace(0, 3, "1");
    document.replace(4, 3, "2");
    document.replace(8, 5, "3");
    // Each undo drops the newest recording, so after two undos only the "1" at position 0 is left.
    document.undoReplace();
    document.undoReplace();
    ASSERT_EQ(document.save(), 0);
    EXPECT_EQ(readFile(letter), "1 two three four");
}

TEST_F(SaveTest, SavingKeepsTheReadPositionAndThePermissionBits) {
    writeFile(letter, "alpha beta gamma");
    fs::permissions(letter, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read | fs::perms::group_write);
    TextDocument document(letter.c_str(), preferences);
    BoundedString token;
    std::int32_t position = 0;
    ASSERT_TRUE(document.readToken(token, position));
    document.replace(position, 5, "ALPHA");
    // Saving must not move the read position, so the next token is still "beta".
    std::int32_t before = document.tell();
    ASSERT_EQ(document.save(), 0);
    EXPECT_EQ(document.tell(), before);
    ASSERT_TRUE(document.readToken(token, position));
    EXPECT_STREQ(token.chars(), "beta");
    EXPECT_EQ(readFile(letter), "ALPHA beta gamma");
    // The mode 0664 set before opening must survive the save.
    EXPECT_EQ(fs::status(letter).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write | fs::perms::others_read);
}

TEST_F(SaveTest, BackupAndTemporaryNamesLieBesideTheDocument) {
    // Only the extension of the last path part is cut. The cases show how a dot in a directory
    // name, a hidden file's leading dot and a lone final dot are handled.
    const std::pair<const char*, const char*> cases[] = {
        {"/docs/LETTER.TXT", "/docs/LETTER"},
        {"/docs/README", "/docs/README"},
        {"/MY.DIR/README", "/MY.DIR/README"},
        {"A.B.TXT", "A.B"},
        {"notes.", "notes"},
        {"NOTES", "NOTES"},
        {".profile", ".profile"},  // a hidden file's leading '.' starts no extension
        {"/home/u/.profile", "/home/u/.profile"},
        {"/home/u/.old.txt", "/home/u/.old"},
    };
    for (const auto& [path, base] : cases) {
        qv::SaveNames names = qv::saveNamesFor(path);
        EXPECT_STREQ(names.backup.chars(), (std::string(base) + ".bak").c_str()) << path;
        EXPECT_STREQ(names.temporary.chars(), (std::string(base) + ".$$$").c_str()) << path;
    }

    // A dot in the directory's name: the files are made beside README, not beside MY.
    fs::path dotted = temp.path() / "MY.DIR";
    fs::create_directory(dotted);
    std::string readme = (dotted / "README").string();
    writeFile(readme, kOriginal);
    TextDocument document(readme.c_str(), preferences);
    document.replace(6, 3, "the");
    ASSERT_EQ(document.save(), 0);
    EXPECT_EQ(filesIn(dotted), (Files{{"README", kCorrected}, {"README.bak", kOriginal}}));
    EXPECT_FALSE(fs::exists(temp.path() / "MY.bak"));
}

using qvtest::FaultyFileSystem;

TEST_F(SaveTest, AFailedStepLeavesTheFilesAsDescribedAndNeverLosesBothTexts) {
    using Step = FaultyFileSystem::Step;
    // The older backup survives only when the new file could not be created.
    const Files untouched{{"LETTER.TXT", kOriginal}, {"LETTER.bak", "an older backup"}};
    const Files original{{"LETTER.TXT", kOriginal}};  // the incomplete new file is removed
    struct Case {
        const char* name;
        Step step;
        Files expected;
    };
    // As the expectations show, the new text sits under the .bak name until the first rename and
    // under the .$$$ name after it. In every case LETTER.TXT ends holding the original.
    const Case cases[] = {
        {"create", Step::Create, untouched},
        {"write", Step::Write, original},
        {"partial write", Step::PartialWrite, original},
        {"flush", Step::Flush, original},
        {"close", Step::Close, original},
        {"read", Step::Read, original},
        {"rename 1", Step::Rename1, {{"LETTER.TXT", kOriginal}, {"LETTER.bak", kCorrected}}},
        {"rename 2", Step::Rename2, {{"LETTER.TXT", kOriginal}, {"LETTER.$$$", kCorrected}}},
        // The old text is put back under the document's name.
        {"rename 3", Step::Rename3, {{"LETTER.TXT", kOriginal}, {"LETTER.$$$", kCorrected}}},
    };
    for (const Case& c : cases) {
        fs::remove_all(docs);
        fs::create_directory(docs);
        writeFile((docs / "LETTER.bak").string(), "an older backup");
        FaultyFileSystem fileSystem(c.step);
        auto document = correctedLetter(fileSystem);
        // Set after opening, so the read fault hits only the save's reads of the source.
        fileSystem.saving = true;
        EXPECT_EQ(document->save(), 1) << c.name;
        EXPECT_EQ(filesIn(docs), c.expected) << c.name;
    }
}

TEST_F(SaveTest, RealFailuresOfCreateAndFirstRenameLeaveTheOriginal) {
    // A directory under the backup name cannot be created over.
    fs::create_directory(docs / "LETTER.bak");
    EXPECT_EQ(correctedLetter()->save(), 1);
    EXPECT_EQ(readFile(letter), kOriginal);
    EXPECT_TRUE(fs::is_directory(docs / "LETTER.bak"));
    fs::remove(docs / "LETTER.bak");

    // A non-empty directory under the temporary name survives its deletion, and the new file
    // cannot be renamed over it.
    fs::create_directories(docs / "LETTER.$$$" / "inside");
    // Here the first rename fails for real, leaving the corrected text in LETTER.bak just as a
    // faulty Rename1 does.
    EXPECT_EQ(correctedLetter()->save(), 1);
    EXPECT_EQ(readFile(letter), kOriginal);
    EXPECT_EQ(readFile((docs / "LETTER.bak").string()), kCorrected);
}

TEST_F(SaveTest, ANameThatIsTheDocumentItselfIsNeverWrittenOrDeleted) {
    struct Case {
        const char* name;
        std::function<std::string()> prepare;  // gives the document's path
        const char* protectedPath;
    };
    const std::string bakDocument = (docs / "NOTES.bak").string();
    const std::string tmpDocument = (docs / "NOTES.$$$").string();
    const std::string bakLink = (docs / "LETTER.bak").string();
    // Four ways a save name could reach the document's own file: the document is itself named .bak
    // or .$$$, or LETTER.bak is a hard or symbolic link to it. Each save must return 1 and leave
    // that file's text as it was.
    const Case cases[] = {
        {"document named like its backup", [&] { return bakDocument; }, bakDocument.c_str()},
        {"document named like its temporary", [&] { return tmpDocument; }, tmpDocument.c_str()},
        {"backup is a hard link to the document",
         [&] {
             fs::create_hard_link(letter, bakLink);
             return letter;
         },
         letter.c_str()},
        {"backup is a symbolic link to the document",
         [&] {
             fs::create_symlink(letter, bakLink);
             return letter;
         },
         letter.c_str()},
    };
    for (const Case& c : cases) {
        // Rebuilt each time, so a link made in one case does not carry into the next.
        fs::remove_all(docs);
        fs::create_directory(docs);
        writeFile(bakDocument, kOriginal);
        writeFile(tmpDocument, kOriginal);
        writeFile(letter, kOriginal);
        std::string path = c.prepare();
        TextDocument document(path.c_str(), preferences);
        document.replace(6, 3, "the");
        EXPECT_EQ(document.save(), 1) << c.name;
        EXPECT_EQ(readFile(c.protectedPath), kOriginal) << c.name;
    }
}

}  // namespace
