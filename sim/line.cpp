// See line.h. Errors while setting up the line throw std::system_error (the caller reports them
// and exits 2); errors while running end the run with Stop{"line-lost"} rather than retrying,
// so that a broken descriptor never turns a wait into a busy loop.
#include "sim/line.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "sim/events.h"

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

timespec ToTimespec(std::chrono::nanoseconds d) {
    if (d.count() < 0) d = {};
    return {static_cast<time_t>(d.count() / 1'000'000'000),
            static_cast<long>(d.count() % 1'000'000'000)};
}

}  // namespace

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) close(fd_);
}

UniqueFd& UniqueFd::operator=(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
    return *this;
}

Line::Line(unsigned pace_baud, const std::string& log_path, int stop_fd, TimePoint time_limit)
    : stop_fd_(stop_fd), time_limit_(time_limit), paced_(pace_baud != 0) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_.get() < 0) ThrowErrno("posix_openpt");
    if (grantpt(master_.get()) != 0 || unlockpt(master_.get()) != 0) {
        ThrowErrno("grantpt/unlockpt");
    }
    char name[128];
    if (ptsname_r(master_.get(), name, sizeof name) != 0) ThrowErrno("ptsname_r");
    slave_path_ = name;
    if (fcntl(master_.get(), F_SETFL, fcntl(master_.get(), F_GETFL) | O_NONBLOCK) != 0) {
        ThrowErrno("fcntl O_NONBLOCK");
    }

    slave_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_.get() < 0) ThrowErrno("open " + slave_path_);
    termios tio{};
    if (tcgetattr(slave_.get(), &tio) != 0) ThrowErrno("tcgetattr");
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    if (tcsetattr(slave_.get(), TCSANOW, &tio) != 0) ThrowErrno("tcsetattr");

    // Without the watch the sim still works; only a reopen after TIOCEXCL needs privileges.
    watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_.get() >= 0 &&
        inotify_add_watch(watch_.get(), name, IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        watch_ = -1;
    }

    if (!log_path.empty()) {
        log_ = open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (log_.get() < 0) ThrowErrno("open " + log_path);
    }

    if (paced_) {
        // 10 bits a byte; rounded up so that the line is never faster than asked.
        byte_time_ = std::chrono::nanoseconds((10'000'000'000ull + pace_baud - 1) / pace_baud);
        batch_ = std::max<size_t>(1, std::chrono::milliseconds(1) / byte_time_);
        // Wake-ups on time to the microsecond: a throughput benchmark counts on it.
        prctl(PR_SET_TIMERSLACK, 1000ul, 0, 0, 0);
    }
}

void Line::Send(std::string_view bytes, std::string event) {
    out_.push_back({std::string(bytes), 0, Clock::now(), std::move(event)});
    WriteOutput(Clock::now());
}

size_t Line::Read(uint8_t* buffer, size_t max, TimePoint deadline) {
    if (max == 0) return 0;
    for (;;) {
        TimePoint now = Clock::now();
        if (!in_.empty()) {
            // Without pacing every queued byte has arrived already.
            TimePoint target = arrival_[std::min(max, in_.size()) - 1];
            if (target <= now) return Take(buffer, std::min(max, in_.size()));
            if (deadline <= now) return Take(buffer, CountArrived(now, max));
            TimePoint wake = std::min(target, deadline);
            if (paced_ && wake - now > std::chrono::milliseconds(2)) {
                // Waking from a long sleep can take a few hundred microseconds (a virtual CPU
                // that its host has parked); a short second sleep then lands on time.
                wake -= std::chrono::microseconds(300);
            }
            Pump(wake);
        } else {
            if (deadline <= now) return 0;
            Pump(deadline);
        }
    }
}

std::optional<uint8_t> Line::ReadByte(TimePoint deadline) {
    uint8_t byte;
    if (Read(&byte, 1, deadline) == 0) return std::nullopt;
    return byte;
}

uint8_t Line::ReadByte() {
    uint8_t byte = 0;
    while (Read(&byte, 1, TimePoint::max()) == 0) {
    }
    return byte;
}

void Line::DiscardInput() {
    in_.clear();
    arrival_.clear();
}

void Line::WaitUntil(TimePoint until) {
    while (Clock::now() < until)
        Pump(until);
}

void Line::Drain(TimePoint deadline) {
    while (!out_.empty() && Clock::now() < deadline)
        Pump(deadline);
}

void Line::WaitUntilTaken(TimePoint deadline) {
    Drain(deadline);
    // A poll on our own slave descriptor first moves bytes still on their way into the slave's
    // queue, so "not readable" means that the program has read everything. The kernel offers no
    // wake-up for that moment: look again every 10 ms.
    for (;;) {
        pollfd unread = {slave_.get(), POLLIN, 0};
        if (poll(&unread, 1, 0) != 1) break;
        TimePoint now = Clock::now();
        if (now >= deadline) break;
        Pump(std::min(deadline, now + std::chrono::milliseconds(10)));
    }
}

// One wait: writes what is due, then sleeps until input, room for output, a stop, the time
// limit, the next paced output, or the caller's wake-up time, whichever comes first.
void Line::Pump(TimePoint wake) {
    TimePoint now = Clock::now();
    if (now >= time_limit_) throw Stop{"time-limit"};
    WriteOutput(now);

    TimePoint until = std::min({wake, next_output_, time_limit_});
    pollfd fds[3] = {
        {master_.get(), static_cast<short>(POLLIN | (output_blocked_ ? POLLOUT : 0)), 0},
        {stop_fd_, POLLIN, 0},
        {watch_.get(), POLLIN, 0}};
    timespec timeout{};
    timespec* timeout_ptr = nullptr;
    if (until != TimePoint::max()) {
        timeout = ToTimespec(until - now);
        timeout_ptr = &timeout;
    }
    int ready = ppoll(fds, watch_.get() >= 0 ? 3 : 2, timeout_ptr, nullptr);
    if (ready < 0) {
        if (errno == EINTR) return;
        throw Stop{"line-lost"};
    }
    if (fds[1].revents != 0) throw Stop{"interrupted"};
    if (watch_.get() >= 0 && fds[2].revents != 0) WatchOpens();
    now = Clock::now();
    if (fds[0].revents & POLLOUT) output_blocked_ = false;
    if (fds[0].revents & POLLIN) {
        ReadInput(now);
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
        throw Stop{"line-lost"};
    }
    if (now >= time_limit_) throw Stop{"time-limit"};
}

void Line::ReadInput(TimePoint now) {
    uint8_t buffer[4096];
    ssize_t n = read(master_.get(), buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) throw Stop{"line-lost"};
    if (log_.get() >= 0) {
        ssize_t done = 0;
        while (done < n) {
            ssize_t w = write(log_.get(), buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;  // a full disk loses log bytes, not the run
            done += w;
        }
    }
    for (ssize_t i = 0; i < n; ++i) {
        last_arrival_ = paced_ ? std::max(last_arrival_, now) + byte_time_ : now;
        in_.push_back(buffer[i]);
        arrival_.push_back(last_arrival_);
    }
}

void Line::WatchOpens() {
    alignas(inotify_event) char buffer[4096];
    ssize_t n = read(watch_.get(), buffer, sizeof buffer);
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & IN_OPEN) Event("port-opened");
        if (event->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) {
            // The program's exclusive claim ends with its descriptor, not with the terminal.
            ioctl(slave_.get(), TIOCNXCL);
            Event("port-closed");
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
}

void Line::WriteOutput(TimePoint now) {
    next_output_ = TimePoint::max();
    while (!out_.empty() && !output_blocked_) {
        Chunk& chunk = out_.front();
        size_t left = chunk.bytes.size() - chunk.written;
        size_t count = left;
        TimePoint start{};
        if (paced_ && left > 0) {
            // The j-th byte left may start at start + j byte times.
            start = std::max(line_free_, chunk.queued);
            size_t due = now < start ? 0 : static_cast<size_t>((now - start) / byte_time_) + 1;
            count = std::min(left, due);
            if (count < left) {
                // Wake when a batch more is due, or exactly when the chunk's last byte is.
                size_t next = std::min(left - 1, count + batch_ - 1);
                next_output_ = start + static_cast<long>(next) * byte_time_;
            }
        }
        if (count > 0) {
            ssize_t n = write(master_.get(), chunk.bytes.data() + chunk.written, count);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno != EAGAIN) throw Stop{"line-lost"};
                n = 0;
            }
            chunk.written += static_cast<size_t>(n);
            if (paced_) line_free_ = start + static_cast<long>(n) * byte_time_;
            if (static_cast<size_t>(n) < count) {
                // The program is not reading: wait for room, then go on at the line's rate.
                output_blocked_ = true;
                next_output_ = TimePoint::max();
                if (paced_) line_free_ = now;
                break;
            }
        }
        if (chunk.written < chunk.bytes.size()) break;
        if (!chunk.event.empty()) Event(chunk.event);
        out_.pop_front();
    }
}

size_t Line::CountArrived(TimePoint now, size_t max) const {
    auto end = arrival_.begin() + static_cast<long>(std::min(max, arrival_.size()));
    return static_cast<size_t>(std::upper_bound(arrival_.begin(), end, now) - arrival_.begin());
}

size_t Line::Take(uint8_t* buffer, size_t count) {
    if (count == 0) return 0;
    std::copy_n(in_.begin(), count, buffer);
    last_taken_ = arrival_[count - 1];
    in_.erase(in_.begin(), in_.begin() + static_cast<long>(count));
    arrival_.erase(arrival_.begin(), arrival_.begin() + static_cast<long>(count));
    return count;
}
