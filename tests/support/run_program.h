// Runs another program of the build as a child process and collects what it printed.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qvtest {

struct ProgramResult {
    int exitCode = -1;   // -1 when the program did not exit normally
    std::string output;  // standard output
    std::string errors;  // standard error
};

struct ProgramOptions {
    std::string workingDirectory;                    // empty: the test's own
    std::map<std::string, std::string> environment;  // set (or, with an empty value, unset)
    std::string input;                               // written to standard input, then closed
};

// In a child process after fork: connects standard input, output and error to the given
// descriptors, applies the options' folder and environment (not their input), and runs the
// program. Never returns; exits 126 or 127 when the folder or the program cannot be had.
[[noreturn]] void execProgram(const std::vector<std::string>& arguments,
                              const ProgramOptions& options, int input, int output, int errors);

// `arguments[0]` is the program's path.
ProgramResult runProgram(const std::vector<std::string>& arguments,
                         const ProgramOptions& options = {});

}  // namespace qvtest
