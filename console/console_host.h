// What the boot-loader console needs from the program that runs it: a log, an event pump and
// the one-shot timer Timer1. The window runs the console on its own thread and event loop; the
// command line runs it with PlainConsoleHost, which needs no Qt.
#pragma once

#include <cstdint>
#include <string>

// Raised (-1) when Timer1's countdown has ended; 0 when not raised. Cleared by the console
// operations before each wait. Each thread has its own, as it has its own host and Timer1, so
// that consoles on several ports can run side by side.
extern thread_local int32_t TimeoutFlag;

class ConsoleHost {
  public:
    virtual ~ConsoleHost() = default;

    // Adds one line to the log.
    virtual void Log(const std::string& line) = 0;
    // Handles every event that waits (paints, clicks, a Timer1 expiry), then returns.
    virtual void ProcessEvents() = 0;
    // Sleeps until at least one event has been handled; a running Timer1 bounds the sleep.
    virtual void WaitForEvents() = 0;
    // Starts a full new countdown of Timer1's interval, replacing one that runs.
    virtual void StartTimer1() = 0;
    virtual void StopTimer1() = 0;
    virtual void SetTimer1Interval(int milliseconds) = 0;
    // True when the program is going away (the window closes, Ctrl-C): every wait ends then.
    virtual bool Cancelled() = 0;
};

// What a host runs when Timer1's countdown ends: raise TimeoutFlag, stop Timer1, and set its
// interval back to 10 seconds.
void Timer1Timer(ConsoleHost& host);
