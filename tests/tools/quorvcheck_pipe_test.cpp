// quorvcheck -a as an editor drives it: one live process, a line written, its answer read, and
// only then the next line.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pipe_session.h"
#include "run_program.h"
#include "temp_dir.h"

namespace {

const char kBanner[] = "@(#) International Ispell Version 3.1.20 (but really Quorvel 1.2)";

// One "& WORD COUNT OFFSET: S, S" answer taken apart.
struct Miss {
    std::string word;
    int count = 0;
    long offset = -1;
    std::vector<std::string> suggestions;
};

Miss parseMiss(const std::string& line) {
    Miss miss;
    std::istringstream fields(line.substr(2));
    fields >> miss.word >> miss.count >> miss.offset;
    std::string::size_type at = line.find(": ");
    while (at != std::string::npos) {
        std::string::size_type next = line.find(", ", at + 2);
        miss.suggestions.push_back(line.substr(at + 2, next - at - 2));
        at = next;
    }
    return miss;
}

// The answer with each "&" line shortened to "& WORD OFFSET", after checking that its count is
// the number of suggestions it lists: the lists themselves are the engine's business.
std::string summarise(const std::string& answer) {
    std::istringstream lines(answer);
    std::string summary;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("& ", 0) == 0) {
            Miss miss = parseMiss(line);
            EXPECT_GT(miss.count, 0) << line;
            EXPECT_EQ(static_cast<std::size_t>(miss.count), miss.suggestions.size()) << line;
            line = "& " + miss.word + " " + std::to_string(miss.offset);
        }
        summary += line + "\n";
    }
    return summary;
}

class QuorvcheckPipeTest : public testing::Test {
  protected:
    qvtest::ProgramOptions settings() const {
        return {dir_.path().string(),
                {{"XDG_CONFIG_HOME", dir_.file("config")}, {"HOME", dir_.path().string()}},
                ""};
    }
    // A session that has printed its banner.
    std::unique_ptr<qvtest::PipeSession> start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), {QV_QUORVCHECK, "-a"});
        auto session = std::make_unique<qvtest::PipeSession>(arguments, settings());
        EXPECT_EQ(session->readLine().value_or("<no banner>"), kBanner) << session->errors();
        return session;
    }
    qvtest::ProgramResult run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), QV_QUORVCHECK);
        return qvtest::runProgram(arguments, settings());
    }
    // Sends each line in turn and compares the summarised answers. A line expecting no answer is
    // a command: it is only written, and the next answer shows that it printed nothing.
    void expectAnswers(qvtest::PipeSession& session,
                       const std::vector<std::pair<std::string, std::string>>& exchanges) {
        for (const auto& [line, expected] : exchanges) {
            if (expected.empty()) {
                EXPECT_TRUE(session.write(line + "\n")) << "line: " << line;
            } else {
                EXPECT_EQ(summarise(session.ask(line)), expected) << "line: " << line;
            }
        }
        EXPECT_FALSE(session.timedOut()) << session.errors();
    }
    qvtest::TempDir dir_;
};

TEST_F(QuorvcheckPipeTest, AnswersEveryCheckedWordWithItsOffset) {
    auto session = start();
    expectAnswers(*session, {
                                {"The cat sat on teh mat.", "*\n*\n*\n*\n& teh 15\n*\n\n"},
                                {"", "\n"},
                                // Offsets count the escape; a command byte after it is text.
                                {"^teh", "& teh 1\n\n"},
                                {"^-teh", "& teh 2\n\n"},
                                {"^!", "\n"},
                                {"^*teh", "\n"},
                                // Abbreviations and tokens without a word get no answer; digits
                                // before a word are not part of it.
                                {"etc. e.g. U.S.A. (teh) te2h 2teh", "& teh 23\n& teh 29\n\n"},
                                {"well-known and/or", "*\n*\n*\n*\n\n"},
                                // Doubled words are no misspellings.
                                {"It was the the best.", "*\n*\n*\n*\n*\n\n"},
                                {"  \tteh", "& teh 3\n\n"},
                            });
    EXPECT_EQ(session->finish(), 0);
    EXPECT_EQ(session->errors(), "");
}

TEST_F(QuorvcheckPipeTest, TerseModeLeavesOutCorrectWords) {
    auto session = start();
    expectAnswers(*session, {
                                {"!", ""},
                                {"The cat sat on teh mat.", "& teh 15\n\n"},
                                {"The cat.", "\n"},
                                {"%", ""},
                                {"The cat.", "*\n*\n\n"},
                            });
}

