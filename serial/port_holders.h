// Which processes have a device open, read from /proc/PID/fd: a port held by a program that
// took no lock file (many terminal programs only set the exclusive-open flag, which does not
// stop root) is still known to be held, and by whom. Opens nothing; a process whose descriptors
// this user may not read is not seen.
#pragma once

#include <string>
#include <vector>

struct PortHolder {
    int pid = 0;
    std::string name;  // the program's name (/proc/PID/comm), empty when unknown
};

// The processes other than this one that hold device open, in the order of their IDs. device
// is a path as OpenPort takes it (symlinks followed); a name that leads nowhere has no holder.
std::vector<PortHolder> PortHolders(const std::string& device, const std::string& procDir = "/proc");

// "minicom (process 1234)", "ModemManager (process 812), the modem manager", for a log line.
std::string HolderText(const PortHolder& holder);
