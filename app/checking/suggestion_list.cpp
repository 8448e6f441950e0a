/*
 * Keeps suggestions in the order added, dropping any past kCapacity, and hands them back one at a
 * time through a cursor that only next moves.
 */
#include "suggestion_list.h"

namespace qv {

void SuggestionList::add(const BoundedString& word, std::int16_t score) {
    if (count_ >= kCapacity) {
        return;
    }
    entries_[count_].word = word;
    entries_[count_].score = score;
    ++count_;
}

bool SuggestionList::next(BoundedString& word) {
    if (cursor_ >= count_) {
        return false;
    }
    word = entries_[cursor_++].word;
    return true;
}

}  // namespace qv
