// Opening, configuring, closing and waiting on a port, with POSIX termios, flock and ioctl.
#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "serial/exceptions.h"
#include "serial/port_holders.h"
#include "serial/port_state_posix.h"
#include "text/translate.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

PortRegistry<PortState> registry;

std::string Reason(const std::string& name, const std::string& what) {
    return Fill(Tr("Port", "Cannot open port \"%1\": %2"), {name, what});
}

// The name of the group the device node belongs to (dialout on Debian, uucp on Arch), or empty
// when it has none but root's or none known.
std::string NodeGroup(const std::string& name) {
    struct stat node;
    if (stat(name.c_str(), &node) != 0 || node.st_gid == 0) return {};
    group entry;
    group* found = nullptr;
    char buffer[4096];
    if (getgrgid_r(node.st_gid, &entry, buffer, sizeof buffer, &found) != 0 || !found) return {};
    return found->gr_name;
}

std::string SystemReason(const std::string& name, int error) {
    std::string text = Reason(name, std::strerror(error));
    if (error == EACCES || error == EPERM) {
        if (const std::string group = NodeGroup(name); !group.empty()) {
            text = Fill(Tr("Port",
                           "%1 (your user needs to be in the %2 group: sudo usermod -aG %2 "
                           "$USER, then log in again)"),
                        {text, group});
        }
    }
    return text;
}

// A Unix98 pseudo-terminal's slave (/dev/pts/N).
bool IsPseudoTerminal(const struct stat& node) {
    return S_ISCHR(node.st_mode) && major(node.st_rdev) >= 136 && major(node.st_rdev) <= 143;
}

// Who else has the device open, as /proc shows it, or empty. Root is not stopped by another
// program's exclusive-open flag, and many programs take no lock file, so without this a second
// program would raise the lines of a port in use and write into it. A pseudo-terminal is
// exempt: the program that made the pair (the virtual receiver's --link, socat, a test) keeps
// its slave open so that its end stays up, and that holder is no user of the line.
std::string OtherHolders(const std::string& name) {
    struct stat node;
    if (stat(name.c_str(), &node) != 0 || IsPseudoTerminal(node)) return {};
    std::string text;
    for (const PortHolder& holder : PortHolders(name))
        text += (text.empty() ? "" : "; ") + HolderText(holder);
    return text;
}

// A device without modem lines (a pseudo-terminal) answers these with ENOTTY or EINVAL.
bool NoModemLines(int error) {
    return error == ENOTTY || error == EINVAL;
}

bool Configure(int fd) {
    termios settings;
    if (tcgetattr(fd, &settings) != 0) return false;
    cfmakeraw(&settings);
    settings.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | IGNPAR | IGNBRK | BRKINT);
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
    settings.c_cflag |= CS8 | CREAD | CLOCAL;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (cfsetispeed(&settings, B115200) != 0 || cfsetospeed(&settings, B115200) != 0) {
        return false;
    }
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

// DTR on, RTS off.
bool SetModemLines(int fd) {
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    if (ioctl(fd, TIOCMBIS, &dtr) != 0 && !NoModemLines(errno)) return false;
    if (ioctl(fd, TIOCMBIC, &rts) != 0 && !NoModemLines(errno)) return false;
    return true;
}

// USB adapters hold received bytes back for a latency timer (16 ms on the common chips) before
// passing them on, and every block's one-byte answer would wait for it. The driver's low-latency
// setting turns that off; a device without the setting (a pseudo-terminal) is left as it is.
void RequestLowLatency(PortState& port) {
    serial_struct info{};
    if (ioctl(port.fd, TIOCGSERIAL, &info) != 0 || (info.flags & ASYNC_LOW_LATENCY)) return;
    info.flags |= ASYNC_LOW_LATENCY;
    port.lowLatencySet = ioctl(port.fd, TIOCSSERIAL, &info) == 0;
}

void RestoreLatency(PortState& port) {
    serial_struct info{};
    if (!port.lowLatencySet || ioctl(port.fd, TIOCGSERIAL, &info) != 0) return;
    info.flags &= ~ASYNC_LOW_LATENCY;
    ioctl(port.fd, TIOCSSERIAL, &info);
}

// The thread's wake-up descriptor, made by its first request and closed when the thread ends.
// A thread waits on one request at a time, so its requests can share it.
int ThreadWakeFd() {
    struct WakeFd {
        int fd = -1;
        ~WakeFd() {
            if (fd >= 0) close(fd);
        }
    };
    thread_local WakeFd wake;
    if (wake.fd < 0) wake.fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return wake.fd;
}

}  // namespace

// Runs when the last request using the port has ended. The lock file goes before the
// descriptor: once the device is closed its name may be another's at once (a pseudo-terminal's
// number is given out again), and a lock of ours still there would refuse that one.
PortState::~PortState() {
    RestoreLatency(*this);
    lock.Release();
    ioctl(fd, TIOCNXCL);
    flock(fd, LOCK_UN);
    close(fd);
}

std::shared_ptr<PortState> FindPort(int handle) {
    return registry.Find(handle);
}

size_t PendingRequests(int handle) {
    auto port = FindPort(handle);
    if (!port) return 0;
    std::lock_guard lock(port->mutex);
    return port->pending.size();
}

AsyncRequest::AsyncRequest(std::shared_ptr<PortState> port)
    : port_(std::move(port)), wakeFd_(ThreadWakeFd()) {
    if (wakeFd_ < 0) return;
    std::lock_guard lock(port_->mutex);
    timeouts_ = port_->timeouts;
    port_->pending.push_back(this);
}

