// Stops a fuzz run when the code under test breaks one of its promises.
#pragma once

#include <string>

namespace qvfuzz {

// Reports a broken promise of the code under test and aborts, which libFuzzer records as a
// crash with the input that caused it.
[[noreturn]] void fail(const char* what, const std::string& detail = {});

// fail() unless `condition` holds.
inline void expect(bool condition, const char* what, const std::string& detail = {}) {
    if (!condition) {
        fail(what, detail);
    }
}

}  // namespace qvfuzz