TEST_F(QuorvcheckPipeTest, SuggestionsAreThoseOfTheFileModeBestFirst) {
    qvtest::writeFile(dir_.file("a.txt"), "We recieve mail.\n");
    qvtest::ProgramResult fileMode = run({"--suggest=32", dir_.file("a.txt")});
    const std::string marker = "misspelled: recieve -> ";
    std::string::size_type at = fileMode.output.find(marker);
    ASSERT_NE(at, std::string::npos) << fileMode.output;
    std::string expected = fileMode.output.substr(at + marker.size());
    expected.pop_back();  // its line feed

    auto session = start();
    std::string answer = session->ask("We recieve mail.");
    Miss miss = parseMiss(answer.substr(answer.find('&')));
    EXPECT_EQ(miss.word, "recieve");
    EXPECT_EQ(miss.offset, 3);
    EXPECT_EQ(answer.substr(answer.find(": ") + 2, expected.size() + 1), expected + "\n");
    EXPECT_EQ(miss.suggestions.front(), "receive");

    auto capped = start({"--suggest=2"});
    EXPECT_EQ(capped->ask("recieve").rfind("& recieve 2 0: receive, ", 0), 0u);
}

TEST_F(QuorvcheckPipeTest, AddedWordsAreCorrectAndSavedOnRequest) {
    auto session = start();
    expectAnswers(*session, {
                                {"quorvelish", "& quorvelish 0\n\n"},
                                {"*Quorvelish", ""},
                                {"&Zorblaxian", ""},
                                {"Quorvelish quorvelish zorblaxian", "*\n*\n*\n\n"},
                            });
    EXPECT_FALSE(std::filesystem::exists(dir_.file("userlex.txt")));
    expectAnswers(*session, {{"#", ""}, {"cat", "*\n\n"}});
    EXPECT_EQ(qvtest::readFile(dir_.file("userlex.txt")), "quorvelish\r\nzorblaxian\r\n");
    EXPECT_EQ(session->finish(), 0);

    // The next session reads the saved lexicon; words added without a save are lost.
    auto next = start();
    expectAnswers(*next, {{"*blorfish", ""}, {"quorvelish", "*\n\n"}});
    EXPECT_EQ(next->finish(), 0);
    EXPECT_EQ(qvtest::readFile(dir_.file("userlex.txt")), "quorvelish\r\nzorblaxian\r\n");
}

TEST_F(QuorvcheckPipeTest, SessionWordsAreAcceptedUntilTheSessionEnds) {
    auto session = start();
    expectAnswers(*session, {
                                {"@blorfish", ""},
                                {"blorfish Blorfish teh", "*\n*\n& teh 18\n\n"},
                                {"#", ""},
                                {"blorfish", "*\n\n"},
                            });
    EXPECT_EQ(session->finish(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("userlex.txt")));

    auto next = start();
    expectAnswers(*next, {{"blorfish", "& blorfish 0\n\n"}});
}

TEST_F(QuorvcheckPipeTest, LexiconFailuresAreReportedAndTheSessionGoesOn) {
    // A user lexicon as full as a word list can be: the added word still counts as correct.
    std::string fullList;
    for (int i = 0; i < 2496; ++i) {
        fullList += std::string("qx") + static_cast<char>('a' + i / 676) +
                    static_cast<char>('a' + i / 26 % 26) + static_cast<char>('a' + i % 26) + "\r\n";
    }
    qvtest::writeFile(dir_.file("full.txt"), fullList);
    auto full = start({"--user-lexicon", dir_.file("full.txt")});
    expectAnswers(*full, {{"*blorfish", ""}, {"blorfish qxaaa", "*\n*\n\n"}});
    EXPECT_EQ(full->finish(), 0);
    EXPECT_NE(full->errors().find("the user lexicon is full; 'blorfish' is accepted for this "
                                  "session only"),
              std::string::npos)
        << full->errors();

    // A lexicon whose folder has gone cannot be saved.
    std::filesystem::create_directories(dir_.file("gone"));
    qvtest::writeFile(dir_.file("gone/user.txt"), "");
    auto session = start({"--user-lexicon", dir_.file("gone/user.txt")});
    std::filesystem::remove_all(dir_.file("gone"));
    expectAnswers(*session, {{"*blorfish", ""}, {"#", ""}, {"blorfish", "*\n\n"}});
    EXPECT_EQ(session->finish(), 0);
    EXPECT_NE(session->errors().find("gone/user.txt: cannot save the user lexicon"),
              std::string::npos)
        << session->errors();
}

