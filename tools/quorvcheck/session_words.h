// The words an editor accepts for the length of one pipe session: kept in memory in a table of
// remembered words, the engine's own record for decisions that last a run, and never saved.
#pragma once

#include <cstdint>
#include <vector>

#include "bounded_string.h"
#include "quorvlib.h"

namespace quorvcheck {

class SessionWords {
  public:
    // The table grows by this many entries at a time, as the checker's table does.
    static constexpr std::uint16_t kGrowthStep = 64;
    // The engine answers a lookup with a signed 16-bit index, so the table stays within the
    // entries that index can name, in whole steps.
    static constexpr std::uint16_t kMaxCapacity = INT16_MAX / kGrowthStep * kGrowthStep;

    // Accepts the word for the rest of the session (compared as the engine normalises it). True
    // when it is accepted now or was already; false when the table is full.
    bool accept(const qv::BoundedString& word);
    bool holds(const qv::BoundedString& word) const;

  private:
    std::vector<RememberedWord> table_;
    std::uint16_t count_ = 0;
};

}  // namespace quorvcheck
