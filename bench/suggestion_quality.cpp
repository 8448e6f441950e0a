// How good and how fast the engine's suggestions are for real misspellings: for every pair of a
// list of misspellings and their corrections, asks the engine for suggestions as quorvcheck -a
// and the application's "always suggest" do (empty user, supplemental and exclusion word arrays,
// the main lexicon, level 4, 32 cells) and reports how often the correction comes first, among
// the first five, or at all, and the time one request takes.
//
//   suggestion_quality [--pairs=FILE] [--level=N] [--repeat=N] [--misses]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "quorvlib.h"

namespace {

constexpr std::uint16_t kListCells = 32;  // the list the application and quorvcheck pass
// All three empty word-array slots share one buffer of this many zeroed cells, each QV_WORD_SIZE
// bytes long.
constexpr std::uint16_t kWordArrayCells = 32;
// A correction ranked below this count is a top-5 hit; it is also how many suggestions a miss line
// prints.
constexpr int kTopFew = 5;
constexpr int kDefaultRepeat = 5;
// Upper bound for --repeat; the lower bound is 1.
constexpr int kMaxRepeat = 1000;
// Also the highest value --level accepts.
constexpr std::int16_t kAlwaysSuggestLevel = 4;
constexpr int kExitError = 2;
constexpr double kPercent = 100.0;
// Share of the sorted timings used to pick the 95th percentile; see the lambda `at` in main for
// the index it gives.
constexpr double kP95 = 0.95;

// One line of the pairs file: the misspelled word and the word expected among the suggestions.
struct Pair {
    std::string misspelling;
    std::string correction;
};

// Values used when an option is absent; the pairs file defaults to the QV_BENCH_PAIRS macro.
struct Settings {
    std::string pairsFile = QV_BENCH_PAIRS;
    std::int16_t level = kAlwaysSuggestLevel;
    int repeat = kDefaultRepeat;
    bool listMisses = false;
};

// Position of the correction in the list (0 first), or -1 when it is not listed.
struct Outcome {
    // Points into main's pairs vector, which is never resized once measuring starts, so the
    // pointer stays valid.
    const Pair* pair;
    int rank;
    // Up to kTopFew suggestions, kept only for the --misses report.
    std::vector<std::string> firstFew;
};

// Accepts only a whole base-10 integer within [low, high]. For example, "12x" fails because `end`
// stops at the x, "" fails with invalid_argument, and a value too large for int fails with
// result_out_of_range.
bool parseNumber(const std::string& text, int low, int high, int& number) {
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    return problem == std::errc() && end == text.data() + text.size() && number >= low &&
           number <= high;
}

// A later repeat of an option overrides an earlier one. A --level or --repeat value that fails
// parseNumber falls through every branch, so "--level=7" is reported as a bad option.
bool parseArguments(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Takes everything after the prefix, even nothing, so "--pairs=" sets an empty path;
        // readPairs then reports that path as unreadable.
        auto valueOf = [&](std::string_view option, std::string& value) {
            if (!argument.starts_with(option)) {
                return false;
            }
            value = std::string(argument.substr(option.size()));
            return true;
        };
        std::string value;
        int number = 0;
        if (valueOf("--pairs=", value)) {
            settings.pairsFile = value;
        } else if (valueOf("--level=", value) &&
                   parseNumber(value, 0, kAlwaysSuggestLevel, number)) {
            settings.level = static_cast<std::int16_t>(number);
        } else if (valueOf("--repeat=", value) && parseNumber(value, 1, kMaxRepeat, number)) {
            settings.repeat = number;
        } else if (argument == "--misses") {
            settings.listMisses = true;
        } else {
            std::fprintf(stderr, "suggestion_quality: bad option: %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

// Lines of "MISSPELLING CORRECTION"; '#' starts a comment line.
bool readPairs(const std::string& file, std::vector<Pair>& pairs) {
    // Stops at the first bad line and names it by its 1-based number. Only a truly empty line is
    // skipped: a line of blanks fails extraction and is reported as not a pair.
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "suggestion_quality: %s: cannot be read\n", file.c_str());
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        Pair pair;
        std::string extra;
        // A line must hold exactly two whitespace-separated words; a third word makes the second
        // extraction succeed and the line is rejected. '#' marks a comment only in the first
        // column.
        if (!(fields >> pair.misspelling >> pair.correction) || (fields >> extra)) {
            std::fprintf(stderr, "suggestion_quality: %s:%d: not a pair of words\n", file.c_str(),
                         number);
            return false;
        }
        pairs.push_back(pair);
    }
    return true;
}

// Compares case-insensitively (strcasecmp, POSIX), so a correction written with capitals in the
// pairs file still matches the engine's suggestion.
bool sameWord(const char* a, const std::string& b) {
    return strcasecmp(a, b.c_str()) == 0;
}

// A zero whole gives 0 instead of dividing by zero. For example, 3 of 4 gives 75.0.
double percentOf(int part, std::size_t whole) {
    return whole == 0 ? 0.0 : kPercent * part / static_cast<double>(whole);
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    std::vector<Pair> pairs;
    if (!parseArguments(argc, argv, settings) || !readPairs(settings.pairsFile, pairs)) {
        return kExitError;
    }
    // A nonzero status means the main lexicon failed to load, so checks and suggestions would
    // measure nothing.
    if (QV_STATUS() != 0) {
        std::fprintf(stderr, "suggestion_quality: the main lexicon did not load (status %d)\n",
                     QV_STATUS());
        return kExitError;
    }
    std::vector<char> cells(kWordArrayCells * QV_WORD_SIZE, '\0');
    const LexiconSlot empty = {QV_KIND_WORD_ARRAY, cells.data(), kWordArrayCells, 0};
    // The tags must match, or QV_CHECKWORD rejects every non-empty word. The same empty slot fills
    // all three word-array positions.
    const LexiconSet set = {QV_SET_MAGIC1, QV_SET_MAGIC2, empty, empty, empty, settings.level, 1};

    // A pair whose correction the lexicon lacks, or whose misspelling it accepts, measures
    // nothing about suggestions; such pairs are named and left out.
    std::vector<const Pair*> measured;
    for (const Pair& pair : pairs) {
        // The correction is checked first, so a pair that fails both tests is reported as missing
        // its correction.
        if (QV_CHECKWORD(&set, pair.correction.c_str()) == 0) {
            std::printf("left out: %s -> %s (correction not in the lexicon)\n",
                        pair.misspelling.c_str(), pair.correction.c_str());
        } else if (QV_CHECKWORD(&set, pair.misspelling.c_str()) != 0) {
            std::printf("left out: %s -> %s (misspelling accepted)\n", pair.misspelling.c_str(),
                        pair.correction.c_str());
        } else {
            measured.push_back(&pair);
        }
    }

    std::vector<SuggestionEntry> list(kListCells);
    std::vector<double> microseconds;
    std::vector<Outcome> outcomes;
    // The first pass warms the engine's caches and is not timed; it gives the ranks.
    for (int pass = 0; pass <= settings.repeat; ++pass) {
        for (const Pair* pair : measured) {
            // Clearing is required because the rank scan below stops at the first empty word.
            // Without it, words left from the previous misspelling would count as suggestions.
            std::fill(list.begin(), list.end(), SuggestionEntry{});
            const auto start = std::chrono::steady_clock::now();
            QV_SUGGEST(&set, pair->misspelling.c_str(), list.data(), kListCells);
            const auto elapsed = std::chrono::steady_clock::now() - start;
            // Timed passes only record the time; ranks come from pass 0 alone.
            if (pass > 0) {
                microseconds.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
                continue;
            }
            Outcome outcome{pair, -1, {}};
            // The scan stops at the first empty word or after all 32 cells.
            for (int i = 0; i < kListCells && list[i].word[0] != '\0'; ++i) {
                // Only the first match sets the rank, so a correction listed twice keeps its
                // better position.
                if (outcome.rank < 0 && sameWord(list[i].word, pair->correction)) {
                    outcome.rank = i;
                }
                if (i < kTopFew) {
                    outcome.firstFew.emplace_back(list[i].word);
                }
            }
            outcomes.push_back(outcome);
        }
    }

    int first = 0, topFew = 0, listed = 0;
    for (const Outcome& outcome : outcomes) {
        first += outcome.rank == 0 ? 1 : 0;
        topFew += outcome.rank >= 0 && outcome.rank < kTopFew ? 1 : 0;
        listed += outcome.rank >= 0 ? 1 : 0;
        // A miss is a correction outside the top 5. The printed rank is 1-based, so index 6 prints
        // as 7; an absent correction prints -1.
        if (settings.listMisses && (outcome.rank < 0 || outcome.rank >= kTopFew)) {
            std::printf("miss: %s -> %s (rank %d):", outcome.pair->misspelling.c_str(),
                        outcome.pair->correction.c_str(), outcome.rank < 0 ? -1 : outcome.rank + 1);
            for (const std::string& word : outcome.firstFew) {
                std::printf(" %s", word.c_str());
            }
            std::printf("\n");
        }
    }
    // Pass 0 adds one outcome per measured pair, so n is the measured count.
    const std::size_t n = outcomes.size();
    std::printf("pairs: %zu measured of %zu (%s), level %d\n", n, pairs.size(),
                settings.pairsFile.c_str(), settings.level);
    std::printf("top-1: %d (%.1f%%)\n", first, percentOf(first, n));
    std::printf("top-5: %d (%.1f%%)\n", topFew, percentOf(topFew, n));
    std::printf("listed (top-%d): %d (%.1f%%)\n", kListCells, listed, percentOf(listed, n));
    // Timings are empty when no pair was measured.
    if (microseconds.empty()) {
        return 0;
    }
    // The lambda `at` and `back()` both need ascending order.
    std::sort(microseconds.begin(), microseconds.end());
    double total = 0;
    for (double us : microseconds) {
        total += us;
    }
    // Rounds the index down. With 200 timings, the median is index floor(0.5 × 199) = 99, and the
    // 95th percentile is index floor(0.95 × 199) = 189.
    const auto at = [&](double share) {
        return microseconds[static_cast<std::size_t>(share * (microseconds.size() - 1))];
    };
    std::printf(
        "time per suggestion request (%zu requests): mean %.1f us, median %.1f us, "
        "95th percentile %.1f us, max %.1f us\n",
        microseconds.size(), total / static_cast<double>(microseconds.size()), at(0.5), at(kP95),
        microseconds.back());
    return 0;
}
