/*
 * Runs a program to its end: runProgram forks, the child connects its pipes and replaces itself
 * through execProgram, and the parent feeds the input and collects both outputs through exchange,
 * then waits, with no time limit, for the exit status.
 */
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace qvtest {

namespace {

// Both ends close on exec; a failed pipe throws, and the caller closes each end itself.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        read = ends[0];
        write = ends[1];
    }
};

// Feeds the input and drains both outputs together, so a chatty child never blocks on a full pipe.
void exchange(int inFd, const std::string& input, int outFd, int errFd, ProgramResult& result) {
    std::size_t written = 0;
    // Empty input closes standard input at once, so the child reads end of file immediately.
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    while (outFd >= 0 || errFd >= 0) {
        // Ends already closed are -1, and poll ignores negative descriptors, so they drop out of
        // the wait.
        pollfd fds[3] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {inFd, POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0 && errno != EINTR) {
            break;
        }
        char buffer[4096];
        int* ends[2] = {&outFd, &errFd};
        std::string* sinks[2] = {&result.output, &result.errors};
        for (int i = 0; i < 2; ++i) {
            if (*ends[i] >= 0 && (fds[i].revents & (POLLIN | POLLHUP)) != 0) {
                // Zero bytes or an error closes that output; the loop ends once both are closed,
                // whether or not all the input was written.
                ssize_t n = read(*ends[i], buffer, sizeof buffer);
                if (n > 0) {
                    sinks[i]->append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(*ends[i]);
                    *ends[i] = -1;
                }
            }
        }
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            }
            // A failed write stops the feeding and the rest of the input is dropped.
            if (n <= 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    if (inFd >= 0) {
        close(inFd);
    }
}

}  // namespace

void execProgram(const std::vector<std::string>& arguments, const ProgramOptions& options,
                 int input, int output, int errors) {
    // dup2 clears close-on-exec on descriptors 0 to 2, so only they survive execv.
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) {
        // _exit skips the atexit handlers and the stdio buffers copied from the test process.
        _exit(126);
    }
    for (const auto& [name, value] : options.environment) {
        if (value.empty()) {
            unsetenv(name.c_str());
        } else {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

ProgramResult runProgram(const std::vector<std::string>& arguments, const ProgramOptions& options) {
    // A child that exits without reading all its input must not take the test down with it.
    std::signal(SIGPIPE, SIG_IGN);
    Pipe in, out, err;
    pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        execProgram(arguments, options, in.read, out.write, err.write);
    }
    // Closing the child's ends here lets the outputs reach end of file when the child exits.
    close(in.read);
    close(out.write);
    close(err.write);
    ProgramResult result;
    exchange(in.write, options.input, out.read, err.read, result);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace qvtest
