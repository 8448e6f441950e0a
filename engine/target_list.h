// The target list of a suggestion search, the caller's cells: collecting scored candidates,
// giving them the case and the apostrophes of the caller's word, and ordering them by score.
#pragma once

#include <cstddef>

#include "quorvlib.h"

namespace qv {

// A list of `count` cells during one search. A cell whose first byte is NUL is empty; the list
// may arrive with cells already filled, and they take part like any found candidate.
class TargetList {
  public:
    TargetList(SuggestionEntry* cells, std::size_t count);

    // Scans the filled cells from the front: a cell already holding the candidate keeps its
    // score. Otherwise the candidate goes into the first empty cell or, when every cell is
    // filled, replaces the first cell of the lowest score if that score is lower; else it is
    // dropped.
    void addCandidate(const char* candidate, int score);

  private:
    // Whether every cell is filled and, if so, the lowest score: a candidate scoring no higher
    // than that changes nothing, duplicate or not, so it needs no scan.
    void takeStock();

    SuggestionEntry* cells_;
    std::size_t count_;
    bool full_ = false;
    int lowestScore_ = 0;
};

// Gives the proposal in `cell` the form of the caller's word `original` as typed: a leading
// apostrophe, capitals where the original has them (everywhere when it has no lower-case letter),
// and a trailing apostrophe or "'s". The cell never holds more than 25 characters.
void restoreCase(const char* original, SuggestionEntry& cell);

// Orders the cells by descending score, filled cells before empty ones, with a Shell sort whose
// gaps halve from count / 2 down to 1. Cells of equal score are never swapped with each other, so
// the order among them is the one this exact procedure produces.
void sortSuggestions(SuggestionEntry* cells, std::size_t count);

}  // namespace qv
