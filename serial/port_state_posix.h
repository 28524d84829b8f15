// What the POSIX port layer keeps for each open port, shared by its source files; not for
// callers.
//
// A handle is the port's descriptor number. The system can reuse that number as soon as the
// descriptor is closed, which is why the descriptor lives as long as its state in the registry
// of port_state.h, not as long as the caller's handle.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>

#include "serial/port.h"
#include "serial/port_state.h"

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
