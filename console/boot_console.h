// The boot-loader console: bring the boot loader to its prompt, erase, restart.
//
// Each operation works on an open port and reports in the host's log. The waits pump the host's
// events, so the window stays responsive and Timer1's expiry (TimeoutFlag) can end them.
#pragma once

#include "console/console_host.h"

// "Init boot": keeps sending ESC until the boot loader shows its prompt ">", for at most
// Timer1's 10 seconds. True when the prompt came.
bool InitBoot(int port, ConsoleHost& host);

// How long "ERASE" waits for the receiver to react, after its pause.
constexpr int EraseReactionSeconds = 30;

// "ERASE": sends the erase command, pauses 2 s, then waits up to EraseReactionSeconds for the
// receiver to react. True when it reacted ("Erased").
bool EraseAll(int port, ConsoleHost& host);
// The same with another limit on the wait for the reaction (a script's own).
bool EraseAllWithin(int port, ConsoleHost& host, int reactionSeconds);

// "Restart": sends the restart command; takes the receiver out of boot mode.
void RestartReceiver(int port, ConsoleHost& host);
