// Checking one file from start to end and printing its stops.
#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "checker.h"
#include "line_locator.h"
#include "options.h"
#include "quorvlib.h"

namespace qv {
class Document;
class Preferences;
}  // namespace qv

namespace quorvcheck {

enum class Outcome { Clean, Reported, Failed };

class FileCheck {
  public:
    // `replacements` must have been checked by validReplacements.
    FileCheck(const Options& options, const qv::Preferences& preferences, qv::Checker& checker);

    // Checks the file at `path`, shown as `name` in every line.
    Outcome check(const std::string& name, const std::string& path);

    // False, naming the word, when one word is given twice to --replace.
    static bool validReplacements(const Options& options, std::string& error);

  private:
    std::unique_ptr<qv::Document> open(const std::string& name, const std::string& path,
                                       std::int64_t& textStart);
    void report(const char* kind, const std::string& name, LineColumn at,
                const qv::BoundedString& word);
    // Replaces the word here and wherever it occurs again, as Replace All does.
    void applyReplacement(const std::string& name, const qv::BoundedString& word,
                          LineLocator& locator);
    void printSuggestions(const qv::BoundedString& word);
    // The index of the --replace pair for the current word, or -1.
    int replacementFor(const qv::BoundedString& word) const;
    void showProgress(const std::string& name, bool finished);

    const Options& options_;
    const qv::Preferences& preferences_;
    qv::Checker& checker_;
    // The --replace words, kept sorted by the engine; each entry's action is its pair's index.
    std::vector<RememberedWord> replaceTable_;
    std::uint16_t replaceCount_ = 0;
    bool progressShown_ = false;
    std::chrono::steady_clock::time_point lastProgress_;
};

}  // namespace quorvcheck
