// How the port layer keeps its open ports, on every platform; not for callers.
//
// Callers know a port by a small number, its handle. Every open port has a state in a registry
// keyed by that handle, and each operation takes a shared reference to the state for its own
// duration. ClosePort removes the entry and ends what is pending; the system's descriptor or
// handle is closed when the last operation using it lets go, so an operation never reaches a
// device that was closed, or another one opened under the same number.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

template <typename State>
class PortRegistry {
  public:
    std::shared_ptr<State> Find(int handle) const {
        std::lock_guard lock(mutex_);
        auto it = ports_.find(handle);
        return it == ports_.end() ? nullptr : it->second;
    }

    void Add(int handle, std::shared_ptr<State> port) {
        std::lock_guard lock(mutex_);
        ports_[handle] = std::move(port);
    }

    // The state that was registered under handle, or null.
    std::shared_ptr<State> Remove(int handle) {
        std::lock_guard lock(mutex_);
        auto it = ports_.find(handle);
        if (it == ports_.end()) return nullptr;
        auto port = std::move(it->second);
        ports_.erase(it);
        return port;
    }

  private:
    mutable std::mutex mutex_;
    std::map<int, std::shared_ptr<State>> ports_;
};

// How many transfers are pending on the port; lets tests wait until a transfer is under way.
size_t PendingRequests(int handle);
