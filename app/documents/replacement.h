// One correction recorded during a checking run.
#pragma once

#include <cstdint>

#include "bounded_string.h"

namespace qv {

struct Replacement {
    // Offset in the unchanged source text of the first character replaced.
    std::int32_t position = 0;
    // How many source characters are replaced (the token's length).
    std::uint16_t length = 0;
    // What is put in their place; any length, possibly empty.
    BoundedString text;

    // Two records are equal when they replace at the same place.
    friend bool operator==(const Replacement& a, const Replacement& b) {
        return a.position == b.position;
    }
};

}  // namespace qv
