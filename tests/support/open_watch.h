// Tells whether anything opened a file, or a file in a directory, since the watch began: the
// kernel's inotify reports every open as it happens, so no waiting is needed. For the promise
// that a port is not opened (an open raises DTR and RTS) where nothing else could show it.
#pragma once

#include <string>

class OpenWatch {
  public:
    explicit OpenWatch(const std::string& path);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // The opens seen since the watch began or since the last call.
    int Opens();

  private:
    int fd_;
};
