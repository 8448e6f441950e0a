// The engine's one rule for words, normaliseWord, and the tables it keys: the remembered-word
// table (QV_REMEMBERWORD, QV_FINDREMWORD) and a caller's word array (QV_ADDTOLEX, QV_DELFROMLEX),
// driven by a sequence of operations on arbitrary words and compared with a plain model of each.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "broken_promise.h"
#include "normalise.h"
#include "quorvlib.h"
#include "scratch_directory.h"

namespace {

using qvfuzz::expect;

// Enough room for the tables to fill up within one input, so refusals are reached too.
constexpr uint16_t kMostEntries = 40;
constexpr std::size_t kLongestWord = 40;
constexpr std::size_t kMostOperations = 200;
constexpr std::size_t kMaxWordLength = QV_WORD_SIZE - 1;

// The rule as the engine's header states it, written the plain way.
std::string modelNormalise(const std::string& given) {
    std::string word = given.substr(0, given.find('\0'));  // what a C text holds
    // The steps run in a fixed order: a leading apostrophe goes first, then the length cut, then
    // the cut at the first space, then lower-casing, and last one trailing suffix. For example,
    // "'Tom's Pen" becomes "Tom's Pen", then "Tom's", then "tom's", then "tom".
    if (!word.empty() && word.front() == '\'') {
        word.erase(0, 1);
    }
    word = word.substr(0, kMaxWordLength);
    word = word.substr(0, word.find(' '));
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // Only one suffix is removed: "x's'" loses its last apostrophe and keeps "x's".
    if (!word.empty() && word.back() == '\'') {
        word.pop_back();
    } else if (word.size() >= 2 && word.compare(word.size() - 2, 2, "'s") == 0) {
        word.resize(word.size() - 2);
    }
    return word;
}

bool foldedLess(const std::string& a, const std::string& b) {
    return qv::foldedCompare(a.c_str(), b.c_str()) < 0;
}

void checkNormalise(const std::string& word) {
    char buffer[QV_WORD_SIZE];
    // The 0x55 fill exposes output that is left unterminated. The check below requires the
    // buffer's last byte to be NUL even for a short word, so normaliseWord must set that byte
    // whatever the length.
    std::memset(buffer, 0x55, sizeof buffer);
    const std::size_t length = qv::normaliseWord(word.c_str(), buffer);
    expect(
        length <= kMaxWordLength && buffer[kMaxWordLength] == '\0' && std::strlen(buffer) == length,
        "a normalised word is its length and fits the buffer", word);
    expect(buffer == modelNormalise(word), "normaliseWord follows its rule", word);
}

struct RememberedModel {
    std::string word;
    int16_t action;
    std::string replacement;
};

class Tables {
  public:
    // The vector holds at least one entry so that data() points at real storage, while capacity_
    // stays 0 and every remember is then expected to be refused.
    explicit Tables(uint16_t capacity) : capacity_(capacity), table_(capacity ? capacity : 1) {}

    void remember(const std::string& word, int16_t action, const char* replacement) {
        const std::string key = modelNormalise(word);
        // model_ is kept sorted by foldedLess, so lower_bound gives both the insertion point and
        // the only place an equal word can be.
        auto at = std::lower_bound(
            model_.begin(), model_.end(), key,
            [](const RememberedModel& e, const std::string& k) { return foldedLess(e.word, k); });
        const bool present = at != model_.end() && !foldedLess(key, at->word);
        // A call is refused (-1) when the model is full or the normalised word is already there
        // under the folded comparison; otherwise it is stored (1).
        const int16_t expected = model_.size() >= capacity_ || present ? -1 : 1;
        expect(QV_REMEMBERWORD(table_.data(), capacity_, &count_, word.c_str(), action,
                               replacement) == expected,
               "remembering stores a new word while there is room", word);
        if (expected == 1) {
            // A null replacement is modelled as an empty text, and a longer one is cut to the cell
            // length.
            std::string kept =
                replacement ? std::string(replacement).substr(0, kMaxWordLength) : std::string();
            model_.insert(at, {key, action, kept});
        }
        // The whole table is checked after every call, refused or not, so a refusal that changed
        // the table is caught.
        compare(word);
    }

    void find(const std::string& word) const {
        const std::string key = modelNormalise(word);
        // Equal words are never inserted twice, so at most one index matches; -1 stands for none.
        int expected = -1;
        for (std::size_t i = 0; i < model_.size(); ++i) {
            if (qv::foldedCompare(model_[i].word.c_str(), key.c_str()) == 0) {
                expected = static_cast<int>(i);
            }
        }
        expect(QV_FINDREMWORD(table_.data(), count_, word.c_str()) == expected,
               "a remembered word is found at its index", word);
    }

