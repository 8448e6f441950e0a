// Preconditions that the application's own callers guarantee. No user input can reach one; a
// failed check is a programming error, reported with its condition and source file, and it ends
// the program rather than carrying on with broken state.
#pragma once

#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace qv {

// Where a check was made. The compiler fills it in at the caller (the builtins give the place of
// the call when they are default arguments), which works with every compiler the project builds
// with, also where the standard library has no std::source_location for that compiler.
struct SourcePlace {
    const char* file;
    unsigned line;
};

[[noreturn]] void preconditionFailed(const char* condition, SourcePlace where);

#if defined(__cpp_lib_source_location)
[[noreturn]] inline void preconditionFailed(const char* condition,
                                            const std::source_location& where) {
    preconditionFailed(condition, SourcePlace{where.file_name(), where.line()});
}
#endif

inline void require(bool holds, const char* condition,
                    SourcePlace where = {__builtin_FILE(), __builtin_LINE()}) {
    if (!holds) {
        preconditionFailed(condition, where);
    }
}

}  // namespace qv
