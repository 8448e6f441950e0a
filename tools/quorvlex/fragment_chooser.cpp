#include "fragment_chooser.h"

#include <queue>
#include <unordered_map>

#include "word_decoder.h"

namespace quorvlex {

namespace {

// A fragment of two characters costs as much as spelling them out.
constexpr std::size_t kMinUsefulLength = 3;
// Stands for text already covered by a chosen fragment; it occurs in no word.
constexpr char kCovered = '\x01';

struct Candidate {
    long saving;
    std::string text;
    bool operator<(const Candidate& other) const {
        return saving != other.saving ? saving < other.saving : text > other.text;
    }
};

long savingOf(const std::string& text, long occurrences) {
    return occurrences * static_cast<long>(text.size() - 2);
}

long countOccurrences(const std::string& haystack, const std::string& needle) {
    long count = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

void markCovered(std::string& haystack, const std::string& needle) {
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1)) {
        haystack.replace(at, needle.size(), 1, kCovered);
    }
}

}  // namespace

std::vector<std::string> chooseFragments(const std::vector<std::string>& literals) {
    std::unordered_map<std::string, long> occurrences;
    std::string joined;
    for (const std::string& literal : literals) {
        joined += literal;
        joined += '\n';
        for (std::size_t begin = 0; begin < literal.size(); ++begin) {
            for (std::size_t length = kMinUsefulLength;
                 length <= qv::kMaxFragmentLength && begin + length <= literal.size(); ++length) {
                ++occurrences[literal.substr(begin, length)];
            }
        }
    }
    std::priority_queue<Candidate> queue;
    for (const auto& [text, count] : occurrences) {
        if (count > 1) {
            queue.push({savingOf(text, count), text});
        }
    }
    // Lazy greedy: a candidate's saving only falls as picks cover text, so a re-counted candidate
    // that still beats the next stored estimate is the best pick.
    std::vector<std::string> chosen;
    while (chosen.size() < qv::kFragmentCount && !queue.empty()) {
        Candidate best = queue.top();
        queue.pop();
        long saving = savingOf(best.text, countOccurrences(joined, best.text));
        if (saving <= 0) {
            continue;
        }
        if (!queue.empty() && saving < queue.top().saving) {
            queue.push({saving, best.text});
            continue;
        }
        chosen.push_back(best.text);
        markCovered(joined, best.text);
    }
    return chosen;
}

}  // namespace quorvlex
