// The UUCP lock file by which serial programs on Linux tell each other that a port is held:
// LCK..<name> in /run/lock (else /var/lock), holding the holder's process ID as ten ASCII
// digits and a newline. Taking it before the open means a second program learns that the port
// is held before its open raises DTR and RTS on a line the first one is using.
//
// <name> is the base name of the device the port name leads to, symlinks followed, as other
// serial programs name it: /dev/ttyUSB0 and its /dev/serial/by-id name share LCK..ttyUSB0; a
// pseudo-terminal /dev/pts/7 is LCK..7.
#pragma once

#include <string>
#include <vector>

class PortLock {
  public:
    PortLock() = default;
    ~PortLock() { Release(); }
    PortLock(PortLock&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    PortLock& operator=(PortLock&& other) noexcept;
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Takes the lock of the port name. A lock whose process is gone is taken over. Gives false
    // and the reason when a live process holds it, this one included; with no lock folder to
    // write in, or a port name that leads nowhere, holds nothing and gives true: the open then
    // decides, as the exclusive open does for programs that take no lock.
    bool Take(const std::string& portName, std::string& why);
    // Removes the lock file, if this holds one.
    void Release();
    // The lock file held, or empty.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The folders tried for lock files, in order (tests point them elsewhere).
void SetLockFolders(std::vector<std::string> folders);
