// The blocking transfers: each call is one request that ends by completion, by the port's
// time-outs or by an abort.
//
// The descriptor is non-blocking with VMIN = VTIME = 0, so a read or write takes what the
// kernel has at once; in between, the request sleeps in ppoll on the tty and on its thread's
// wake-up descriptor, until the nearer of its two deadlines. The total deadline is fixed when
// the request starts; the interval deadline starts after the first received byte and moves
// with each one. Many ports may run on one machine, so a request costs few system calls: a
// write is tried at once, a read sleeps first unless input is likely waiting, and a transfer
// that took part of its bytes sleeps before it tries again.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

#include "serial/port_state_posix.h"
#include "serial/transfer_failure.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Deadlines {
    std::optional<Clock::time_point> total;
    std::optional<Clock::time_point> interval;
    uint32_t intervalMs = 0;

    std::optional<Clock::time_point> Nearest() const {
        if (total && interval) return std::min(*total, *interval);
        return total ? total : interval;
    }
};

Deadlines StartDeadlines(const CommTimeouts& t, Direction direction, uint32_t count) {
    Deadlines d;
    const uint64_t constant =
        direction == Direction::Read ? t.ReadTotalTimeoutConstant : t.WriteTotalTimeoutConstant;
    const uint64_t multiplier =
        direction == Direction::Read ? t.ReadTotalTimeoutMultiplier : t.WriteTotalTimeoutMultiplier;
    if (constant != 0 || multiplier != 0) {
        d.total = Clock::now() + milliseconds(constant + multiplier * count);
    }
    if (direction == Direction::Read) d.intervalMs = t.ReadIntervalTimeout;
    return d;
}

enum class Readiness { Ready, TimedOut, Gone };

// Waits until the tty is ready for the transfer, a deadline passes, or the device is gone.
// EAbort when the request's wake-up fires.
Readiness WaitReady(AsyncRequest& request, Direction direction, const Deadlines& deadlines) {
    pollfd fds[2] = {
        {request.Port().fd, static_cast<short>(direction == Direction::Read ? POLLIN : POLLOUT), 0},
        {request.WakeFd(), POLLIN, 0},
    };
    for (;;) {
        timespec limit{};
        timespec* timeout = nullptr;
        if (auto nearest = deadlines.Nearest()) {
            auto left = *nearest - Clock::now();
            if (left <= Clock::duration::zero()) return Readiness::TimedOut;
            auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            limit = {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
            timeout = &limit;
        }
        int ready = ppoll(fds, 2, timeout, nullptr);
        if (ready < 0) {
            if (errno == EINTR) continue;
            Refuse(direction);
        }
        if (fds[1].revents) throw EAbort("Abort Async");
        if (ready == 0) continue;  // the deadline test above ends it
        const short ok = direction == Direction::Read ? POLLIN : POLLOUT;
        if (fds[0].revents & ok) return Readiness::Ready;
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return Readiness::Gone;
    }
}

uint32_t Transfer(int handle, Direction direction, uint8_t* data, uint32_t count) {
    auto port = FindPort(handle);
    if (!port) Refuse(direction);
    AsyncRequest request(port);
    if (!request.Valid()) Refuse(direction);

    const bool reading = direction == Direction::Read;
    Deadlines deadlines = StartDeadlines(request.Timeouts(), direction, count);
    uint32_t done = 0;
    // A device that went away after some of the bytes came (a source that hangs up right after
    // its last words) still hands them over; the next transfer reports the loss.
    auto gone = [&] {
        if (done == 0) Gone(direction);
    };
    // Try the descriptor before sleeping only where it is likely to give: output room nearly
    // always, input only when the port's last read suggests more is waiting (an answer to our
    // own write cannot have come yet).
    bool tryFirst = !reading || port->inputMayWait;
    bool readable = false;  // the last wait said so, and nothing was taken since
    while (done < count) {
        if (!tryFirst) {
            const Readiness readiness = WaitReady(request, direction, deadlines);
            if (readiness == Readiness::Gone) gone();
            if (readiness != Readiness::Ready) break;
            readable = true;
        }
        tryFirst = false;
        ssize_t n = reading ? read(port->fd, data + done, count - done)
                            : write(port->fd, data + done, count - done);
        if (n > 0) {
            done += static_cast<uint32_t>(n);
            readable = false;
            if (deadlines.intervalMs != 0) {
                deadlines.interval = Clock::now() + milliseconds(deadlines.intervalMs);
            }
            continue;
        }
        if (n < 0 && errno == EINTR) {
            tryFirst = true;
            continue;
        }
        if (n < 0 && errno != EAGAIN) {
            if (errno != EIO && errno != ENXIO && errno != ENODEV) Refuse(direction);
            gone();
            break;
        }
        if (n == 0 && readable) {  // end of file on a tty: the device is gone
            gone();
            break;
        }
    }
    port->inputMayWait = reading && count > 0 && done == count;
    return done;
}

}  // namespace

uint32_t PortWrite(int handle, const void* data, uint32_t count) {
    // The bytes are only read; the cast serves the shared loop.
    return Transfer(handle, Direction::Write, static_cast<uint8_t*>(const_cast<void*>(data)),
                    count);
}

uint32_t PortRead(int handle, void* buffer, uint32_t count) {
    return Transfer(handle, Direction::Read, static_cast<uint8_t*>(buffer), count);
}
