// The fixture and helpers of the port tests: a port opened on a fresh pseudo-terminal pair.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "port_platform.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "serial/port_state.h"
#include "support/await_pending.h"
#include "support/pty_pair.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class PortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(OpenPort(handle, line.SlavePath(), timeouts, settings, &why)) << why;
    }
    void TearDown() override { ClosePort(handle); }

    void AwaitPending(size_t count = 1) { ::AwaitPending(handle, count); }

    PtyPair line;
    int handle = InvalidHandle;
    CommTimeouts timeouts{};
    LineSettings settings{};
};

// Failures of a port the fixture opened.
class PortErrors : public PortTest {};

// Sends bytes as a serial line at 115200 baud hands them over: 12 bytes each millisecond, and
// only the first pieces of them when pieces is given.
inline void SendPaced(PtyPair& line, const std::string& bytes, size_t pieces = SIZE_MAX) {
    for (size_t at = 0; at < bytes.size() && pieces > 0; at += 12, --pieces) {
        line.Send(bytes.substr(at, 12));
        std::this_thread::sleep_for(1ms);
    }
}

template <typename F>
std::chrono::milliseconds Elapsed(F&& f) {
    auto start = Clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

template <typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const EAbort& e) {
        return std::string("EAbort: ") + e.what();
    } catch (const Exception& e) {
        return e.what();
    }
    return "no error";
}
