// quorvcheck as a separate process: what it prints, its exit status, and what it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "temp_dir.h"

namespace {

// Each test gets its own temporary folder, and XDG_CONFIG_HOME and HOME point into it. The only
// settings the program sees are those writeSettings puts there.
class QuorvcheckTest : public testing::Test {
  protected:
    // Runs quorvcheck in the test's directory, with settings of its own.
    qvtest::ProgramResult run(std::vector<std::string> arguments, const std::string& input = "") {
        // The program path goes in front as the first argument.
        arguments.insert(arguments.begin(), QV_QUORVCHECK);
        return qvtest::runProgram(
            arguments, {dir_.path().string(),
                        {{"XDG_CONFIG_HOME", dir_.file("config")}, {"HOME", dir_.path().string()}},
                        input});
    }
    std::string write(const std::string& name, const std::string& text) {
        qvtest::writeFile(dir_.file(name), text);
        return dir_.file(name);
    }
    // Each call replaces the whole file. An empty string leaves only the section header, dropping
    // earlier settings.
    void writeSettings(const std::string& lines) {
        std::filesystem::create_directories(dir_.file("config"));
        qvtest::writeFile(dir_.file("config/quorvapp.ini"), "[Quorvel]\n" + lines);
    }
    qvtest::TempDir dir_;
};

// Columns are 1-based. "teh" starts at offset 15, so it is reported at column 16. The doubled word
// is reported at the second "the", column 12. Any stop makes the exit status 1.
TEST_F(QuorvcheckTest, PrintsEveryStopWithItsLineAndColumn) {
    std::string file = write("a.txt", "The cat sat on teh mat.\nIt was the the best.\n");
    qvtest::ProgramResult result = run({file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, file + ":1:16: misspelled: teh\n" + file + ":2:12: doubled: the\n");
    EXPECT_EQ(result.errors, "");
}

TEST_F(QuorvcheckTest, CleanFileExitsWithZero) {
    std::string file = write("clean.txt", "The cat sat on the mat.\n");
    qvtest::ProgramResult result = run({file});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "");
}

// The doubled "the" is not listed. McDonald is listed only because --mixed-case is given.
TEST_F(QuorvcheckTest, ListModePrintsOnlyMisspelledWords) {
    std::string file = write("a.txt", "Teh the the McDonald recieve");
    qvtest::ProgramResult result = run({"-l", "--mixed-case", file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "Teh\nMcDonald\nrecieve\n");
}

TEST_F(QuorvcheckTest, SuggestionsAndStatistics) {
    std::string file = write("a.txt", "We recieve mail. It comes daily.");
    // Only the first suggestion is pinned. The statistics line must count 6 words and 2 sentences.
    qvtest::ProgramResult result = run({"--suggest=2", "--stats", file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output.rfind(file + ":1:4: misspelled: recieve -> receive, ", 0), 0u)
        << result.output;
    EXPECT_NE(result.output.find(file + ": words 6, sentences 2, grade "), std::string::npos)
        << result.output;
}

TEST_F(QuorvcheckTest, StandardInputIsNamedDash) {
    qvtest::ProgramResult result = run({}, "one teh\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "-:1:5: misspelled: teh\n");
    // "-" can also be named explicitly, and options may follow the file.
    EXPECT_EQ(run({"-", "-l"}, "zqx").output, "zqx\n");
}

TEST_F(QuorvcheckTest, OptionsTakeThePlaceOfTheSettingsFile) {
    std::string file = write("a.txt", "the the Lndon 3rd\n");
    // The settings turn off doubled words and capitalised words, leaving only "rd". Digits are not
    // part of a word, so "3rd" is reported as "rd".
    writeSettings("reportDoubledWords=0\nignoreCapWords=1\n");
    EXPECT_EQ(run({"-l", file}).output, "rd\n");
    EXPECT_EQ(run({"-l", "--ignore-numbers", file}).exitCode, 0);
    // With the settings emptied, the option alone turns off doubled words and Lndon comes back.
    writeSettings("");
    EXPECT_EQ(run({"--no-doubled", "-l", file}).output, "Lndon\nrd\n");
}

TEST_F(QuorvcheckTest, LexiconsFromTheCommandLine) {
    std::string file = write("a.txt", "quorvel cat\n");
    write("user.txt", "quorvel\r\n");
    write("excl.txt", "cat\r\n");
    EXPECT_EQ(run({"-l", file}).output, "quorvel\n");
    // Both option spellings are accepted. The user lexicon accepts quorvel, and the exclusion
    // lexicon makes cat wrong.
    EXPECT_EQ(run({"-l", "--user-lexicon", dir_.file("user.txt"),
                   "--exclusion-lexicon=" + dir_.file("excl.txt"), file})
                  .output,
              "cat\n");
    qvtest::ProgramResult missing = run({"--user-lexicon", dir_.file("absent.txt"), file});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.errors.find("absent.txt: No such file"), std::string::npos);
}

TEST_F(QuorvcheckTest, ReplacementsAreWrittenOnlyWhenAsked) {
    std::string file = write("a.txt", "Teh cat saw teh dog, TEH end.\n");
    qvtest::ProgramResult dry = run({"--replace", "teh=the", file});
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_EQ(dry.output, file + ":1:1: replaced: Teh -> the\n");
    EXPECT_EQ(qvtest::readFile(file), "Teh cat saw teh dog, TEH end.\n");

    // Without --write, the file is left unchanged. With backupFiles on, the old text is kept in
    // a.bak beside it.
    writeSettings("backupFiles=1\n");
    qvtest::ProgramResult written = run({"--replace", "teh=the", "--write", file});
    EXPECT_EQ(written.exitCode, 0) << written.errors;
    // Replace All puts the replacement in as given, whatever the case of each occurrence.
    EXPECT_EQ(qvtest::readFile(file), "the cat saw the dog, the end.\n");
    EXPECT_EQ(qvtest::readFile(dir_.file("a.bak")), "Teh cat saw teh dog, TEH end.\n");
}

TEST_F(QuorvcheckTest, ErrorsNameTheFileAndExitWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    std::string binary = write("binary.dat", std::string("\x01\x02\x03\x04\xff\xfe", 6));
    const Case cases[] = {
        {{dir_.file("absent.txt")}, dir_.file("absent.txt") + ": No such file or directory"},
        {{dir_.path().string()}, dir_.path().string() + ": Is a directory"},
        {{binary}, binary + ": not a plain-text or Write document"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--suggest=0", binary}, "invalid suggestion count '0'"},
        {{"--replace", "teh"}, "--replace needs WORD=REPLACEMENT"},
        {{"--replace", "teh=the", "--replace", "TEH=tea"}, "'TEH' is given more than once"},
        {{"--write", "-"}, "standard input cannot be written back"},
    };
    // Every case must exit with 2 and print a message prefixed with the program name.
    for (const Case& c : cases) {
        qvtest::ProgramResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_NE(result.errors.find("quorvcheck: "), std::string::npos);
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
    // --force lets the same binary file be checked, and it exits with 0.
    EXPECT_EQ(run({"--force", "-l", binary}).exitCode, 0);
}

TEST_F(QuorvcheckTest, HelpAndVersion) {
    qvtest::ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: quorvcheck"), std::string::npos);
    qvtest::ProgramResult version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("quorvcheck (Quorvel) 1.2\nspelling engine 1.2 ", 0), 0u)
        << version.output;
}

}  // namespace
