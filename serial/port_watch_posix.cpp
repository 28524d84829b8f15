// The port watch on Linux: the kernel's device events for the tty subsystem, through libudev.
//
// Where a udev daemon runs (it leaves /run/udev/control), its events are the ones to follow: it
// sends each after its rules have given the node its group and made the by-id links, so the list
// read then is complete. Without one (a small guest, a rescue system) the kernel's own uevents
// are the only ones, and devtmpfs has made the node before the kernel sends them. The thread
// sleeps in poll on the monitor's socket and an eventfd that ends it; a burst of events (an
// adapter brings several) is drained before the caller hears of it once. Events the socket lost
// (it overflows under a storm of them) are heard of as well: the caller reads the list anyway.
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "serial/port_watch.h"
#include "text/translate.h"

namespace {

// After an event, how long to wait for the rest of its burst before saying so.
constexpr int BurstMs = 50;

bool UdevDaemonRuns() {
    return access("/run/udev/control", F_OK) == 0;
}

}  // namespace

struct PortWatch::Impl {
    std::function<void()> changed;
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    int wake = -1;
    std::thread thread;
    std::string why;

    bool Open() {
        context = udev_new();
        if (!context) return Fail(Tr("Ports", "libudev cannot start"));
        monitor = udev_monitor_new_from_netlink(context, UdevDaemonRuns() ? "udev" : "kernel");
        if (!monitor) return Fail(Tr("Ports", "the system gives no device events here"));
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr);
        if (udev_monitor_enable_receiving(monitor) < 0)
            return Fail(Tr("Ports", "the system gives no device events here"));
        wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake < 0) return Fail(std::strerror(errno));
        return true;
    }

    bool Fail(const std::string& reason) {
        why = Fill(Tr("Ports", "the port list is not followed: %1"), {reason});
        return false;
    }

    // What a look at the monitor's socket found.
    enum class Heard { Nothing, Events, Lost };

    // Takes every event that waits. Lost: the socket failed, most often because the kernel
    // dropped events that did not fit into it (ENOBUFS): which ones is not known, so the list
    // must be read again all the same.
    Heard Drain() {
        Heard heard = Heard::Nothing;
        for (;;) {
            errno = 0;
            udev_device* device = udev_monitor_receive_device(monitor);
            if (device) {
                udev_device_unref(device);
                heard = Heard::Events;
            } else {
                // libudev gives no device for a message it filtered out, with EAGAIN once the
                // socket is empty.
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == 0) return heard;
                if (errno != EINTR) return Heard::Lost;
            }
        }
    }

    // Sleeps until the socket has something, or for at most ms; false when the watch is to end
    // (or poll fails, which ends it too).
    bool Await(pollfd (&waits)[2], int ms) {
        int ready;
        while ((ready = poll(waits, 2, ms)) < 0 && errno == EINTR) {
        }
        return ready >= 0 && !waits[1].revents;
    }

    void Run() {
        pollfd waits[2] = {{udev_monitor_get_fd(monitor), POLLIN, 0}, {wake, POLLIN, 0}};
        for (;;) {
            if (!Await(waits, -1)) return;
            Heard heard = Drain();
            if (heard == Heard::Nothing) continue;
            // The rest of the burst: the wait ends as soon as it is quiet (or the watch ends).
            // After a loss it is not drained at once: a socket that keeps failing is looked at
            // once a burst, never in a busy loop.
            while (heard == Heard::Events) {
                if (!Await(waits, BurstMs)) return;
                if (!waits[0].revents) break;
                heard = Drain() == Heard::Lost ? Heard::Lost : Heard::Events;
            }
            if (heard == Heard::Lost) {
                pollfd end = waits[1];
                if (poll(&end, 1, BurstMs) > 0) return;
            }
            changed();
        }
    }

    ~Impl() {
        if (thread.joinable()) {
            const uint64_t one = 1;
            (void)!write(wake, &one, sizeof one);
            thread.join();
        }
        if (wake >= 0) close(wake);
        if (monitor) udev_monitor_unref(monitor);
        if (context) udev_unref(context);
    }
};

PortWatch::PortWatch(std::function<void()> changed) : impl_(std::make_unique<Impl>()) {
    impl_->changed = std::move(changed);
    if (impl_->Open()) impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

PortWatch::~PortWatch() = default;

bool PortWatch::Watching() const {
    return impl_->thread.joinable();
}

std::string PortWatch::Why() const {
    return impl_->why;
}
