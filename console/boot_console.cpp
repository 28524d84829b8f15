/*
 * Drives the boot loader over an open port, with the host's Timer1 as the deadline. Each wait
 * clears TimeoutFlag, starts Timer1 and pumps host events until Timer1Timer raises the flag or the
 * host is cancelled. InitBoot switches the port to short timeouts, so each one-byte read returns
 * soon while it keeps sending ESC. After their waits, InitBoot and EraseAllWithin purge the port
 * and put the normal timeouts back.
 */
#include "console/boot_console.h"

#include <string>

#include "serial/port.h"
#include "text/translate.h"

thread_local int32_t TimeoutFlag = 0;

namespace {

constexpr char Esc = 0x1B;
constexpr char Prompt = '>';
bool Waiting(ConsoleHost& host) {
    return TimeoutFlag == 0 && !host.Cancelled();
}

}  // namespace

// Setting the interval back here means a shorter one set for a single wait, such as
// EraseAllWithin's 2 s, does not carry over to the next operation.
void Timer1Timer(ConsoleHost& host) {
    TimeoutFlag = -1;
    host.StopTimer1();
    host.SetTimer1Interval(10000);
}

bool InitBoot(int port, ConsoleHost& host) {
    PurgePort(port);
    CommTimeouts inForce;
    // If the current timeouts cannot be read or the short ones cannot be set, it gives up before
    // logging anything or starting Timer1.
    if (!GetCommTimeouts(port, inForce) || !SetCommTimeouts(port, ShortTimeouts)) return false;
    host.ProcessEvents();

    host.Log(Tr("Console", "PowerOn IRD"));
    host.Log(Tr("Console", "Waiting 10sec to connect"));
    host.StartTimer1();
    TimeoutFlag = 0;
    PortWriteText(port, "\x1B\r\n");
    host.ProcessEvents();

    while (Waiting(host)) {
        TransmitCommChar(port, Esc);
        host.ProcessEvents();
        char reply;
        // A read that times out returns less than 1, and the loop sends ESC again. Any byte other
        // than '>' is dropped.
        if (PortRead(port, &reply, 1) == 1 && reply == Prompt) {
            host.Log(Tr("Console", "Connect OK :)"));
            PurgePort(port);
            RestoreNormalTimeouts(port);
            return true;
        }
    }
    host.Log(Tr("Console", "Not Connect or TimeOut :("));
    PurgePort(port);
    TimeoutFlag = 0;
    RestoreNormalTimeouts(port);
    return false;
}

bool EraseAll(int port, ConsoleHost& host) {
    return EraseAllWithin(port, host, EraseReactionSeconds);
}

bool EraseAllWithin(int port, ConsoleHost& host, int reactionSeconds) {
    TimeoutFlag = 0;
    PortWriteText(port, "ERASEALL\r\n");
    host.Log(Fill(Tr("Console", "Wait max %1s.."), {std::to_string(reactionSeconds)}));
    host.SetTimer1Interval(2000);
    host.StartTimer1();
    // This is the 2 s pause. WaitForEvents sleeps until Timer1 expires, and Timer1Timer then
    // raises TimeoutFlag and restores the 10 s interval.
    while (Waiting(host))
        host.WaitForEvents();

    // The window goes on painting and answering while the receiver erases.
    bool erased =
        WaitLineEvent(port, LineEventMask, static_cast<uint32_t>(reactionSeconds) * 1000, [&host] {
            // The callback pumps the host's events during the wait and reports whether the host is
            // still running. The limit is reactionSeconds widened before the multiply, so 30 gives
            // 30000 ms.
            host.ProcessEvents();
            return !host.Cancelled();
        });
    host.Log(erased ? Tr("Console", "Erased") : Tr("Console", "Error"));
    PurgePort(port);
    RestoreNormalTimeouts(port);
    TimeoutFlag = 0;
    return erased;
}

void RestartReceiver(int port, ConsoleHost& host) {
    static const char restart[] = "RESTART\r\n";
    // Subtracting one from sizeof leaves out the array's terminating NUL, so only the nine command
    // bytes are sent.
    PortWrite(port, restart, sizeof restart - 1);
    host.Log(Tr("Console", "Restarting.."));
}
