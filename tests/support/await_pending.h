// Waiting until a transfer of another thread is under way on a port, for tests that must end it
// there and not before.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <thread>

#include "serial/port_state.h"

// Waits until count transfers are pending on the port, and fails the test when they are not: a
// test that aborts a transfer must not pass when there was none to abort. The 10 s are far
// beyond the start of a transfer on a loaded machine.
inline void AwaitPending(int handle, size_t count = 1) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (PendingRequests(handle) < count && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    ASSERT_GE(PendingRequests(handle), count) << "no transfer of another thread got under way";
}
