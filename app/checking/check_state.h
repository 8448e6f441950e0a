// What a checking run's findNext stopped at.
#pragma once

#include <cstdint>

namespace qv {

enum class CheckState : std::int16_t {
    Done = 0,        // no run in progress, or the document has been read to its end
    Misspelled = 1,  // the current word is not accepted and not remembered
    Checking = 2,    // a run is in progress; never returned by findNext
    Paused = 3,      // a slice of tokens was read; call findNext again to go on
    Doubled = 5,     // the current word repeats the previous word
    MixedCase = 6,   // the current word is accepted but mixed-case
};

}  // namespace qv
