// What the port layer keeps for each open port, shared by its source files; not for callers.
//
// Handles are descriptor numbers, and a descriptor number can be reused by the system as soon
// as it is closed. So callers never see the descriptor's lifetime directly: every open port has
// a PortState in a registry keyed by its handle, and each operation takes a shared reference to
// it for its own duration. ClosePort removes the entry and wakes what is pending; the
// descriptor is closed when the last operation using it lets go.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>

#include "serial/port.h"

class AsyncRequest;

struct PortState {
    explicit PortState(int fd) : fd(fd) {}
    ~PortState();
    PortState(const PortState&) = delete;
    PortState& operator=(const PortState&) = delete;

    const int fd;
    bool lowLatencySet = false;  // OpenPort asked the driver for it; put back on close
    std::mutex mutex;            // guards timeouts and pending
    CommTimeouts timeouts{};
    std::set<AsyncRequest*> pending;
};

// The open port behind handle, or null when the handle is not an open port.
std::shared_ptr<PortState> FindPort(int handle);
void RegisterPort(const std::shared_ptr<PortState>& port);
std::shared_ptr<PortState> UnregisterPort(int handle);
// How many requests are pending on the port; lets tests wait until a transfer is under way.
size_t PendingRequests(int handle);

// One transfer's registration with its port and its own wake-up descriptor (an eventfd). It is
// pending from construction to destruction; AbortPortIo signals the wake-up of every request
// pending at that moment.
class AsyncRequest {
  public:
    explicit AsyncRequest(std::shared_ptr<PortState> port);
    ~AsyncRequest();
    AsyncRequest(const AsyncRequest&) = delete;
    AsyncRequest& operator=(const AsyncRequest&) = delete;

    bool Valid() const { return wakeFd_ >= 0; }
    int WakeFd() const { return wakeFd_; }
    void Wake();
    PortState& Port() { return *port_; }

  private:
    std::shared_ptr<PortState> port_;
    int wakeFd_;
};
