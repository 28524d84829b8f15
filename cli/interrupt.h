// Ctrl-C (SIGINT) and SIGTERM, or Ctrl-C and Ctrl-Break on Windows, stop the operation in
// progress as the window's "Abort" does: the port's pending transfer is aborted and the
// operation is asked to stop. A second one ends the program at once.
#pragma once

// Starts watching; port is the handle whose transfers an interrupt aborts.
void WatchInterrupts(int port);
// True once an interrupt came.
bool Interrupted();
