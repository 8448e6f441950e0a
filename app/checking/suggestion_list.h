// The suggestions of one request, best first, as the main dialog shows them.
#pragma once

#include <array>
#include <cstdint>

#include "bounded_string.h"

namespace qv {

class SuggestionList {
  public:
    // As many suggestions as one engine request delivers.
    static constexpr int kCapacity = 32;

    // Appends when fewer than kCapacity entries are held; otherwise does nothing.
    void add(const BoundedString& word, std::int16_t score);
    // The word at the read cursor, advancing it; false once every entry was given.
    bool next(BoundedString& word);

    int count() const { return count_; }
    const BoundedString& wordAt(int index) const { return entries_[index].word; }
    std::int16_t scoreAt(int index) const { return entries_[index].score; }

  private:
    struct Entry {
        BoundedString word;
        std::int16_t score = 0;
    };
    std::array<Entry, kCapacity> entries_;
    std::int16_t count_ = 0;
    std::int16_t cursor_ = 0;
};

}  // namespace qv
