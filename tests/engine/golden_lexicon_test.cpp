// A small word list compiled by quorvlex at build time, checked word by word through the engine's
// public interface: the writer and the decoder must agree on every coding rule.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "quorvlib.h"

namespace {

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class GoldenLexiconTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QV_OPENCOMPRESSEDLEX(QV_GOLDEN_LEXICON, lexicon_.get()), 1);
        LexiconSlot compressed = {QV_KIND_COMPRESSED, lexicon_.get(), 0, 0};
        LexiconSlot none = {-1, nullptr, 0, 0};
        set_ = {QV_SET_MAGIC1, QV_SET_MAGIC2, compressed, none, none, 3, 0};
    }
    void TearDown() override { QV_CLOSECOMPRESSEDLEX(lexicon_.get()); }

    std::unique_ptr<CompressedLexicon> lexicon_ = std::make_unique<CompressedLexicon>();
    LexiconSet set_{};
};

TEST_F(GoldenLexiconTest, AcceptsEveryGoodWord) {
    std::vector<std::string> good = linesOf(QV_GOLDEN_DATA "/golden.good");
    ASSERT_FALSE(good.empty());
    for (const std::string& word : good) {
        EXPECT_EQ(QV_CHECKWORD(&set_, word.c_str()), 1) << word;
    }
}

// Words with other characters live in the ".lf" list, which only the main lexicon reads.
TEST_F(GoldenLexiconTest, RejectsEveryWrongWord) {
    std::vector<std::string> wrong = linesOf(QV_GOLDEN_DATA "/golden.wrong");
    ASSERT_FALSE(wrong.empty());
    for (const std::string& word : wrong) {
        EXPECT_EQ(QV_CHECKWORD(&set_, word.c_str()), 0) << word;
    }
}

}  // namespace
