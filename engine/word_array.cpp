/*
 * Searches, extends and shrinks caller-owned word arrays, whose 26-byte cells stay sorted under
 * foldedCompare, counted by the slot's count and bounded by its capacity. Lookups and deletion use
 * the binary search. Insertion finds its place with a linear scan using the same comparison,
 * shifts the later cells up one and stores the word lower-cased. Deletion shifts the later cells
 * down over the removed one.
 */
#include "word_array.h"

#include <cstring>

#include "normalise.h"
#include "word_buffer.h"

namespace qv {

namespace {

// Cells lie back to back, so index 3 starts at byte 78.
char* cellAt(const LexiconSlot& slot, int index) {
    return static_cast<char*>(slot.data) + static_cast<std::size_t>(index) * kWordSize;
}

}  // namespace

int indexInWordArray(const LexiconSlot& slot, const char* word) {
    int low = 0;
    // With no cells in use, high is -1, the loop never runs and the answer is -1.
    int high = static_cast<int>(slot.count) - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        int order = foldedCompare(word, cellAt(slot, middle));
        if (order == 0) {
            return middle;
        }
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return -1;
}

}  // namespace qv

using namespace qv;

extern "C" int16_t QV_ADDTOLEX(LexiconSlot* slot, const char* word) {
    if (slot->kind != QV_KIND_WORD_ARRAY) {
        return -1;
    }
    // A word already present counts as added, and the array is left unchanged.
    if (findInWordArray(*slot, word)) {
        return 1;
    }
    if (slot->count >= slot->capacity) {
        return -1;
    }
    int insertAt = 0;
    while (insertAt < slot->count && foldedCompare(word, cellAt(*slot, insertAt)) > 0) {
        ++insertAt;
    }
    // Copying from the end moves each cell before the one below overwrites it.
    for (int cell = slot->count; cell > insertAt; --cell) {
        copyIntoWordCell(cellAt(*slot, cell), cellAt(*slot, cell - 1));
    }
    char* newCell = cellAt(*slot, insertAt);
    copyIntoWordCell(newCell, word);
    lowerCaseAscii(newCell);
    ++slot->count;
    return 1;
}

extern "C" int16_t QV_DELFROMLEX(LexiconSlot* slot, const char* word) {
    if (slot->kind != QV_KIND_WORD_ARRAY || slot->data == nullptr || slot->count > slot->capacity) {
        return -1;
    }
    int found = indexInWordArray(*slot, word);
    if (found < 0) {
        return -1;
    }
    // The count drops first, so the loop's last copy reads the old last cell.
    --slot->count;
    for (int cell = found; cell < slot->count; ++cell) {
        copyIntoWordCell(cellAt(*slot, cell), cellAt(*slot, cell + 1));
    }
    return 1;
}
