// The boot-loader console: bring the boot loader to its prompt, erase, restart.
//
// Each operation works on an open port and reports in the host's log. The waits pump the host's
// events, so the window stays responsive and Timer1's expiry (TimeoutFlag) can end them.
#pragma once

#include "console/console_host.h"

// "Init boot": keeps sending ESC until the boot loader shows its prompt ">", for at most
// Timer1's 10 seconds. True when the prompt came.
bool InitBoot(int port, ConsoleHost& host);

// "ERASE": sends the erase command, pauses 2 s, then waits up to 30 s for the receiver to react.
// True when it reacted ("Erased").
bool EraseAll(int port, ConsoleHost& host);

// "Restart": sends the restart command; takes the receiver out of boot mode.
void RestartReceiver(int port, ConsoleHost& host);
