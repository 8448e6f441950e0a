/*
 * Checks how Preferences reads its lexicon paths and six numeric options from quorvapp.ini under
 * XDG_CONFIG_HOME, and how it writes all nine keys back. The fixture sends XDG_CONFIG_HOME into a
 * fresh temporary directory for each test. Tests that depend on the default lexicon paths also
 * make a work directory current, because those defaults are built from the current directory.
 * Flags and flagsOf gather the six options into one comparable value, so a single expectation
 * covers them all.
 */
#include "preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "scoped_variable.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qv::Preferences;
using qvtest::readFile;
using qvtest::writeFile;

using qvtest::ScopedVariable;

// Makes `directory` current for the life of the object.
class ScopedCurrentDirectory {
  public:
    // The old directory is saved before the change. If fs::current_path throws, construction fails
    // and the destructor never runs.
    explicit ScopedCurrentDirectory(const fs::path& directory) : old_(fs::current_path()) {
        fs::current_path(directory);
    }
    ~ScopedCurrentDirectory() { fs::current_path(old_); }

  private:
    fs::path old_;
};

struct Flags {
    int reportMixedCase, ignoreCapWords, ignoreWordsWithNumbers, reportDoubledWords, backupFiles,
        alwaysSuggest;
    // The defaulted comparison compares the members in declaration order.
    bool operator==(const Flags&) const = default;
};

// The braces follow the order of Flags, not the order of the fields in Preferences.
Flags flagsOf(const Preferences& p) {
    return {p.reportMixedCase,    p.ignoreCapWords, p.ignoreWordsWithNumbers,
            p.reportDoubledWords, p.backupFiles,    p.alwaysSuggest};
}

// configDir is built from temp, and configHome from configDir, so these declarations must stay in
// this order.
class PreferencesTest : public ::testing::Test {
  protected:
    qvtest::TempDir temp;
    std::string configDir = temp.file("config");
    ScopedVariable configHome{"XDG_CONFIG_HOME", configDir};
    std::string iniPath = configDir + "/quorvapp.ini";

    // Creates the directory first, because each test starts without it.
    void writeIni(std::string_view text) {
        fs::create_directories(configDir);
        writeFile(iniPath, text);
    }
};

TEST_F(PreferencesTest, NoIniFileGivesTheDefaults) {
    fs::create_directories(temp.file("work"));
    ScopedCurrentDirectory work(temp.file("work"));
    std::string directory = fs::current_path().string();
    Preferences preferences;
    // Each default is the current directory followed by "/userlex.txt", "/supplex.txt" or
    // "/excllex.txt".
    EXPECT_STREQ(preferences.userLexFileName.chars(), (directory + "/userlex.txt").c_str());
    EXPECT_STREQ(preferences.suppLexFileName.chars(), (directory + "/supplex.txt").c_str());
    EXPECT_STREQ(preferences.exclLexFileName.chars(), (directory + "/excllex.txt").c_str());
    // Mixed case, capitalized words and words with numbers are off by default. Doubled words,
    // backups and always-suggest are on.
    EXPECT_EQ(flagsOf(preferences), (Flags{0, 0, 0, 1, 1, 1}));
    EXPECT_FALSE(fs::exists(configDir));  // reading writes nothing
}

TEST_F(PreferencesTest, InTheRootDirectoryTheDefaultsHoldADoubledSeparator) {
    ScopedCurrentDirectory root("/");
    Preferences preferences;
    // The default is built by appending "/userlex.txt" to the directory, so "/" gives
    // "//userlex.txt".
    EXPECT_STREQ(preferences.userLexFileName.chars(), "//userlex.txt");
}

