// Tells whether anything opened a file, or a file in a directory, since the watch began: the
// kernel's inotify reports every open and close as it happens, so no waiting is needed. For the
// promise that a port is not opened (an open raises DTR and RTS) where nothing else could show
// it, and for the moment a program has closed a port again.
#pragma once

#include <chrono>
#include <string>

class OpenWatch {
  public:
    explicit OpenWatch(const std::string& path);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // The opens seen since the watch began or since the last call.
    int Opens();
    // Waits until something has opened the file since the watch began and every such open has
    // been closed again; false when timeout passes first.
    bool AwaitClosedAgain(std::chrono::milliseconds timeout);

  private:
    void TakeEvents();

    int fd_;
    int opensUntold_ = 0;
    int opensSeen_ = 0;
    int stillOpen_ = 0;
};
