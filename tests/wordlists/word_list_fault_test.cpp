// Saving a word list when a step of replacing its file fails: the file keeps its whole old text,
// no temporary file is left beside it, save reports the failure and the list stays modified.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "failing_calls.h"
#include "temp_dir.h"
#include "word_list.h"

namespace {

using qvtest::FailingCall;
using qvtest::readFile;

constexpr const char* kOldText = "old\r\nwords\r\n";

int filesIn(const std::filesystem::path& directory) {
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
        ++files;
    }
    return files;
}

TEST(WordListFaultTest, AFailedStepKeepsTheWholeOldFileAndTheChanges) {
    qvtest::TempDir dir;
    const std::string path = dir.file("userlex.txt");
    qvtest::writeFile(path, kOldText);
    qv::WordList list(path.c_str());
    ASSERT_EQ(list.addWord("new"), 0);
    for (const auto& [name, call] : qvtest::kEveryFailingStep) {
        qvtest::failNext(call);
        EXPECT_EQ(list.save(), 1) << name;
        EXPECT_TRUE(qvtest::failureHappened()) << name;
        EXPECT_TRUE(list.modified()) << name;
        EXPECT_EQ(readFile(path), kOldText) << name;
        EXPECT_EQ(filesIn(dir.path()), 1) << name;
    }
    qvtest::failNext(FailingCall::None);
    EXPECT_EQ(list.save(), 0);
    EXPECT_FALSE(list.modified());
    EXPECT_EQ(readFile(path), "new\r\nold\r\nwords\r\n");
}

}  // namespace