AsyncRequest::~AsyncRequest() {
    if (wakeFd_ < 0) return;
    std::lock_guard lock(port_->mutex);
    std::erase(port_->pending, this);
    if (woken_) {
        // The signal was this request's: the thread's next request must not see it.
        uint64_t count;
        [[maybe_unused]] ssize_t n = read(wakeFd_, &count, sizeof count);
    }
}

void AsyncRequest::Wake() {
    woken_ = true;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(wakeFd_, &one, sizeof one);
}

bool OpenPort(int& handle, const std::string& name, CommTimeouts& timeouts, LineSettings& settings,
              std::string* why) {
    auto fail = [&handle, why](std::string text) {
        if (handle != InvalidHandle) ClosePort(handle);
        handle = InvalidHandle;
        if (why) *why = std::move(text);
        return false;
    };
    handle = InvalidHandle;
    if (name.empty()) return fail(Reason(name, Tr("Port", "no port name given")));
    // Before the open: a held port learns nothing of us, not even raised lines.
    PortLock lock;
    std::string held;
    if (!lock.Take(name, held)) return fail(Reason(name, held));
    if (const std::string holders = OtherHolders(name); !holders.empty())
        return fail(Reason(name, Fill(Tr("Port", "in use by %1"), {holders})));
    int fd = open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return fail(error == EBUSY ? Reason(name, Tr("Port", "in use by another program"))
                                   : SystemReason(name, error));
    }
    // Another program, or this one, holding the port is a failed open, as if the device
    // had refused us: nothing of ours stays open.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        close(fd);
        return fail(error == EWOULDBLOCK ? Reason(name, Tr("Port", "in use by another program"))
                                         : SystemReason(name, error));
    }
    if (ioctl(fd, TIOCEXCL) != 0 && !NoModemLines(errno)) {
        int error = errno;
        close(fd);
        return fail(SystemReason(name, error));
    }

    auto port = std::make_shared<PortState>(fd, std::move(lock));
    registry.Add(fd, port);
    handle = fd;

    if (!isatty(fd)) return fail(Reason(name, Tr("Port", "not a serial port")));
    if (!Configure(fd)) {
        const int error = errno;
        return fail(
            Reason(name, Fill(Tr("Port", "line settings refused: %1"), {std::strerror(error)})));
    }
    if (!SetModemLines(fd)) {
        const int error = errno;
        return fail(
            Reason(name, Fill(Tr("Port", "modem lines refused: %1"), {std::strerror(error)})));
    }
    settings = {115200, 8, false, 1, false, true, false};
    port->byteTime = std::chrono::nanoseconds(10 * 1'000'000'000LL / settings.BaudRate);
    RequestLowLatency(*port);
    timeouts = NormalTimeoutValues;
    SetCommTimeouts(fd, timeouts);
    tcflush(fd, TCIOFLUSH);  // what arrived before we were listening is not for us
    return true;
}

bool ClosePort(int handle) {
    auto port = registry.Remove(handle);
    if (!port) return false;
    std::lock_guard lock(port->mutex);
    for (AsyncRequest* request : port->pending)
        request->Wake();
    return true;
}

bool GetCommTimeouts(int handle, CommTimeouts& timeouts) {
    auto port = FindPort(handle);
    if (!port) return false;
    std::lock_guard lock(port->mutex);
    timeouts = port->timeouts;
    return true;
}

bool SetCommTimeouts(int handle, const CommTimeouts& timeouts) {
    auto port = FindPort(handle);
    if (!port) return false;
    std::lock_guard lock(port->mutex);
    port->timeouts = timeouts;
    return true;
}

bool PurgePort(int handle) {
    auto port = FindPort(handle);
    if (!port) return false;
    port->inputMayWait = false;
    return tcflush(port->fd, TCIOFLUSH) == 0;
}

bool TransmitCommChar(int handle, char byte) {
    try {
        return PortWrite(handle, &byte, 1) == 1;
    } catch (const Exception&) {
        return false;
    }
}

void AbortPortIo(int handle) {
    auto port = FindPort(handle);
    if (!port) throw EAbort("Abort com operation");
    std::lock_guard lock(port->mutex);
    for (AsyncRequest* request : port->pending)
        request->Wake();
}

bool WaitLineEvent(int handle, uint32_t mask, uint32_t timeoutMs, const WaitIdle& idle) {
    auto port = FindPort(handle);
    if (!port) return false;
    const int fd = port->fd;
    const bool watchInput = mask & (LineEventRxChar | LineEventRxFlag);
    const auto deadline = Clock::now() + milliseconds(timeoutMs);

    // Only what arrives after the wait began counts, so compare against what already waits.
    int waiting = 0;
    if (watchInput && ioctl(fd, FIONREAD, &waiting) != 0) return false;
    int lines = 0;
    const bool watchCarrier = (mask & LineEventRlsd) && ioctl(fd, TIOCMGET, &lines) == 0;
    const int carrier = lines & TIOCM_CD;

    for (;;) {
        if (watchInput) {
            int now = 0;
            if (ioctl(fd, FIONREAD, &now) != 0) return false;
            if (now > waiting) return true;
            waiting = now;  // someone read the queue meanwhile
        }
        if (watchCarrier && ioctl(fd, TIOCMGET, &lines) == 0 && (lines & TIOCM_CD) != carrier) {
            return true;
        }
        auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        // Sample every 25 ms when something must be looked at; else sleep until input comes.
        bool sample = idle || watchCarrier || waiting > 0 || !watchInput;
        int slice = static_cast<int>(sample ? std::min<long>(left.count(), 25) : left.count());
        pollfd pfd{fd, static_cast<short>(watchInput && waiting == 0 ? POLLIN : 0), 0};
        int ready = poll(&pfd, 1, slice);
        if (ready < 0 && errno != EINTR) return false;
        if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) return false;  // the device is gone
        if (idle && !idle()) return false;
    }
}
