#include "precondition.h"

#include <cstdio>
#include <cstdlib>

namespace qv {

void preconditionFailed(const char* condition, const std::source_location& where) {
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %u\n", condition, where.file_name(),
                 static_cast<unsigned>(where.line()));
    std::abort();
}

}  // namespace qv
