/*
 * Normalises each input word with the engine's rule and files it in the bucket, two-letter or
 * extra set, or counts why it was dropped. The sets remove duplicates and keep the sorted order
 * the writer relies on.
 */
#include "word_sorter.h"

#include <algorithm>

#include "normalise.h"
#include "word_buffer.h"

namespace quorvlex {

namespace {

// Fails for space, control bytes and bytes from 0x7F up; bytes above 0x7F are negative as a signed
// char.
bool isPrintableAscii(char c) { return c > ' ' && c < 0x7F; }

}  // namespace

bool isCodedWord(std::string_view word) {
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return c == '\'' || (c >= 'a' && c <= 'z'); });
}

void addWord(SortedWords& words, std::string_view rawWord) {
    std::string input(rawWord);
    char normalised[qv::kWordSize];
    std::size_t length = qv::normaliseWord(input.c_str(), normalised);
    std::string_view word(normalised, length);
    // The tests run in this order, so a printable word with any character outside a-z and the
    // apostrophe goes to the extra list whatever its length. Only coded words are split by length:
    // "ab" goes to the two-letter list and "abc" to the buckets.
    if (length == 0) {
        ++words.dropped.empty;
    } else if (!std::all_of(word.begin(), word.end(), isPrintableAscii)) {
        ++words.dropped.nonPrintable;
    } else if (!isCodedWord(word)) {
        words.extraWords.emplace(word);
    } else if (length == 1) {
        // a, i and o are neither stored nor counted, since readLexiconWords adds them itself.
        if (word != "a" && word != "i" && word != "o") {
            ++words.dropped.oneLetter;
        }
    } else if (length == 2) {
        words.shortWords.emplace(word);
    } else {
        words.bucketWords.emplace(word);
    }
}

}  // namespace quorvlex
