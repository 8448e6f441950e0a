// The library's start-up, seen from a real client process linked against libquorvlib.so.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// What the probe reported: the engine's status and each word's verdict.
struct ProbeReport {
    // Stays -1 if the output holds no status line, so the status check then fails.
    int status = -1;
    std::map<std::string, int> verdicts;
};

ProbeReport parse(const std::string& output) {
    ProbeReport report;
    std::istringstream lines(output);
    std::string word;
    int value;
    // Reads pairs of a word and a number separated by whitespace. The exit-hook line therefore
    // lands in verdicts under that name. Parsing stops at the first pair whose second token is not
    // a number.
    while (lines >> word >> value) {
        if (word == "status") {
            report.status = value;
        } else {
            report.verdicts[word] = value;
        }
    }
    return report;
}

const std::vector<std::string> kCommonWords = {"the", "because", "necessary", "receive",
                                               "spelling", "a", "I", "don't", "Mary's"};
const std::vector<std::string> kMisspellings = {"teh", "recieve", "neccessary", "becuase",
                                                "speling"};

ProbeReport runProbe(const std::string& probe, const std::string& workingDirectory,
                     std::map<std::string, std::string> environment = {}) {
    // The probe takes each word as an argument and prints one verdict line per word, after its
    // status and exit-hook lines.
    std::vector<std::string> arguments = {probe};
    arguments.insert(arguments.end(), kCommonWords.begin(), kCommonWords.end());
    arguments.insert(arguments.end(), kMisspellings.begin(), kMisspellings.end());
    qvtest::ProgramResult result =
        qvtest::runProgram(arguments, {workingDirectory, std::move(environment), ""});
    // A non-zero exit means no verdicts can be trusted, so the collected errors are shown with the
    // failure.
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return parse(result.output);
}

void expectMainLexiconWorks(const ProbeReport& report) {
    EXPECT_EQ(report.status, 0);
    // WEP(0) must return 1 after a normal start-up.
    EXPECT_EQ(report.verdicts.at("exit-hook"), 1);
    for (const std::string& word : kCommonWords) {
        EXPECT_EQ(report.verdicts.at(word), 1) << word;
    }
    for (const std::string& word : kMisspellings) {
        EXPECT_EQ(report.verdicts.at(word), 0) << word;
    }
}

// A lexicon installed in QV_DATA_DIR would be found, so a test that needs no lexicon to be
// reachable is skipped when one is there.
bool installedLexiconExists() { return fs::exists(fs::path(QV_DATA_DIR) / "quorvlib.ld"); }

// A copy of the probe and the library in a folder of their own, away from the build's lexicon.
class RelocatedProbe : public testing::Test {
protected:
    // The copies sit in a folder with no lexicon beside them, so the lexicon beside the build's
    // library cannot be found through the library's location.
    void SetUp() override {
        fs::copy_file(QV_STARTUP_PROBE, programs_.file("startup_probe"));
        fs::copy_file(QV_ENGINE_LIBRARY, programs_.file("libquorvlib.so.1"));
    }
    ProbeReport run(const std::string& workingDirectory, const std::string& path) {
        // LD_LIBRARY_PATH makes the loader pick up the copied library. PATH is replaced so that
        // the lexicon search along it sees only the given directories.
        return runProbe(programs_.file("startup_probe"), workingDirectory,
                        {{"LD_LIBRARY_PATH", programs_.path().string()}, {"PATH", path}});
    }
    void copyLexiconTo(const qvtest::TempDir& dir) {
        // All three lexicon files are copied: the index, the data and the extra word list.
        for (const char* extension : {".li", ".ld", ".lf"}) {
            fs::copy_file(std::string(QV_LEXICON_DIR) + "/quorvlib" + extension,
                          dir.file(std::string("quorvlib") + extension));
        }
    }
    qvtest::TempDir programs_;
    qvtest::TempDir elsewhere_;
};

// The build's probe runs in an empty directory, so the only lexicon in reach is the one beside the
// build's library.
TEST(StartupTest, FindsTheLexiconBesideTheLibraryFromAnEmptyDirectory) {
    qvtest::TempDir empty;
    expectMainLexiconWorks(runProbe(QV_STARTUP_PROBE, empty.path().string()));
}

TEST_F(RelocatedProbe, WithoutLexiconStatusIsOneAndOnlyOneLetterWordsPass) {
    if (installedLexiconExists()) {
        GTEST_SKIP() << "an installed lexicon in " << QV_DATA_DIR << " would be found";
    }
    // The working directory is empty and PATH names a missing directory, so no lexicon is found:
    // the status is 1, yet one-letter words are still accepted.
    ProbeReport report = run(elsewhere_.path().string(), "/nonexistent");
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.verdicts.at("a"), 1);
    EXPECT_EQ(report.verdicts.at("I"), 1);
    EXPECT_EQ(report.verdicts.at("the"), 0);
}

TEST_F(RelocatedProbe, FindsTheLexiconInTheCurrentDirectory) {
    copyLexiconTo(elsewhere_);
    expectMainLexiconWorks(run(elsewhere_.path().string(), "/nonexistent"));
}

TEST_F(RelocatedProbe, FindsTheLexiconOnThePath) {
    qvtest::TempDir onPath;
    copyLexiconTo(onPath);
    // /nonexistent comes first to show that the search continues past a missing directory.
    expectMainLexiconWorks(run(elsewhere_.path().string(), "/nonexistent:" + onPath.path().string()));
}

TEST_F(RelocatedProbe, DamagedLexiconFirstOnTheSearchGivesStatusThree) {
    copyLexiconTo(elsewhere_);
    // 513 bytes is shorter than the 514-byte block that precedes the short-word table. The first
    // lexicon found is therefore damaged, and status 3 is expected even though a good copy lies on
    // PATH.
    fs::resize_file(elsewhere_.file("quorvlib.li"), 513);
    qvtest::TempDir onPath;
    copyLexiconTo(onPath);
    ProbeReport report = run(elsewhere_.path().string(), onPath.path().string());
    EXPECT_EQ(report.status, 3);
}

TEST(ExportedSymbolsTest, OnlyTheEngineInterfaceIsExported) {
    qvtest::ProgramResult result =
        qvtest::runProgram({"/usr/bin/nm", "-D", "--defined-only", "--format=just-symbols",
                            QV_ENGINE_LIBRARY});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::istringstream lines(result.output);
    std::set<std::string> exported;
    for (std::string symbol; std::getline(lines, symbol);) {
        exported.insert(symbol);
    }
    const std::set<std::string> expected = {
        "QV_ADDTOLEX",     "QV_CHECKWORD",   "QV_CLOSECOMPRESSEDLEX", "QV_DELFROMLEX",
        "QV_FINDREMWORD",  "QV_OPENCOMPRESSEDLEX", "QV_REMEMBERWORD", "QV_STATUS",
        "QV_SUGGEST",      "QV_VERSION",     "WEP"};
    EXPECT_EQ(exported, expected);
}

}  // namespace