    // The word array as WordList drives it: words cut to a cell before they are handed over.
    void add(const std::string& word) {
        const std::string cut = word.substr(0, kMaxWordLength);
        // The slot starts from the array's current count, and the count the call leaves in it
        // becomes the new arrayCount_.
        LexiconSlot slot{QV_KIND_WORD_ARRAY, cells_, capacity_, arrayCount_};
        const int16_t result = QV_ADDTOLEX(&slot, cut.c_str());
        expect(result == 1 || result == -1, "adding answers 1 or -1", word);
        expect(
            slot.count <= capacity_ && slot.count >= arrayCount_ && slot.count <= arrayCount_ + 1,
            "adding inserts at most one cell and never past the capacity", word);
        arrayCount_ = slot.count;
        checkArray(word);
    }

    void remove(const std::string& word) {
        const std::string cut = word.substr(0, kMaxWordLength);
        LexiconSlot slot{QV_KIND_WORD_ARRAY, cells_, capacity_, arrayCount_};
        const int16_t result = QV_DELFROMLEX(&slot, cut.c_str());
        // A 1 must come with exactly one cell removed, and any other answer with no change.
        expect(result == 1 ? slot.count + 1 == arrayCount_ : slot.count == arrayCount_,
               "deleting removes one cell exactly when it answers 1", word);
        arrayCount_ = slot.count;
        checkArray(word);
    }

  private:
    void compare(const std::string& word) const {
        expect(count_ == model_.size(), "the table counts what it holds", word);
        for (std::size_t i = 0; i < model_.size(); ++i) {
            // Only the first model_.size() entries are read; the count check above ties this to
            // count_.
            const RememberedWord& entry = table_[i];
            expect(entry.word[kMaxWordLength] == '\0' && entry.replacement[kMaxWordLength] == '\0',
                   "entries stay terminated", word);
            expect(entry.word == model_[i].word && entry.action == model_[i].action &&
                       entry.replacement == model_[i].replacement,
                   "the table holds what was remembered, in order", word);
        }
    }

    // Cells in use: lower-case words of at most 25 characters in strictly ascending order.
    void checkArray(const std::string& word) const {
        // Strict ordering also rules out duplicate cells.
        for (uint16_t i = 0; i < arrayCount_; ++i) {
            const char* cell = cells_[i];
            expect(cell[kMaxWordLength] == '\0', "a cell stays terminated", word);
            for (const char* c = cell; *c != '\0'; ++c) {
                expect(*c < 'A' || *c > 'Z', "a cell is lower-case", word);
            }
            expect(i == 0 || qv::foldedCompare(cells_[i - 1], cell) < 0,
                   "cells are in strictly ascending order", word);
        }
    }

    uint16_t capacity_;
    std::vector<RememberedWord> table_;
    uint16_t count_ = 0;
    std::vector<RememberedModel> model_;
    // capacity_ is at most kMostEntries, because of the range it is drawn from, so a slot never
    // claims more rows than exist here.
    char cells_[kMostEntries][QV_WORD_SIZE] = {};
    uint16_t arrayCount_ = 0;
};

// ConsumeEnum needs kMaxValue and picks a value between the first enumerator and it.
enum class Operation : uint8_t {
    Normalise,
    Remember,
    RememberWithout,
    Find,
    Add,
    Delete,
    kMaxValue = Delete
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    // A capacity of 0 makes every remember a refusal from the start.
    Tables tables(input.ConsumeIntegralInRange<uint16_t>(0, kMostEntries));
    // Once the input runs out the provider would only hand back defaults, so the loop stops there
    // as well as at the operation limit.
    for (std::size_t n = 0; n < kMostOperations && input.remaining_bytes() > 0; ++n) {
        const auto operation = input.ConsumeEnum<Operation>();
        // The word is read before any bytes an operation takes for itself, so each operation reads
        // its fields in the same order.
        const std::string word = input.ConsumeRandomLengthString(kLongestWord);
        switch (operation) {
            case Operation::Normalise:
                checkNormalise(word);
                break;
            case Operation::Remember: {
                const auto action = input.ConsumeIntegral<int16_t>();
                const std::string replacement = input.ConsumeRandomLengthString(kLongestWord);
                tables.remember(word, action, replacement.c_str());
                break;
            }
            case Operation::RememberWithout:
                tables.remember(word, input.ConsumeIntegral<int16_t>(), nullptr);
                break;
            case Operation::Find:
                tables.find(word);
                break;
            case Operation::Add:
                tables.add(word);
                break;
            case Operation::Delete:
                tables.remove(word);
                break;
        }
    }
    return 0;
}
