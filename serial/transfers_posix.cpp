// The blocking transfers: each call is one request that ends by completion, by the port's
// time-outs or by an abort.
//
// The descriptor is non-blocking with VMIN = VTIME = 0, so a read or write takes what the
// kernel has at once; in between, the request sleeps in ppoll on the tty and on its thread's
// wake-up descriptor, until the nearer of its two deadlines. The total deadline is fixed when
// the request starts; the interval deadline starts after the first received byte and moves
// with each one.
//
// Many ports may run on one machine, so a request costs few system calls and few wake-ups: a
// write is tried at once; a read sleeps first unless input is likely waiting (an answer to our
// own write cannot have come yet); and a long read that the line feeds piece by piece (a USB
// adapter hands over a few dozen bytes each millisecond) does not wake for every piece: once
// two pieces show that the bytes come at the line's pace, the rest cannot come sooner, so the
// request sleeps until shortly before it can be there and takes the last pieces as they come.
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
using TimePoint = Clock::time_point;

// How long before the rest of a paced read can be there its request wakes to watch the line:
// long enough for the pieces that a USB adapter or the scheduler holds back a little.
constexpr milliseconds PaceMargin{2};

struct Deadlines {
    std::optional<TimePoint> total;
    std::optional<TimePoint> interval;
    uint32_t intervalMs = 0;

    std::optional<TimePoint> Nearest() const {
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

// When the pieces of a read show that its bytes come at the line's pace, how long the request
// may sleep before the rest can be there.
class Pace {
  public:
    explicit Pace(std::chrono::nanoseconds byteTime) : byteTime_(byteTime) {}

    // After each piece: done of count bytes are in. The time to sleep until, if any.
    std::optional<TimePoint> After(uint32_t done, uint32_t count) {
        const TimePoint now = Clock::now();
        if (firstDone_ == 0) {
            first_ = now;
            firstDone_ = done;
            return std::nullopt;
        }
        // Bytes that came much faster than the line carries them (a pseudo-terminal, a driver
        // that held them back) say nothing about when the rest comes.
        if (now - first_ < byteTime_ * (done - firstDone_) / 2) return std::nullopt;
        const auto rest = byteTime_ * (count - done);
        if (rest <= 2 * PaceMargin) return std::nullopt;
        return now + rest - PaceMargin;
    }

  private:
    std::chrono::nanoseconds byteTime_;
    TimePoint first_;         // when the first piece was taken
    uint32_t firstDone_ = 0;  // the bytes in by then; 0 before it
};

enum class Readiness { Ready, TimedOut, Gone };

// Waits until the tty reports one of events, until passes, or the device is gone. With no
// events it only sleeps, watching for the device's loss. EAbort when the request's wake-up
// fires.
Readiness Wait(AsyncRequest& request, Direction direction, short events,
               std::optional<TimePoint> until) {
    pollfd fds[2] = {{request.Port().fd, events, 0}, {request.WakeFd(), POLLIN, 0}};
    for (;;) {
        timespec limit{};
        timespec* timeout = nullptr;
        if (until) {
            auto left = *until - Clock::now();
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
        if (ready == 0) continue;  // the time test above ends it
        if (fds[0].revents & events) return Readiness::Ready;
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return Readiness::Gone;
    }
}

uint32_t Transfer(int handle, Direction direction, uint8_t* data, uint32_t count) {
    auto port = FindPort(handle);
    if (!port) Refuse(direction);
    AsyncRequest request(port);
    if (!request.Valid()) Refuse(direction);

    const bool reading = direction == Direction::Read;
    const short events = reading ? POLLIN : POLLOUT;
    Deadlines deadlines = StartDeadlines(request.Timeouts(), direction, count);
    Pace pace(port->byteTime);
    uint32_t done = 0;
    // A device that went away after some of the bytes came (a source that hangs up right after
    // its last words) still hands them over; the next transfer reports the loss.
    auto gone = [&] {
        if (done == 0) Gone(direction);
    };
    bool tryFirst = !reading || port->inputMayWait;
    bool readable = false;  // the last wait said so, and nothing was taken since
    std::optional<TimePoint> sleepUntil;
    while (done < count) {
        if (sleepUntil) {
            auto until = *sleepUntil;
            if (auto nearest = deadlines.Nearest()) until = std::min(until, *nearest);
            if (Wait(request, direction, 0, until) == Readiness::Gone) {
                gone();
                break;
            }
            sleepUntil.reset();
            tryFirst = true;
        }
        if (!tryFirst) {
            const Readiness readiness = Wait(request, direction, events, deadlines.Nearest());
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
            if (reading && done < count) sleepUntil = pace.After(done, count);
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
