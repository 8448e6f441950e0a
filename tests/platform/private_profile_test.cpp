/*
 * Tests reading and writing ini settings through real files: a bare name resolves into
 * XDG_CONFIG_HOME, or HOME/.config when that is relative, while a name with a directory is used as
 * given. Reads never create anything and fall back to the caller's default; writes create the
 * directory and an owner-only file, keep other sections, comments and an existing file's
 * permissions, follow a symbolic link and leave no temporary file. Each test gets a fresh config
 * path under its own TempDir through a ScopedVariable in the fixture.
 */
#include "private_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "scoped_variable.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qv::getPrivateProfileInt;
using qv::getPrivateProfileString;
using qv::writePrivateProfileString;
using qvtest::readFile;
using qvtest::writeFile;

constexpr const char* kIni = "quorvapp.ini";

using qvtest::ScopedVariable;

// Each test gets its own configuration directory, not yet created.
class PrivateProfileTest : public ::testing::Test {
  protected:
    qvtest::TempDir temp;
    std::string configDir = temp.file("config");
    // Declared after configDir because members are built in declaration order and this one takes
    // configDir's value.
    ScopedVariable configHome{"XDG_CONFIG_HOME", configDir};
    std::string iniPath = configDir + "/quorvapp.ini";

    // The fixture only names the directory, so a test that wants an existing file creates it here
    // first.
    void writeIni(std::string_view text) {
        fs::create_directories(configDir);
        writeFile(iniPath, text);
    }
    // Only the file itself: a failed or finished write leaves no temporary file behind.
    std::vector<std::string> configEntries() const {
        // Directory order is unspecified; the tests compare against a single entry, where order
        // does not matter.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(configDir)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(PrivateProfileTest, MissingFileGivesTheDefaults) {
    EXPECT_EQ(getPrivateProfileString("Quorvel", "userLexFileName", "/cwd/userlex.txt", kIni),
              "/cwd/userlex.txt");
    EXPECT_EQ(getPrivateProfileInt("Quorvel", "backupFiles", 1, kIni), 1);
    // Reading a missing file must not create the configuration directory.
    EXPECT_FALSE(fs::exists(configDir));  // reading creates nothing
}

TEST_F(PrivateProfileTest, WriteCreatesTheDirectoryAndTheFileAndReadsBack) {
    ASSERT_TRUE(writePrivateProfileString("Quorvel", "userLexFileName", "/a/userlex.txt", kIni));
    ASSERT_TRUE(writePrivateProfileString("Quorvel", "backupFiles", "0", kIni));
    // A new file gets the section once and the keys in the order they were written, with no
    // leading blank line.
    EXPECT_EQ(readFile(iniPath), "[Quorvel]\nuserLexFileName=/a/userlex.txt\nbackupFiles=0\n");
    EXPECT_EQ(getPrivateProfileString("QUORVEL", "userlexfilename", "", kIni), "/a/userlex.txt");
    EXPECT_EQ(getPrivateProfileInt("Quorvel", "backupFiles", 1, kIni), 0);
    // A new file is readable and writable by the owner alone (0600).
    EXPECT_EQ(fs::status(iniPath).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(configEntries(), std::vector<std::string>{"quorvapp.ini"});
}

TEST_F(PrivateProfileTest, WriteKeepsOtherSectionsKeysCommentsAndPermissions) {
    writeIni("; mine\n[Other]\nk = v\n[Quorvel]\nbackupFiles=1\nalwaysSuggest=1\n");
    fs::permissions(iniPath,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The key spelled differently replaces the old line with the new spelling; "k = v" in the
    // other section keeps its spaces.
    ASSERT_TRUE(writePrivateProfileString("Quorvel", "BackupFiles", "0", kIni));
    EXPECT_EQ(readFile(iniPath),
              "; mine\n[Other]\nk = v\n[Quorvel]\nBackupFiles=0\nalwaysSuggest=1\n");
    // group_read survives, so a replaced file keeps its old permission bits rather than the 0600 a
    // new file gets.
    EXPECT_EQ(fs::status(iniPath).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PrivateProfileTest, IntegersAreReadFromTheLeadingNumber) {
    writeIni(
        "[S]\ntwo=2\nneg=-3\nplus=+4\ntrailing=12abc\nspaced= 5 \nword=yes\nempty=\n"
        "huge=99999999999\n");
    // The leading number is read, so "12abc" gives 12 and " 5 " gives 5; "yes", an empty value, a
    // number too large for an int and a missing key all give the default 77.
    const std::pair<const char*, int> cases[] = {
        {"two", 2},   {"neg", -3},   {"plus", 4},  {"trailing", 12}, {"spaced", 5},
        {"word", 77}, {"empty", 77}, {"huge", 77}, {"missing", 77},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(getPrivateProfileInt("S", key, 77, kIni), expected) << key;
    }
}

TEST_F(PrivateProfileTest, LongValuesAreReadWhole) {
    // A path of over 300 characters must come back whole.
    std::string path = "/" + std::string(300, 'd') + "/userlex.txt";
    ASSERT_TRUE(writePrivateProfileString("Quorvel", "userLexFileName", path, kIni));
    EXPECT_EQ(getPrivateProfileString("Quorvel", "userLexFileName", "", kIni), path);
}

TEST_F(PrivateProfileTest, ANameWithADirectoryIsUsedAsGiven) {
    std::string own = temp.file("own.ini");
    ASSERT_TRUE(writePrivateProfileString("S", "k", "v", own));
    EXPECT_EQ(readFile(own), "[S]\nk=v\n");
    EXPECT_EQ(getPrivateProfileString("S", "k", "", own), "v");
    // A name with a directory bypasses the configuration directory, which stays uncreated.
    EXPECT_FALSE(fs::exists(configDir));
}

// A relative XDG_CONFIG_HOME is ignored and HOME/.config is created and used instead.
TEST_F(PrivateProfileTest, RelativeConfigHomeFallsBackToHomeConfig) {
    ScopedVariable relative("XDG_CONFIG_HOME", "relative/dir");
    ScopedVariable home("HOME", temp.file("home"));
    ASSERT_TRUE(writePrivateProfileString("S", "k", "v", kIni));
    EXPECT_EQ(readFile(temp.file("home/.config/quorvapp.ini")), "[S]\nk=v\n");
}

TEST_F(PrivateProfileTest, ASymbolicLinkIsKeptAndItsTargetUpdated) {
    std::string target = temp.file("real.ini");
    writeFile(target, "[S]\nk=old\n");
    fs::create_directories(configDir);
    fs::create_symlink(target, iniPath);
    ASSERT_TRUE(writePrivateProfileString("S", "k", "new", kIni));
    // The link itself stays a link, and its target gets the new text.
    EXPECT_TRUE(fs::is_symlink(iniPath));
    EXPECT_EQ(readFile(target), "[S]\nk=new\n");
}

TEST_F(PrivateProfileTest, WriteFailuresLeaveNothingBehind) {
    // Tests run as root, where permission bits stop nothing: a configuration directory whose
    // parent is a regular file cannot be created by anyone.
    writeFile(temp.file("plain"), "not a directory");
    {
        // Creating the directory fails because its parent path runs through a regular file.
        ScopedVariable blocked("XDG_CONFIG_HOME", temp.file("plain/config"));
        EXPECT_FALSE(writePrivateProfileString("Quorvel", "backupFiles", "1", kIni));
        // The failed write left nothing to read, so the default 5 comes back.
        EXPECT_EQ(getPrivateProfileInt("Quorvel", "backupFiles", 5, kIni), 5);
    }
    // Something that is not a regular file at the ini's place is neither read nor replaced.
    fs::create_directories(iniPath);
    // A directory in the ini's place makes the write fail, stays a directory and leaves no
    // temporary file beside it.
    EXPECT_FALSE(writePrivateProfileString("Quorvel", "backupFiles", "1", kIni));
    EXPECT_TRUE(fs::is_directory(iniPath));
    EXPECT_EQ(configEntries(), std::vector<std::string>{"quorvapp.ini"});
}

TEST_F(PrivateProfileTest, AFifoIsNeitherWaitedForNorReplaced) {
    fs::create_directories(configDir);
    ASSERT_EQ(mkfifo(iniPath.c_str(), 0600), 0);
    // Reading returns the default instead of blocking on a FIFO that no one writes to.
    EXPECT_EQ(getPrivateProfileString("S", "k", "default", kIni), "default");
    EXPECT_FALSE(writePrivateProfileString("S", "k", "v", kIni));
    EXPECT_TRUE(fs::is_fifo(iniPath));
}

TEST_F(PrivateProfileTest, EntriesThatCannotBeReadBackAreRefused) {
    writeIni("[S]\nk=v\n");
    EXPECT_FALSE(writePrivateProfileString("S", "k", "two\nlines", kIni));
    EXPECT_FALSE(writePrivateProfileString("S", "", "v", kIni));
    // Refused entries leave the existing file untouched.
    EXPECT_EQ(readFile(iniPath), "[S]\nk=v\n");
}

}  // namespace
