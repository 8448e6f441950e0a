// Writing the ini file when a step of replacing it fails: the file keeps its whole old text, no
// temporary file is left beside it, and the write reports the failure.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "failing_calls.h"
#include "private_profile.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qvtest::FailingCall;
using qvtest::readFile;
using qvtest::writeFile;

constexpr const char* kIni = "quorvapp.ini";
constexpr const char* kOldText = "; mine\n[Quorvel]\nbackupFiles=1\nalwaysSuggest=1\n";
constexpr const char* kNewText = "; mine\n[Quorvel]\nbackupFiles=0\nalwaysSuggest=1\n";

class ProfileFaultTest : public ::testing::Test {
  protected:
    qvtest::TempDir temp;
    std::string configDir = temp.file("config");
    std::string iniPath = configDir + "/" + kIni;

    std::string oldConfigHome =
        std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";

    ProfileFaultTest() {
        setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
        fs::create_directories(configDir);
        writeFile(iniPath, kOldText);
    }
    ~ProfileFaultTest() override {
        qvtest::failNext(FailingCall::None);
        setenv("XDG_CONFIG_HOME", oldConfigHome.c_str(), 1);
    }

    std::vector<std::string> configEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(configDir)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(ProfileFaultTest, AFailedStepKeepsTheWholeOldFile) {
    for (const auto& [name, call] : qvtest::kEveryFailingStep) {
        qvtest::failNext(call);
        EXPECT_FALSE(qv::writePrivateProfileString("Quorvel", "backupFiles", "0", kIni)) << name;
        EXPECT_TRUE(qvtest::failureHappened()) << name;
        EXPECT_EQ(readFile(iniPath), kOldText) << name;
        EXPECT_EQ(configEntries(), std::vector<std::string>{kIni}) << name;
    }
    // With nothing failing the same write goes through.
    EXPECT_TRUE(qv::writePrivateProfileString("Quorvel", "backupFiles", "0", kIni));
    EXPECT_EQ(readFile(iniPath), kNewText);
}

// Runs in a child process whose files may not grow beyond 1 KB, as on a full disk. Exits 0 when
// the write of a larger file reports the failure.
[[noreturn]] void writeWithFilesLimitedTo1K(const std::string& value) {
    constexpr rlim_t kFileSizeLimit = 1024;
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(qv::writePrivateProfileString("Quorvel", "userLexFileName", value, kIni) ? 1 : 0);
}

TEST_F(ProfileFaultTest, AFullDiskKeepsTheWholeOldFile) {
    const std::string longPath = "/" + std::string(4000, 'd') + "/userlex.txt";
    EXPECT_EXIT(writeWithFilesLimitedTo1K(longPath), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(iniPath), kOldText);
    EXPECT_EQ(configEntries(), std::vector<std::string>{kIni});
}

}  // namespace
