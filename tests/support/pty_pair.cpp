/*
 * Opens a pseudo-terminal pair in raw mode, keeps the slave open and makes the master
 * non-blocking. Send, Receive and ReceiveUntilQuiet then loop on write or read and wait with poll.
 * CloseMaster closes the master once and marks it -1, so the destructor may call it again.
 */
#include "support/pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace {

void MakeRaw(int fd) {
    termios t{};
    tcgetattr(fd, &t);
    // Raw mode passes every byte unchanged, with no echo or line editing.
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
}

}  // namespace

PtyPair::PtyPair() {
    char name[256];
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        throw std::runtime_error("openpty failed");
    }
    slavePath_ = name;
    MakeRaw(master_);
    MakeRaw(slave_);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Close-on-exec keeps any program the test starts from holding either end.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
}

PtyPair::~PtyPair() {
    CloseMaster();
    if (slave_ >= 0) close(slave_);
}

void PtyPair::Send(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += n;
        } else {
            pollfd p{master_, POLLOUT, 0};
            // A full buffer makes write fail. The loop waits up to 100 ms for room and retries
            // until every byte is written.
            poll(&p, 1, 100);
        }
    }
}

std::string PtyPair::Receive(size_t count, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + timeout;
    std::string out;
    while (out.size() < count) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) break;
        pollfd p{master_, POLLIN, 0};
        // A timed-out or interrupted poll goes back to the deadline check.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        // Reading at most what is still missing keeps the result at count bytes or fewer.
        ssize_t n = read(master_, buffer, std::min(sizeof buffer, count - out.size()));
        if (n > 0) out.append(buffer, n);
        if (n < 0 && errno != EAGAIN) break;
    }
    return out;
}

std::string PtyPair::ReceiveUntilQuiet(std::chrono::milliseconds quiet) {
    std::string out;
    for (;;) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(quiet.count())) <= 0) return out;
        char buffer[4096];
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) return out;
        out.append(buffer, n);
    }
}

void PtyPair::CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
}
