/*
 * Keeps up to 128 words from a text file in a file-level array of heap copies, in file order, and
 * searches them with a binary search. The search finds a word only if the file lists its words in
 * ascending strcmp order. readExtraWordList frees any earlier words before reading, so it can be
 * called again.
 */
#include "extra_word_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace qv {

namespace {

// Each read takes at most this many characters of a line.
constexpr int kLineReadSize = 63;

struct ExtraWordList {
    char* words[kMaxExtraWords];
    std::size_t count;
};

ExtraWordList gExtraWords;

// Removes an LF, then a CR, so both LF and CR LF endings are handled.
void removeLineEnd(char* line) {
    std::size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n') {
        line[--length] = '\0';
    }
    if (length > 0 && line[length - 1] == '\r') {
        line[--length] = '\0';
    }
}

}  // namespace

void readExtraWordList(const char* basePath) {
    // Start-up reads the list once; a tool or test that reads again replaces what it held.
    while (gExtraWords.count > 0) {
        std::free(gExtraWords.words[--gExtraWords.count]);
    }
    std::FILE* file = std::fopen((std::string(basePath) + ".lf").c_str(), "r");
    if (file == nullptr) {
        return;
    }
    char line[kLineReadSize + 1];
    // Reading stops at 128 words and ignores the remaining lines. An empty line is stored as an
    // empty word.
    while (std::fgets(line, sizeof line, file) != nullptr && gExtraWords.count < kMaxExtraWords) {
        removeLineEnd(line);
        // Each word gets its own heap copy, which is freed only by the next call to
        // readExtraWordList.
        char* copy = strdup(line);
        if (copy == nullptr) {
            break;
        }
        gExtraWords.words[gExtraWords.count++] = copy;
    }
    std::fclose(file);
}

std::size_t extraWordCount() { return gExtraWords.count; }

const char* extraWord(std::size_t index) { return gExtraWords.words[index]; }

int findInExtraWordList(const char* word) {
    std::size_t low = 0;
    // `high` is exclusive, so an empty list skips the loop and returns 0.
    std::size_t high = gExtraWords.count;
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        int order = std::strcmp(word, gExtraWords.words[middle]);
        if (order == 0) {
            return 1;
        }
        if (order < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return 0;
}

}  // namespace qv
