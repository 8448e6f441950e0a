/*
 * Reports a failed precondition on standard error with its condition, file and line, then aborts.
 */
#include "precondition.h"

#include <cstdio>
#include <cstdlib>

namespace qv {

void preconditionFailed(const char* condition, SourcePlace where) {
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %u\n", condition, where.file,
                 where.line);
    std::abort();
}

}  // namespace qv
