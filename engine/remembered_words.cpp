// The caller's table of remembered decisions, kept sorted by normalised word.
#include <cstring>

#include "normalise.h"
#include "quorvlib.h"
#include "word_buffer.h"

using namespace qv;

namespace {

// Binary search over the first count entries, which QV_REMEMBERWORD keeps in foldedCompare order;
// a count of 0 makes high -1, so the loop is skipped and -1 is returned.
int indexOfNormalised(const RememberedWord* table, uint16_t count, const char* normalised) {
    int low = 0;
    int high = static_cast<int>(count) - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        int order = foldedCompare(normalised, table[middle].word);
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

}  // namespace

extern "C" int16_t QV_FINDREMWORD(const RememberedWord* table, uint16_t count, const char* word) {
    char normalised[kWordSize];
    normaliseWord(word, normalised);
    return static_cast<int16_t>(indexOfNormalised(table, count, normalised));
}

extern "C" int16_t QV_REMEMBERWORD(RememberedWord* table, uint16_t capacity, uint16_t* count,
                                   const char* word, int16_t action, const char* replacement) {
    char normalised[kWordSize];
    normaliseWord(word, normalised);
    // Both refusals are decided before anything moves, so a full table or a repeated word leaves
    // the table and *count unchanged.
    if (*count >= capacity || indexOfNormalised(table, *count, normalised) >= 0) {
        return -1;
    }
    uint16_t insertAt = 0;
    // Duplicates are already refused, so this stops at the first entry sorting after the word.
    // With "cat" and "dog", "cow" goes in at 1.
    while (insertAt < *count && foldedCompare(table[insertAt].word, normalised) < 0) {
        ++insertAt;
    }
    // Shifts the tail up one entry. The capacity test above guarantees the room, and an append
    // moves zero bytes.
    std::memmove(&table[insertAt + 1], &table[insertAt],
                 sizeof(RememberedWord) * static_cast<std::size_t>(*count - insertAt));
    RememberedWord& entry = table[insertAt];
    std::memcpy(entry.word, normalised, kWordSize);
    entry.action = action;
    // A null replacement is stored as an empty text.
    copyIntoWordCell(entry.replacement, replacement != nullptr ? replacement : "");
    ++*count;
    return 1;
}
