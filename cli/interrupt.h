// Ctrl-C (SIGINT) and SIGTERM, or Ctrl-C and Ctrl-Break on Windows, stop the operations in
// progress as the window's "Abort" does: the pending transfers of every watched port are
// aborted and the operations are asked to stop. A second one ends the program at once.
//
// The watch lives in a scope: an interrupt can reach the ports only while the watch exists, and
// the watch has ended (no abort running or still to come) before the ports and the program's
// other state go away. An interrupt after that changes nothing; the program ends as it would.
#pragma once

#include <functional>
#include <thread>
#include <vector>

class InterruptWatch {
  public:
    // Starts watching; ports are the handles whose transfers an interrupt aborts, and
    // onInterrupt runs (on the watch's thread) after them. Call it before any other thread
    // starts, so that every thread keeps the signals blocked.
    explicit InterruptWatch(std::vector<int> ports, std::function<void()> onInterrupt = {});
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

  private:
    std::thread watcher_;  // the thread that takes the signals; Windows brings its own
};

// True once an interrupt came.
bool Interrupted();
