// Ctrl-C and Ctrl-Break on Windows: the console's control handler, which Windows runs on a
// thread of its own, so the abort runs there as ordinary code.
#include "cli/interrupt.h"

#include <atomic>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "serial/windows_api.h"

namespace {

std::atomic<bool> interrupted{false};
std::atomic<int> watchedPort{InvalidHandle};

BOOL WINAPI OnControl(DWORD event) {
    // Closing the console or logging off ends the program as Windows does by default.
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    if (interrupted.exchange(true)) ExitProcess(STATUS_CONTROL_C_EXIT);
    try {
        AbortPortIo(watchedPort);
    } catch (const Exception&) {
    }
    return TRUE;
}

}  // namespace

void WatchInterrupts(int port) {
    watchedPort = port;
    SetConsoleCtrlHandler(OnControl, TRUE);
}

bool Interrupted() {
    return interrupted;
}
