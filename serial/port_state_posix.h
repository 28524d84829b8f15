// What the POSIX port layer keeps for each open port, shared by its source files; not for
// callers.
//
// A handle is the port's descriptor number. The system can reuse that number as soon as the
// descriptor is closed, which is why the descriptor lives as long as its state in the registry
// of port_state.h, not as long as the caller's handle.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "serial/port.h"
#include "serial/port_lock_posix.h"
#include "serial/port_state.h"

class AsyncRequest;

struct PortState {
    PortState(int fd, PortLock lock) : fd(fd), lock(std::move(lock)) {}
    ~PortState();
    PortState(const PortState&) = delete;
    PortState& operator=(const PortState&) = delete;

    const int fd;
    PortLock lock;                        // the UUCP lock file, if one could be taken
    bool lowLatencySet = false;           // OpenPort asked the driver for it; put back on close
    std::chrono::nanoseconds byteTime{};  // one byte on the line at the speed set, 10 bits
    std::mutex mutex;                     // guards timeouts, pending and the requests' wake marks
    CommTimeouts timeouts{};
    std::vector<AsyncRequest*> pending;
    // A hint, not a promise: the last read took all it asked for, so more may be waiting and
    // the next read tries the descriptor before it sleeps. After a write, a purge or a read
    // that ran dry, nothing is expected yet, and the next read sleeps first.
    std::atomic<bool> inputMayWait{false};
};

// The open port behind handle, or null when the handle is not an open port.
std::shared_ptr<PortState> FindPort(int handle);

// One transfer's registration with its port, from construction to destruction, with the
// time-outs in force when it began. It sleeps on its thread's wake-up descriptor (an eventfd
// that each thread keeps for all its requests, one at a time); AbortPortIo marks every request
// pending at that moment and signals its wake-up, and the request consumes the signal when it
// ends, so the next request of the thread starts unsignalled.
class AsyncRequest {
  public:
    explicit AsyncRequest(std::shared_ptr<PortState> port);
    ~AsyncRequest();
    AsyncRequest(const AsyncRequest&) = delete;
    AsyncRequest& operator=(const AsyncRequest&) = delete;

    bool Valid() const { return wakeFd_ >= 0; }
    int WakeFd() const { return wakeFd_; }
    const CommTimeouts& Timeouts() const { return timeouts_; }
    PortState& Port() { return *port_; }
    // Ends the request's wait as aborted; the port's mutex is held.
    void Wake();

  private:
    std::shared_ptr<PortState> port_;
    int wakeFd_;
    CommTimeouts timeouts_{};
    bool woken_ = false;  // guarded by the port's mutex
};
