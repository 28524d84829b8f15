// The UUCP lock file by which serial programs on Linux tell each other that a port is held:
// LCK..<name> in /run/lock (else /var/lock), holding the holder's process ID as ten ASCII
// digits and a newline. Taking it before the open means a second program learns that the port
// is held before its open raises DTR and RTS on a line the first one is using.
//
// <name> is the base name of the device the port name leads to, symlinks followed, as other
// serial programs name it: /dev/ttyUSB0 and its /dev/serial/by-id name share LCK..ttyUSB0; a
// pseudo-terminal /dev/pts/7 is LCK..7.
//
// How this module keeps that promise:
// - Its lock is written whole under a name of its own and linked into place, so no program
//   reads half of it. Where the folder's filesystem has no hard links it is created in place
//   instead, and is empty for an instant.
// - A lock holds while it names a live process that has the port open. One that names no
//   process (empty, or another program between creating and writing it) or a live process
//   without the port open (one between its lock and its open, or a process that was given a
//   dead holder's ID) holds only while younger than a few seconds. A process that cannot be
//   looked into (another user's) holds.
// - A stale lock is taken over under an flock on it that every taker of ours takes before it
//   judges or moves a lock: moved aside to a name of this process, checked to be the file that
//   was judged, and the new lock linked into place. Two takers thus never both judge it stale
//   and each remove what the other had just put in place.
// - A folder it may not write in is still read: a live holder there refuses the port.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class PortLock {
  public:
    PortLock() = default;
    ~PortLock() { Release(); }
    PortLock(PortLock&& other) noexcept { *this = std::move(other); }
    PortLock& operator=(PortLock&& other) noexcept;
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Takes the lock of the port name. Gives false and the reason when a lock that holds is in
    // the way, this process's own included (a second open of one port). Gives true holding
    // nothing where no lock folder takes a lock, or the port name leads nowhere: the open then
    // decides, as the exclusive open does for programs that take no lock.
    bool Take(const std::string& portName, std::string& why);
    // Removes the lock file, if this holds one and it is still the one this put there.
    void Release();
    // The lock file held, or empty.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    dev_t device_ = 0;  // the file this put there, told from one that took its place since
    ino_t inode_ = 0;
};

// The folders tried for lock files, in order (tests point them elsewhere).
void SetLockFolders(std::vector<std::string> folders);

// The process a port's lock file names, looked at without taking the lock: the first lock
// LCK..<deviceName> in folders that names one, else 0. Whether that process still lives is the
// caller's to judge.
pid_t LockHolder(const std::string& deviceName, const std::vector<std::string>& folders);
