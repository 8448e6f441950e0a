/*
 * Manages the caller's suggestion cells for one QV_SUGGEST call. TargetList puts each candidate in
 * the first empty cell, or over the first lowest-scoring cell once all are filled, and ignores a
 * text already among the leading filled cells. It caches whether the list is full and its lowest
 * score, so weak candidates are refused at once. Afterwards restoreCase gives each filled proposal
 * the capitals and apostrophes of the text as passed. sortSuggestions then puts filled cells ahead
 * of empty ones, by descending score.
 */
#include "target_list.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "normalise.h"
#include "word_buffer.h"

namespace qv {

namespace {

bool isFilled(const SuggestionEntry& cell) {
    return cell.word[0] != '\0';
}

bool holds(const SuggestionEntry& cell, const char* word) {
    // A caller's cell may lack a NUL in its 26 bytes: never compare beyond them.
    return std::strncmp(cell.word, word, kWordSize) == 0;
}

void fill(SuggestionEntry& cell, const char* word, int score) {
    copyIntoWordCell(cell.word, word);
    cell.score = static_cast<int16_t>(score);
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isLetter(char c) {
    return isUpper(c) || isLower(c);
}
char toUpper(char c) {
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// A word counts as all capitals when it holds no lower-case letter, also when it holds no letter.
bool hasNoLowerCase(const char* text) {
    for (; *text != '\0'; ++text) {
        if (isLower(*text)) {
            return false;
        }
    }
    return true;
}

// Upper-cases the proposal's characters where the original's character at the same place asks
// for it; apostrophes in the proposal stay as they are.
void copyCapitals(const char* original, char* proposal, std::size_t length, bool allCapitals) {
    // Once the original's NUL is seen it is not read again, so a shorter original is never read
    // past its end.
    bool originalEnded = false;
    for (std::size_t i = 0; i < length; ++i) {
        char model = originalEnded ? '\0' : original[i];
        originalEnded = model == '\0';
        if (proposal[i] == '\'') {
            continue;
        }
        bool upper = false;
        // Places past the original's end or under an apostrophe follow the whole word's case. With
        // proposal "the", original "Te" gives "The", while "TE" gives "THE".
        if (originalEnded || model == '\'') {
            upper = allCapitals;
        } else if (isUpper(model)) {
            upper = true;
        } else if (!isLetter(model)) {
            upper = allCapitals;
        }
        if (upper) {
            proposal[i] = toUpper(proposal[i]);
        }
    }
}

// Appends as much of `suffix` as fits behind the proposal's `length` characters within `room`.
void appendCut(char* proposal, std::size_t length, std::size_t room, const char* suffix) {
    for (; *suffix != '\0' && length < room; ++suffix) {
        proposal[length++] = *suffix;
    }
    proposal[length] = '\0';
}

bool ranksBelow(const SuggestionEntry& lower, const SuggestionEntry& upper) {
    if (!isFilled(upper)) {
        return false;
    }
    return !isFilled(lower) || lower.score < upper.score;
}

}  // namespace

TargetList::TargetList(SuggestionEntry* cells, std::size_t count) : cells_(cells), count_(count) {
    takeStock();
}

// lowestScore_ is refreshed only when the list is full, and addCandidate reads it only then.
void TargetList::takeStock() {
    full_ = count_ > 0;
    for (std::size_t i = 0; i < count_ && full_; ++i) {
        full_ = isFilled(cells_[i]);
    }
    if (!full_) {
        return;
    }
    lowestScore_ = cells_[0].score;
    for (std::size_t i = 1; i < count_; ++i) {
        if (cells_[i].score < lowestScore_) {
            lowestScore_ = cells_[i].score;
        }
    }
}

void TargetList::addCandidate(const char* candidate, int score) {
    // Replacement needs a strictly higher score, so when every cell is filled a score at or below
    // the minimum could change nothing.
    if (full_ && score <= lowestScore_) {
        return;
    }
    std::size_t scanned = 0;
    // The scan for a duplicate stops at the first empty cell, which then receives the candidate.
    for (; scanned < count_ && isFilled(cells_[scanned]); ++scanned) {
        if (holds(cells_[scanned], candidate)) {
            return;
        }
    }
    if (scanned < count_) {
        fill(cells_[scanned], candidate, score);
        takeStock();
        return;
    }
    // Strict < keeps the first of equal minima: with scores 80, 40, 40, a newcomer of 55 replaces
    // cell 1.
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < count_; ++i) {
        if (cells_[i].score < cells_[lowest].score) {
            lowest = i;
        }
    }
    if (cells_[lowest].score < score) {
        fill(cells_[lowest], candidate, score);
        takeStock();
    }
}

void restoreCase(const char* original, SuggestionEntry& cell) {
    char* proposal = cell.word;
    std::size_t room = kMaxWordLength;
    // Puts back the leading apostrophe that normalisation dropped. The proposal shifts right by
    // one and keeps at most 24 characters, so the apostrophe, the text and the NUL fit the 26-byte
    // cell.
    if (original[0] == '\'') {
        std::size_t length = strnlen(proposal, kMaxWordLength - 1);
        std::memmove(proposal + 1, proposal, length);
        proposal[0] = '\'';
        proposal[length + 1] = '\0';
        ++original;
        ++proposal;
        --room;
    }
    std::size_t length = strnlen(proposal, room);
    proposal[length] = '\0';
    bool allCapitals = hasNoLowerCase(original);
    copyCapitals(original, proposal, length, allCapitals);

    std::size_t originalLength = std::strlen(original);
    // Normalisation dropped a trailing "'s" or apostrophe, so it is appended again, cut to the
    // room left. "Teh's" gives "The's" and "TEH'S" gives "THE'S".
    if (originalLength < 2) {
        return;
    }
    const char* ending = original + originalLength - 2;
    if (ending[0] == '\'' && (ending[1] == 's' || ending[1] == 'S')) {
        appendCut(proposal, length, room, allCapitals ? "'S" : "'s");
    } else if (ending[1] == '\'') {
        appendCut(proposal, length, room, "'");
    }
}

// Shell sort with halving gaps. A pair is swapped only when the upper cell is empty beneath a
// filled one, or scores strictly lower than the cell after it.
void sortSuggestions(SuggestionEntry* cells, std::size_t count) {
    const auto cellCount = static_cast<std::ptrdiff_t>(count);
    for (std::ptrdiff_t gap = cellCount / 2; gap > 0; gap /= 2) {
        for (std::ptrdiff_t i = gap; i < cellCount; ++i) {
            for (std::ptrdiff_t j = i - gap; j >= 0 && ranksBelow(cells[j], cells[j + gap]);
                 j -= gap) {
                std::swap(cells[j], cells[j + gap]);
            }
        }
    }
}

}  // namespace qv
