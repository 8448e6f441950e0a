// Caller-owned word arrays: sorted 26-byte cells described by a LexiconSlot of kind 0.
#pragma once

#include "quorvlib.h"

namespace qv {

// Binary search of the slot's cells in use, comparing with foldedCompare. Returns the index of
// the cell equal to `word`, or -1.
int indexInWordArray(const LexiconSlot& slot, const char* word);

inline bool findInWordArray(const LexiconSlot& slot, const char* word) {
    return indexInWordArray(slot, word) >= 0;
}

}  // namespace qv
