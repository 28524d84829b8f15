// What the Win32 port layer keeps for each open port, shared by its source files; not for
// callers.
//
// A handle is a number this layer gives out (1, 2, 3, ...), never reused while the process
// runs; the Windows handle of the device stays inside the port's state.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "serial/port.h"
#include "serial/port_state.h"
#include "serial/windows_api.h"

class AsyncRequest;

struct PortState {
    explicit PortState(HANDLE device) : device(device) {}
    ~PortState() { CloseHandle(device); }
    PortState(const PortState&) = delete;
    PortState& operator=(const PortState&) = delete;

    const HANDLE device;
    std::mutex mutex;  // guards pending and the requests' abort marks
    std::set<AsyncRequest*> pending;
};

// The open port behind handle, or null when the handle is not an open port.
std::shared_ptr<PortState> FindPort(int handle);

// Called by every transfer between its registration and the ReadFile or WriteFile that issues
// it: the gap where an abort finds nothing to cancel yet. Empty in the programs; a test holds a
// transfer there to put an abort into the gap.
extern std::function<void()> BeforeTransferIssued;

// One overlapped transfer: its OVERLAPPED block with its thread's completion event, registered
// with its port from construction to destruction. AbortPortIo marks every request registered at
// that moment and cancels its transfer (CancelIoEx); a transfer that starts after its request was
// marked is cancelled as soon as it has started, so no abort slips between the two. The block is
// never released while its transfer is still pending.
class AsyncRequest {
  public:
    explicit AsyncRequest(std::shared_ptr<PortState> port);
    ~AsyncRequest();
    AsyncRequest(const AsyncRequest&) = delete;
    AsyncRequest& operator=(const AsyncRequest&) = delete;

    bool Valid() const { return overlapped_.hEvent != nullptr; }
    OVERLAPPED* Overlapped() { return &overlapped_; }
    HANDLE Device() const { return port_->device; }

    // The transfer was started (ReadFile or WriteFile accepted it).
    void Started();
    // The transfer has ended; its block is free again.
    void Ended() { inFlight_ = false; }
    // Cancels the transfer; the port's mutex is held.
    void Abort();
    // This program cancelled the transfer (AbortPortIo or ClosePort), as opposed to a driver
    // that ended it because its device went away.
    bool AbortedHere();

  private:
    std::shared_ptr<PortState> port_;
    OVERLAPPED overlapped_{};
    bool inFlight_ = false;
    bool aborted_ = false;  // guarded by the port's mutex
};
