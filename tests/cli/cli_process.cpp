// See cli_process.h. The child is started and waited for as support/spawn.h describes.
#include "cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <utility>

#include "support/spawn.h"
#include "support/throw_errno.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// A trailing newline adds no empty last line, but text after the last newline does: "a\nb\n" gives
// {"a","b"}, "a\n\nb" gives {"a","","b"}.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> CliResult::Lines() const {
    return SplitLines(out);
}

bool CliResult::HasLine(const std::string& line) const {
    for (const auto& l : Lines()) {
        if (l == line) return true;
    }
    return false;
}

// command_ is the program and its arguments joined by spaces, used only in error messages.
CliProcess::CliProcess(std::vector<std::string> args, std::string program) {
    command_ = program;
    for (const auto& a : args)
        command_ += " " + a;

    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) ThrowErrno("pipe2");
    // errno is saved across the two close calls so that ThrowErrno reports the second pipe2's
    // error.
    if (pipe2(err, O_CLOEXEC) != 0) {
        int saved = errno;
        close(out[0]);
        close(out[1]);
        errno = saved;
        ThrowErrno("pipe2");
    }
    out_ = out[0];
    err_ = err[0];

    // started_ is taken before Spawn, so the duration in the result includes starting the child.
    started_ = Clock::now();
    try {
        pid_ = Spawn(program, std::move(args), out[1], err[1]);
    } catch (...) {
        for (int fd : {out[0], out[1], err[0], err[1]})
            close(fd);
        throw;
    }
    // The parent's write ends are closed so that the reader sees end of file once the child's
    // copies close.
    close(out[1]);
    close(err[1]);
    pidfd_ = OpenPidFd(pid_);
    // Without a pidfd the child is killed and AwaitExit is called on it before the constructor
    // throws.
    if (pidfd_ < 0) {
        int saved = errno;
        kill(pid_, SIGKILL);
        AwaitExit(pid_, -1, std::chrono::milliseconds(-1));
        close(out_);
        close(err_);
        errno = saved;
        ThrowErrno("pidfd_open");
    }
    // The reader starts last, when out_ and err_ are both set.
    reader_ = std::thread(&CliProcess::ReadOutput, this);
}

// The child is killed before join because the reader ends only when the pipes close.
CliProcess::~CliProcess() {
    if (!reaped_) {
        kill(pid_, SIGKILL);
        Reap(-1);
    }
    if (reader_.joinable()) reader_.join();
    for (int fd : {out_, err_, pidfd_})
        close(fd);
}

void CliProcess::Signal(int signal) {
    if (!reaped_) kill(pid_, signal);
}

// A match must be a whole line, at the start or after a newline: "prompt" does not match
// "prompt2\n" or a line still missing its newline.
void CliProcess::WaitForLine(const std::string& line, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    auto found = [&] {
        return outText_.starts_with(line + "\n") ||
               outText_.find("\n" + line + "\n") != std::string::npos;
    };
    // The wait also ends when the output closes; found() is checked again so that an ended program
    // without the line still throws.
    if (!changed_.wait_for(lock, timeout, [&] { return found() || closed_; }) || !found()) {
        throw std::runtime_error("no line \"" + line + "\" from " + command_ + " within " +
                                 std::to_string(timeout.count()) + " ms" +
                                 (closed_ ? " (it ended)" : "") + Describe());
    }
}

CliResult CliProcess::Wait(std::chrono::milliseconds timeout) {
    // On timeout the child is killed and reaped, and the reader joined before its texts are read
    // under the lock.
    if (!Reap(static_cast<int>(timeout.count()))) {
        kill(pid_, SIGKILL);
        Reap(-1);
        reader_.join();
        std::lock_guard lock(mutex_);
        throw std::runtime_error(command_ + " still running after " +
                                 std::to_string(timeout.count()) + " ms, killed" + Describe());
    }
    // The pipes end with the program, so the reader has all of its output soon after.
    if (reader_.joinable()) reader_.join();
    std::lock_guard lock(mutex_);
    return {status_, outText_, errText_,
            std::chrono::duration_cast<std::chrono::milliseconds>(ended_ - started_)};
}

void CliProcess::ReadOutput() {
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    std::string* texts[2] = {&outText_, &errText_};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        // An infinite timeout blocks until either pipe has data or hangs up.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].revents == 0) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            // A read of zero after hang-up, or an error, marks that pipe closed.
            if (n <= 0) {
                fds[i].fd = -1;  // poll skips it from now on
                --open;
                continue;
            }
            std::lock_guard lock(mutex_);
            texts[i]->append(buffer, static_cast<size_t>(n));
            changed_.notify_all();
        }
    }
    // closed_ wakes any WaitForLine waiting for a line that will not come.
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

// Wait passes its timeout here and the destructor passes -1; once reaped, later calls return true
// at once.
bool CliProcess::Reap(int timeout_ms) {
    if (reaped_) return true;
    std::optional<int> status = AwaitExit(pid_, pidfd_, std::chrono::milliseconds(timeout_ms));
    if (!status) return false;
    ended_ = Clock::now();
    reaped_ = true;
    status_ = *status;  // -1 when it could not be reaped: fails any test of it
    return true;
}

std::string CliProcess::Describe() const {
    return "\n--- stdout:\n" + outText_ + "--- stderr:\n" + errText_ + "---";
}

// The temporary CliProcess is destroyed after Wait has reaped it and joined the reader.
CliResult RunCli(std::vector<std::string> args, std::chrono::milliseconds timeout) {
    return CliProcess(std::move(args)).Wait(timeout);
}
