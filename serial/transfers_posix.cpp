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
#include <memory>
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

// One transfer, as the steps it goes through. It starts by taking what the kernel has (a write,
// or a read when input is likely waiting) or by waiting for the line; each step names the next,
// and only Take moves bytes:
//
//   AwaitLine  -> Take (the tty is ready) | End (a deadline passed) | Lost
//   SleepPaced -> Take (the rest can be near, or a deadline passed) | Lost
//   Take       -> End (all moved) | SleepPaced (a paced read) | AwaitLine (more to come)
//              |  Take (interrupted) | Lost
//   Lost       -> End with the bytes moved so far, or EPortGone when there were none
//
// Every wait is bounded by the nearer deadline and ends at once at an abort (EAbort) or at the
// device's loss, so no path spins and none outlasts its time-outs.
class Transfer {
  public:
    Transfer(std::shared_ptr<PortState> port, Direction direction, uint8_t* data, uint32_t count)
        : port_(std::move(port)),
          request_(port_),
          direction_(direction),
          reading_(direction == Direction::Read),
          data_(data),
          count_(count),
          deadlines_(StartDeadlines(request_.Timeouts(), direction, count)),
          pace_(port_->byteTime) {}

    uint32_t Run() {
        if (!request_.Valid()) Refuse(direction_);
        // A read sleeps first unless input is likely waiting: an answer to our own write
        // cannot have come yet.
        Step step = Step::AwaitLine;
        if (count_ == 0)
            step = Step::End;
        else if (!reading_ || port_->inputMayWait)
            step = Step::Take;
        while (step != Step::End) {
            switch (step) {
                case Step::AwaitLine:
                    step = AwaitLine();
                    break;
                case Step::SleepPaced:
                    step = SleepPaced();
                    break;
                case Step::Take:
                    step = Take();
                    break;
                case Step::Lost:
                    step = Lost();
                    break;
                case Step::End:
                    break;
            }
        }
        port_->inputMayWait = reading_ && count_ > 0 && done_ == count_;
        return done_;
    }

  private:
    enum class Step { AwaitLine, SleepPaced, Take, Lost, End };

    // Until the tty is ready for the transfer or the nearer deadline passes.
    Step AwaitLine() {
        const short events = reading_ ? POLLIN : POLLOUT;
        switch (Wait(request_, direction_, events, deadlines_.Nearest())) {
            case Readiness::Ready:
                readable_ = true;
                return Step::Take;
            case Readiness::TimedOut:
                return Step::End;
            case Readiness::Gone:
                return Step::Lost;
        }
        return Step::End;
    }

    // The rest of a paced read cannot have come yet: sleep, not watching for input, until
    // shortly before it can be there (or a deadline), then take what came. Bytes stay unread
    // meanwhile; a hung-up line drops them, as it drops any input nobody has read yet.
    Step SleepPaced() {
        TimePoint until = *sleepUntil_;
        if (auto nearest = deadlines_.Nearest()) until = std::min(until, *nearest);
        sleepUntil_.reset();
        if (Wait(request_, direction_, 0, until) == Readiness::Gone) return Step::Lost;
        return Step::Take;
    }

    // Reads or writes what the kernel takes or has now, without waiting.
    Step Take() {
        ssize_t n = reading_ ? read(port_->fd, data_ + done_, count_ - done_)
                             : write(port_->fd, data_ + done_, count_ - done_);
        if (n > 0) {
            done_ += static_cast<uint32_t>(n);
            readable_ = false;
            if (deadlines_.intervalMs != 0) {
                deadlines_.interval = Clock::now() + milliseconds(deadlines_.intervalMs);
            }
            if (done_ == count_) return Step::End;
            if (reading_) sleepUntil_ = pace_.After(done_, count_);
            return sleepUntil_ ? Step::SleepPaced : Step::AwaitLine;
        }
        if (n < 0 && errno == EINTR) return Step::Take;
        if (n < 0 && errno != EAGAIN) {
            if (errno != EIO && errno != ENXIO && errno != ENODEV) Refuse(direction_);
            return Step::Lost;
        }
        // Nothing at all after the tty said it was readable: end of file, the device is gone.
        if (n == 0 && readable_) return Step::Lost;
        return Step::AwaitLine;
    }

    // A device that went away after some of the bytes came (a source that hangs up right after
    // its last words) still hands them over; the next transfer reports the loss.
    Step Lost() {
        if (done_ == 0) Gone(direction_);
        return Step::End;
    }

    std::shared_ptr<PortState> port_;
    AsyncRequest request_;
    const Direction direction_;
    const bool reading_;
    uint8_t* const data_;
    const uint32_t count_;
    Deadlines deadlines_;
    Pace pace_;
    uint32_t done_ = 0;
    bool readable_ = false;  // the last wait said so, and nothing was taken since
    std::optional<TimePoint> sleepUntil_;
};

uint32_t Run(int handle, Direction direction, uint8_t* data, uint32_t count) {
    auto port = FindPort(handle);
    if (!port) Refuse(direction);
    return Transfer(std::move(port), direction, data, count).Run();
}

}  // namespace

uint32_t PortWrite(int handle, const void* data, uint32_t count) {
    // The bytes are only read; the cast serves the shared loop.
    return Run(handle, Direction::Write, static_cast<uint8_t*>(const_cast<void*>(data)), count);
}

uint32_t PortRead(int handle, void* buffer, uint32_t count) {
    return Run(handle, Direction::Read, static_cast<uint8_t*>(buffer), count);
}
