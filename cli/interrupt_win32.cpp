// Ctrl-C and Ctrl-Break on Windows: the console's control handler, which Windows runs on a
// thread of its own, so the abort runs there as ordinary code. The handler and the end of the
// watch share a lock, so that no abort runs once the watch has ended.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "cli/interrupt.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "serial/windows_api.h"

namespace {

std::atomic<bool> interrupted{false};
std::mutex watching;
std::vector<int> watchedPorts;  // under watching; none once the watch has ended
std::function<void()> then;     // under watching: what an interrupt does after the aborts
bool watched = false;           // under watching: a watch exists

BOOL WINAPI OnControl(DWORD event) {
    // Closing the console or logging off ends the program as Windows does by default.
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    std::lock_guard lock(watching);
    if (!watched) return TRUE;
    // The stop request comes before the abort: an operation that starts a request after the
    // abort sees the request instead of waiting for ever.
    if (interrupted.exchange(true)) ExitProcess(STATUS_CONTROL_C_EXIT);
    for (int port : watchedPorts) {
        try {
            AbortPortIo(port);
        } catch (const Exception&) {
        }
    }
    if (then) then();
    return TRUE;
}

}  // namespace

InterruptWatch::InterruptWatch(std::vector<int> ports, std::function<void()> onInterrupt) {
    {
        std::lock_guard lock(watching);
        watchedPorts = std::move(ports);
        then = std::move(onInterrupt);
        watched = true;
    }
    SetConsoleCtrlHandler(OnControl, TRUE);
}

InterruptWatch::~InterruptWatch() {
    std::lock_guard lock(watching);
    watchedPorts.clear();
    then = nullptr;
    watched = false;
}

bool Interrupted() {
    return interrupted;
}
