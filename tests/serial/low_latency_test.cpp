// A USB adapter's low-latency setting: asked for when the port opens, put back when it closes,
// and skipped where the driver has no such setting. A pseudo-terminal has none, so this test
// program answers the driver's serial ioctls itself, in place of the C library's ioctl.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <linux/serial.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdarg>
#include <vector>

#include "serial/port.h"
#include "support/pty_pair.h"

namespace {

bool driverHasSetting = true;
int driverFlags = 0;
std::vector<int> flagsSet;  // each TIOCSSERIAL's flags, in order

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept {
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (request == TIOCGSERIAL || request == TIOCSSERIAL) {
        if (!driverHasSetting) {
            errno = ENOTTY;
            return -1;
        }
        auto* info = static_cast<serial_struct*>(argument);
        if (request == TIOCGSERIAL) {
            *info = serial_struct{};
            info->flags = driverFlags;
        } else {
            driverFlags = info->flags;
            flagsSet.push_back(info->flags);
        }
        return 0;
    }
    using Ioctl = int (*)(int, unsigned long, ...);
    static auto real = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    return real(fd, request, argument);
}

TEST(LowLatency, IsAskedForOnOpenAndPutBackOnClose) {
    struct Case {
        bool hasSetting;
        int before;
        std::vector<int> expectedSets;
    };
    const int other = ASYNC_SPD_HI;  // a flag the port must leave alone
    for (const Case& c : {Case{true, other, {other | ASYNC_LOW_LATENCY, other}},
                          Case{true, other | ASYNC_LOW_LATENCY, {}},  // already low: untouched
                          Case{false, 0, {}}}) {
        driverHasSetting = c.hasSetting;
        driverFlags = c.before;
        flagsSet.clear();
        PtyPair line;
        int handle = InvalidHandle;
        CommTimeouts timeouts{};
        LineSettings settings{};
        ASSERT_TRUE(OpenPort(handle, line.SlavePath(), timeouts, settings));
        ClosePort(handle);
        EXPECT_EQ(flagsSet, c.expectedSets) << "driver flags before: " << c.before;
        EXPECT_EQ(driverFlags, c.before);
    }
}
