// Following the machine's serial ports as adapters are plugged in and pulled out.
//
// A PortWatch says "the ports may have changed" on a thread of its own each time the system
// reports a device event for a serial port; the caller reads the list again (ListPortInfo) and
// compares it with the last one (ComparePorts). On Linux the events are the kernel's, through
// libudev: from the udev daemon where one runs, so that an event comes once the device node has
// its group and its /dev/serial/by-id link; straight from the kernel (netlink uevents) where none
// runs and devtmpfs makes the nodes. On Windows a hidden message-only window registered for the
// COM port interface class hears WM_DEVICECHANGE. Between events the watch sleeps in one
// blocking wait: it wakes the processor for nothing, and it never opens a port.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "serial/port_info.h"

// A port that appeared (true) or went (false), with what the system told of it.
struct PortChange {
    bool appeared;
    PortInfo port;
};

// What differs between two readings of the port list: the ports gone (in before's order), then
// those that appeared (in now's order). A port counts as the same while it is the same device
// (SameDevice): an adapter swapped for another under the same name went and appeared, and a
// by-id link that moved from one twin to the other is no change.
std::vector<PortChange> ComparePorts(const std::vector<PortInfo>& before,
                                     const std::vector<PortInfo>& now);

// The listed port that name opens: the one with that path, or whose device the name leads to
// (a symlink, such as its stable name). Null when none does (a pseudo-terminal is never listed).
const PortInfo* FindPort(const std::vector<PortInfo>& ports, const std::string& name);

class PortWatch {
  public:
    // Starts watching; changed runs on the watch's own thread, once for each burst of events.
    explicit PortWatch(std::function<void()> changed);
    // Stops the watch; changed has returned for the last time when this returns.
    ~PortWatch();
    PortWatch(const PortWatch&) = delete;
    PortWatch& operator=(const PortWatch&) = delete;

    // False when the system gives no device events here (no netlink in a container, say): the
    // list is then not followed, and why says so.
    bool Watching() const;
    std::string Why() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
