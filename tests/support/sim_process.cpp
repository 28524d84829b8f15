// See sim_process.h. The child is started and waited for as spawn.h describes.
#include "support/sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "support/spawn.h"
#include "support/throw_errno.h"

// The constructor creates the pipe, starts the child with the pipe's write end as its stdout, and
// opens the pidfd and the eventfd. It then starts the reader thread and blocks until the first
// line arrives or the child ends. Shutdown runs on each failure path, so a throw leaves no child
// or thread behind.
SimProcess::SimProcess(std::vector<std::string> args, std::chrono::milliseconds start_timeout,
                       std::string program) {
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) ThrowErrno("pipe2");
    out_ = pipe_fds[0];

    try {
        pid_ = Spawn(program, std::move(args), pipe_fds[1]);
    } catch (...) {
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        throw;
    }
    // The parent's copy of the write end must be closed, or read never returns 0 after the child
    // exits. The reader thread would then end only through stop_.
    close(pipe_fds[1]);

    pidfd_ = OpenPidFd(pid_);
    stop_ = eventfd(0, EFD_CLOEXEC);
    if (pidfd_ < 0 || stop_ < 0) {
        // Shutdown calls kill, waitpid and close, which may overwrite errno before ThrowErrno
        // reads it.
        int saved = errno;
        Shutdown();
        errno = saved;
        ThrowErrno("pidfd_open/eventfd");
    }
    reader_ = std::thread(&SimProcess::ReadOutput, this);

    std::unique_lock lock(mutex_);
    // wait_for returns false only when the wait times out with no line and no end. The
    // lines_.empty() test also catches a child that ended without printing anything.
    if (!changed_.wait_for(lock, start_timeout, [&] { return !lines_.empty() || ended_; }) ||
        lines_.empty()) {
        std::string message = program + " printed no terminal path within " +
                              std::to_string(start_timeout.count()) + " ms";
        // The reader thread needs mutex_ to record its end, so joining it in Shutdown while
        // holding the lock would deadlock.
        lock.unlock();
        Shutdown();
        throw std::runtime_error(message);
    }
    // next_ starts at 1, so WaitForLine never matches this path line.
    ptyPath_ = lines_[0];
}

SimProcess::~SimProcess() {
    Shutdown();
}

std::string SimProcess::WaitForLine(const std::string& prefix, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    for (;;) {
        for (; next_ < lines_.size(); ++next_) {
            // next_ moves past every line scanned, matching or not. For example, with lines path,
            // "a 1", "hang 3", WaitForLine("hang") returns "hang 3" and leaves next_ at 3, so a
            // later call never sees "a 1".
            if (lines_[next_].rfind(prefix, 0) == 0) return lines_[next_++];
        }
        if (ended_) {
            throw std::runtime_error("sim ended without a line starting with \"" + prefix +
                                     "\"; lines seen:" + Describe());
        }
        // A wake-up by notify or a spurious one goes back to the scan. It throws only when the
        // deadline passed with no unscanned line and no end.
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout &&
            next_ == lines_.size() && !ended_) {
            throw std::runtime_error("no line starting with \"" + prefix + "\" within " +
                                     std::to_string(timeout.count()) +
                                     " ms; lines seen:" + Describe());
        }
    }
}

std::vector<std::string> SimProcess::Lines() const {
    std::lock_guard lock(mutex_);
    if (lines_.empty()) return {};
    return {lines_.begin() + 1, lines_.end()};
}

void SimProcess::Signal(int signal) {
    // After a reap the pid may belong to another process, so no signal is sent once status_ is
    // set.
    if (pid_ > 0 && !status_) kill(pid_, signal);
}

int SimProcess::WaitForExit(std::chrono::milliseconds timeout) {
    if (!Reap(timeout)) {
        throw std::runtime_error("sim still running after " + std::to_string(timeout.count()) +
                                 " ms");
    }
    return *status_;
}

void SimProcess::ReadOutput() {
    std::string partial;
    char buffer[4096];
    for (;;) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {stop_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // The stop request wins even when output is still pending.
        if (fds[1].revents != 0) break;
        ssize_t n = read(out_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        partial.append(buffer, static_cast<size_t>(n));
        // The lock covers only the split into lines, so a slow read never holds up WaitForLine.
        std::lock_guard lock(mutex_);
        for (size_t end; (end = partial.find('\n')) != std::string::npos;) {
            lines_.push_back(partial.substr(0, end));
            partial.erase(0, end + 1);
        }
        changed_.notify_all();
    }
    std::lock_guard lock(mutex_);
    // Text after the last newline still becomes a line.
    if (!partial.empty()) lines_.push_back(partial);
    ended_ = true;
    changed_.notify_all();
}

bool SimProcess::Reap(std::chrono::milliseconds timeout) {
    if (status_) return true;
    if (pid_ <= 0) return false;
    std::optional<int> status = AwaitExit(pid_, pidfd_, timeout);
    // A result of -1 means the child could not be reaped; status_ stays empty, so Signal and
    // Shutdown still treat the child as running.
    if (!status || *status < 0) return false;
    status_ = status;
    return true;
}

void SimProcess::Shutdown() {
    // SIGTERM gets a 3 s grace, then SIGKILL gets 10 s.
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGTERM);
        if (!Reap(std::chrono::seconds(3))) {
            kill(pid_, SIGKILL);
            Reap(std::chrono::seconds(10));
        }
    }
    if (reader_.joinable()) {
        uint64_t one = 1;
        // The eventfd write wakes the reader's poll.
        if (write(stop_, &one, sizeof one) < 0) {
            // The thread then ends at the end of the child's output instead.
        }
        reader_.join();
    }
    for (int* fd : {&out_, &stop_, &pidfd_}) {
        // Each descriptor is reset to -1, so a second Shutdown closes nothing twice.
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
}

std::string SimProcess::Describe() const {
    std::string text;
    // Index 0, the terminal path, is skipped.
    for (size_t i = 1; i < lines_.size(); ++i)
        text += "\n  " + lines_[i];
    if (lines_.size() <= 1) text += " (none)";
    return text;
}
