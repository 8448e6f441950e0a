/*
 * Runs one child program on three pipes and talks to it while it runs. The constructor forks and
 * starts it; write feeds its input while draining both outputs; readLine hands out output_ a line
 * at a time, filling it through readSome; ask pairs one write with the lines up to an empty one.
 * timedOut_ is shared by every read and, once set, keeps readLine from waiting again. finish
 * closes the input, drains the outputs and reaps the child, and the destructor kills and reaps one
 * still running.
 */
#include "pipe_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace qvtest {

namespace {

constexpr std::size_t kReadChunk = 4096;
// How often finish looks whether the program has ended.
constexpr auto kExitPoll = std::chrono::milliseconds(10);

// Whole milliseconds left, truncated, and 0 once the deadline has passed so that poll returns at
// once instead of blocking; 2.7 ms left gives 2.
int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void closeFd(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// Reads what a ready descriptor holds into `sink`; closes it at its end.
void drain(const pollfd& polled, int& fd, std::string& sink) {
    // Hang-up and error count as ready so that the read below sees the end and closes the
    // descriptor.
    if (fd < 0 || (polled.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return;
    }
    char buffer[kReadChunk];
    // One read per wake-up; more data is picked up by the next poll. End of file, or an error
    // other than an interruption or an empty pipe, closes the descriptor.
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        sink.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        closeFd(fd);
    }
}

}  // namespace

PipeSession::PipeSession(const std::vector<std::string>& arguments, const ProgramOptions& options) {
    // A program that stops reading must fail the write, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    // On a failed pipe every descriptor and child_ stay -1, so writes fail, readLine gives nothing
    // and finish returns -1.
    if (pipe2(in, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        for (int fd : {in[0], in[1], out[0], out[1]}) {
            close(fd);
        }
        return;
    }
    child_ = fork();
    if (child_ == 0) {
        execProgram(arguments, options, in[0], out[1], err[1]);
    }
    // The parent drops the child's ends; with out[1] or err[1] still open here, end of file would
    // never arrive.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    inputFd_ = in[1];
    outputFd_ = out[0];
    errorsFd_ = err[0];
    // A failed fork leaves child_ negative, so neither finish nor the destructor waits for a
    // process.
    if (child_ < 0) {
        closeInput();
        closeFd(outputFd_);
        closeFd(errorsFd_);
        return;
    }
    // Writes never block, so a program busy answering can always be read from meanwhile.
    fcntl(inputFd_, F_SETFL, fcntl(inputFd_, F_GETFL) | O_NONBLOCK);
}

PipeSession::~PipeSession() {
    closeInput();
    closeFd(outputFd_);
    closeFd(errorsFd_);
    // A child reaped by finish has child_ -1; one still running is killed and then waited for, so
    // no process is left behind.
    if (child_ > 0) {
        int status = 0;
        if (waitpid(child_, &status, WNOHANG) == 0) {
            kill(child_, SIGKILL);
            waitpid(child_, &status, 0);
        }
    }
}

void PipeSession::closeInput() {
    closeFd(inputFd_);
}

bool PipeSession::readSome(std::chrono::steady_clock::time_point deadline) {
    if (outputFd_ < 0 && errorsFd_ < 0) {
        return false;
    }
    pollfd fds[2] = {{outputFd_, POLLIN, 0}, {errorsFd_, POLLIN, 0}};
    // Closed outputs are -1, which poll ignores. An interrupted poll returns true so the caller
    // polls again with the same deadline.
    int ready = poll(fds, 2, millisecondsUntil(deadline));
    if (ready < 0) {
        return errno == EINTR;
    }
    if (ready == 0) {
        timedOut_ = true;
        return false;
    }
    drain(fds[0], outputFd_, output_);
    drain(fds[1], errorsFd_, errors_);
    return true;
}

bool PipeSession::write(std::string_view bytes) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::size_t written = 0;
    while (written < bytes.size()) {
        if (inputFd_ < 0) {
            return false;
        }
        // Output is polled too: a child blocked on a full output pipe would never read its input
        // again.
        pollfd fds[3] = {{inputFd_, POLLOUT, 0}, {outputFd_, POLLIN, 0}, {errorsFd_, POLLIN, 0}};
        int ready = poll(fds, 3, millisecondsUntil(deadline));
        if (ready == 0) {
            timedOut_ = true;
            return false;
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        drain(fds[1], outputFd_, output_);
        drain(fds[2], errorsFd_, errors_);
        // Error or hang-up also lets the write run, so that it fails (SIGPIPE is ignored) and the
        // call returns false.
        if ((fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            ssize_t n = ::write(inputFd_, bytes.data() + written, bytes.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            } else if (errno != EAGAIN && errno != EINTR) {
                return false;
            }
        }
    }
    return true;
}

std::optional<std::string> PipeSession::readLine() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        std::size_t end = output_.find('\n');
        if (end != std::string::npos) {
            std::string line = output_.substr(0, end);
            output_.erase(0, end + 1);
            return line;
        }
        // A program that once failed to answer in time is not waited for again.
        if (outputFd_ < 0 || timedOut_ || !readSome(deadline)) {
            return std::nullopt;
        }
    }
}

std::string PipeSession::ask(std::string_view line) {
    std::string answer;
    if (!write(std::string(line) + "\n")) {
        return answer;
    }
    // Lines "a" and "" give "a\n\n". A failed readLine ends the loop with what was read.
    while (std::optional<std::string> next = readLine()) {
        answer += *next + "\n";
        if (next->empty()) {
            break;
        }
    }
    return answer;
}

int PipeSession::finish() {
    closeInput();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Drains until both outputs close or the deadline passes, so the child cannot block on a full
    // pipe while it exits.
    while (readSome(deadline)) {
    }
    if (child_ <= 0) {
        return -1;
    }
    int status = 0;
    pid_t ended = 0;
    // Shares the draining's deadline, so finish waits at most kPatience in all.
    while ((ended = waitpid(child_, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kExitPoll);
    }
    // ended is 0 while the child still runs and -1 on a wait error; both leave child_ set for the
    // destructor.
    if (ended != child_) {
        timedOut_ = true;
        return -1;  // the destructor ends it
    }
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace qvtest