TEST_F(PreferencesTest, ReadsEveryKeyAndDefaultsTheMissingOnes) {
    // The path is 308 characters long (1+100+1+200+6).
    std::string longPath = "/" + std::string(100, 'p') + "/" + std::string(200, 'q') + "/u.txt";
    // Both the lowercase section name and the uppercase key are accepted. supplex,
    // ignoreWordsWithNumbers and alwaysSuggest are missing, so they take their defaults, and 65536
    // for backupFiles is read as 32767.
    writeIni(
        "[quorvel]\n"
        "userLexFileName=" +
        longPath +
        "\n"
        "EXCLLEXFILENAME=/lex/excl.txt\n"
        "reportMixedCase=2\n"
        "ignoreCapWords=1\n"
        "reportDoubledWords=0\n"
        "backupFiles=65536\n");
    fs::create_directories(temp.file("work"));
    ScopedCurrentDirectory work(temp.file("work"));
    Preferences preferences;
    EXPECT_STREQ(preferences.userLexFileName.chars(), longPath.c_str());  // never cut
    EXPECT_STREQ(preferences.suppLexFileName.chars(), (fs::current_path() / "supplex.txt").c_str());
    EXPECT_STREQ(preferences.exclLexFileName.chars(), "/lex/excl.txt");
    // 2 stays non-zero and counts as on; so does a number too large for 16 bits.
    EXPECT_EQ(flagsOf(preferences), (Flags{2, 1, 0, 0, 32767, 1}));
}

TEST_F(PreferencesTest, WriteStoresAllNineKeysThatANewObjectReadsBack) {
    Preferences preferences;
    preferences.userLexFileName = "/home/u/userlex.txt";
    preferences.suppLexFileName = "/home/u/supplex.txt";
    preferences.exclLexFileName = "/home/u/excllex.txt";
    preferences.reportMixedCase = 1;
    preferences.backupFiles = 0;
    // write returns 0 on success.
    ASSERT_EQ(preferences.write(), 0);
    // The section header and the fixed key order are checked byte for byte.
    EXPECT_EQ(readFile(iniPath),
              "[Quorvel]\n"
              "userLexFileName=/home/u/userlex.txt\n"
              "suppLexFileName=/home/u/supplex.txt\n"
              "exclLexFileName=/home/u/excllex.txt\n"
              "reportMixedCase=1\n"
              "ignoreCapWords=0\n"
              "ignoreWordsWithNumbers=0\n"
              "reportDoubledWords=1\n"
              "backupFiles=0\n"
              "alwaysSuggest=1\n");
    Preferences again;
    EXPECT_STREQ(again.userLexFileName.chars(), "/home/u/userlex.txt");
    EXPECT_EQ(flagsOf(again), (Flags{1, 0, 0, 1, 0, 1}));
}

TEST_F(PreferencesTest, WriteReportsFailureAndStillAttemptsEveryKey) {
    Preferences preferences;
    // The first key to be written carries the bad value, so the keys after it show that writing
    // goes on.
    preferences.userLexFileName = "two\nlines";  // a value no ini line can hold
    preferences.alwaysSuggest = 0;
    EXPECT_NE(preferences.write(), 0);
    Preferences again;
    EXPECT_STRNE(again.userLexFileName.chars(), "two\nlines");
    EXPECT_EQ(again.alwaysSuggest, 0);  // the keys after the failed one were written
    // The supplemental name was never changed, so it equals the default that a new object
    // computes.
    EXPECT_STREQ(again.suppLexFileName.chars(), preferences.suppLexFileName.chars());
}

TEST_F(PreferencesTest, AConfigDirectoryThatCannotBeCreatedMakesWriteFail) {
    // Permission bits stop nothing for root; a parent that is a regular file stops everyone.
    writeFile(temp.file("plain"), "not a directory");
    // A config directory under a regular file cannot be created.
    ScopedVariable blocked("XDG_CONFIG_HOME", temp.file("plain/config"));
    Preferences preferences;
    preferences.ignoreCapWords = 1;
    EXPECT_NE(preferences.write(), 0);
    EXPECT_EQ(preferences.ignoreCapWords, 1);  // the settings in memory stay as set
}

}  // namespace
