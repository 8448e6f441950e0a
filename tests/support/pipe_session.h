// Another program of the build, kept running with pipes on its standard input and output, for
// tests that talk to it line by line as an editor does: write a line, read its answer, and only
// then write the next. Reads give up after a generous wait, so a program that never answers
// fails its test instead of hanging it.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"

namespace qvtest {

class PipeSession {
  public:
    // How long a read waits for the program before it counts as not answering; long enough for
    // a sanitizer build on a busy machine.
    static constexpr std::chrono::seconds kPatience{60};

    // Starts the program; `arguments[0]` is its path. `options.input` is not used.
    explicit PipeSession(const std::vector<std::string>& arguments,
                         const ProgramOptions& options = {});
    // Closes the program's input and ends it if it does not end by itself.
    ~PipeSession();
    PipeSession(const PipeSession&) = delete;
    PipeSession& operator=(const PipeSession&) = delete;

    // Writes `bytes` as they are, reading the program's output meanwhile so that neither side
    // blocks on a full pipe. False when the program no longer reads.
    bool write(std::string_view bytes);
    // One line of output without its line feed; nothing when the output ended or no complete
    // line came in time (and, after such a wait, nothing more than what was already read).
    std::optional<std::string> readLine();
    // Writes `line` and a line feed, then reads up to and including the first empty line: the
    // answer's lines, each with its line feed. An answer cut short ends where the output stopped.
    std::string ask(std::string_view line);
    // Closes the program's input, reads the rest of its output and waits for it to end: its exit
    // status, or -1 when it did not exit normally in time.
    int finish();

    // Output read but not yet taken by readLine.
    const std::string& pendingOutput() const { return output_; }
    // Everything the program wrote on standard error so far.
    const std::string& errors() const { return errors_; }
    // Whether a read gave up waiting.
    bool timedOut() const { return timedOut_; }

  private:
    // Waits up to the patience left before `deadline` for output and reads what there is;
    // false once both outputs are closed or the wait timed out.
    bool readSome(std::chrono::steady_clock::time_point deadline);
    void closeInput();

    pid_t child_ = -1;
    int inputFd_ = -1;
    int outputFd_ = -1;
    int errorsFd_ = -1;
    std::string output_;
    std::string errors_;
    bool timedOut_ = false;
};

}  // namespace qvtest
