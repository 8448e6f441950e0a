/*
 * Prints the broken promise, with a colon and its detail when given, then aborts.
 */
#include "broken_promise.h"

#include <cstdio>
#include <cstdlib>

namespace qvfuzz {

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "broken promise: %s%s%s\n", what, detail.empty() ? "" : ": ",
                 detail.c_str());
    std::abort();
}

}  // namespace qvfuzz
