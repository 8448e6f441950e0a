// The command line of quorvcheck.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvcheck {

// Standard input, in the file list and in every output line.
inline constexpr char kStandardInput[] = "-";
inline constexpr int kDefaultSuggestions = 5;

struct Options {
    std::vector<std::string> files;
    bool listOnly = false;
    bool pipe = false;  // -a: answer line by line through the ispell pipe protocol
    bool stats = false;
    bool force = false;
    bool write = false;
    bool help = false;
    bool version = false;
    int suggestions = 0;  // how many suggestions follow a misspelled word; 0: none
    // Settings given on the command line; the others come from quorvapp.ini.
    std::optional<bool> ignoreCapWords;
    std::optional<bool> ignoreWordsWithNumbers;
    std::optional<bool> reportMixedCase;
    std::optional<bool> reportDoubledWords;
    std::optional<std::string> userLexicon;
    std::optional<std::string> supplementalLexicon;
    std::optional<std::string> exclusionLexicon;
    std::vector<std::pair<std::string, std::string>> replacements;  // word, replacement
};

// Reads the arguments after the program name. False, with the reason, for a bad option.
bool parseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error);

extern const char kUsage[];

}  // namespace quorvcheck