TEST_F(QuorvcheckPipeTest, ModeAndParameterLinesAreAcceptedSilently) {
    auto session = start();
    expectAnswers(*session,
                  {{"+", ""}, {"-", ""}, {"+tex", ""}, {"~tex", ""}, {"teh", "& teh 0\n\n"}});
}

TEST_F(QuorvcheckPipeTest, LongLinesAndBinaryBytesAreAnswered) {
    auto session = start();

    std::string words;
    std::string expected;
    for (int offset = 0; offset < 10000; offset += 4) {
        words += "teh ";
        expected += "& teh " + std::to_string(offset) + "\n";
    }
    EXPECT_EQ(summarise(session->ask(words)), expected + "\n");

    // A run longer than a token is cut as a document cuts it: 64 bytes, one byte passed over.
    std::string run(10000, 'a');
    expected.clear();
    for (int offset = 0; offset < 10000; offset += 65) {
        expected += "& " + run.substr(0, std::min(64, 10000 - offset)) + " " +
                    std::to_string(offset) + "\n";
    }
    EXPECT_EQ(summarise(session->ask(run)), expected + "\n");

    EXPECT_EQ(summarise(session->ask(std::string("\0\x01\xff\xfeteh\x80\x7fok\r", 12))),
              "& teh 4\n*\n\n");
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\n') {
            everyByte += static_cast<char>(byte);
        }
    }
    std::string answer = session->ask(everyByte);
    EXPECT_GE(answer.size(), 1u);
    EXPECT_EQ(answer.back(), '\n');
    expectAnswers(*session, {{"The cat.", "*\n*\n\n"}});
    EXPECT_EQ(session->finish(), 0);
    EXPECT_EQ(session->errors(), "");
}

TEST_F(QuorvcheckPipeTest, LastLineWithoutLineFeedIsAnswered) {
    auto session = start();
    ASSERT_TRUE(session->write("cat teh"));
    EXPECT_EQ(session->finish(), 0);
    EXPECT_EQ(summarise(session->pendingOutput()), "*\n& teh 4\n\n");
}

TEST_F(QuorvcheckPipeTest, OptionsOfTheFileModeApply) {
    auto caps = start({"--ignore-caps"});
    // As in a document, a capital is checked only right after a sentence end, which may lie on
    // the line before.
    expectAnswers(*caps, {
                             {"Lndon is big. Lndon is", "*\n*\n& Lndon 14\n*\n\n"},
                             {"The end.", "*\n\n"},
                             {"Lndon", "& Lndon 0\n\n"},
                         });

    auto numbers = start({"--ignore-numbers", "--mixed-case"});
    // Mixed case is a matter of style, not spelling: the protocol has no answer for it.
    expectAnswers(*numbers, {{"3rd R2D2 HEllo", "*\n\n"}});

    qvtest::writeFile(dir_.file("excl.txt"), "cat\r\n");
    qvtest::writeFile(dir_.file("user.txt"), "quorvelish\r\n");
    auto lexicons = start(
        {"--exclusion-lexicon", dir_.file("excl.txt"), "--user-lexicon", dir_.file("user.txt")});
    expectAnswers(*lexicons, {{"cat quorvelish", "& cat 0\n*\n\n"},
                              {"*blorfish", ""},
                              {"#", ""},
                              {"blorfish", "*\n\n"}});
    EXPECT_EQ(qvtest::readFile(dir_.file("user.txt")), "blorfish\r\nquorvelish\r\n");
}

TEST_F(QuorvcheckPipeTest, OptionsForCheckingFilesAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"-a", "a.txt"}, "option '-a' answers standard input and takes no FILE"},
        {{"-a", "-l"}, "option '-a' cannot be combined with '--list'"},
        {{"--stats", "-a"}, "option '-a' cannot be combined with '--stats'"},
        {{"-a", "--write"}, "option '-a' cannot be combined with '--write'"},
        {{"-a", "--replace", "teh=the"}, "option '-a' cannot be combined with '--replace'"},
    };
    for (const Case& c : cases) {
        qvtest::ProgramResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find("quorvcheck: " + c.message), std::string::npos)
            << result.errors;
    }
    EXPECT_NE(run({"--help"}).output.find("  -a "), std::string::npos);
}

}  // namespace
