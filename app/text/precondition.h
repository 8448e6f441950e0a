// Preconditions that the application's own callers guarantee. No user input can reach one; a
// failed check is a programming error, reported with its condition and source file, and it ends
// the program rather than carrying on with broken state.
#pragma once

#include <source_location>

namespace qv {

[[noreturn]] void preconditionFailed(const char* condition, const std::source_location& where);

inline void require(bool holds, const char* condition,
                    const std::source_location& where = std::source_location::current()) {
    if (!holds) {
        preconditionFailed(condition, where);
    }
}

}  // namespace qv
