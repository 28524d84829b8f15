// The Linux doctor, with everything it reads under one root directory and the asking process's
// user and groups given, so that a small fake tree shows each finding. It reads files only:
// sysfs (/sys/bus/usb/devices, /sys/class/tty, /sys/module), /proc (descriptors, program names,
// the kernel's command line and release), the nodes in /dev and /dev/bus/usb, /etc/group, the
// kernel's module lists in /lib/modules, the udev rules folders, systemd's unit links and the
// UUCP lock folders. It opens no port and runs no program.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "doctor/doctor.h"

// Who would open the port: a process's user and groups decide what its open may do.
struct Asker {
    uid_t uid = 0;
    std::string user;           // the login name, for the command that adds it to a group
    std::vector<gid_t> groups;  // the effective group and the supplementary ones
    // The running process itself: the kernel's own check (which sees access lists, such as the
    // one a desktop seat gives its user) has the last word.
    bool thisProcess = false;
};

struct LinuxSystem {
    // Prefixed to every path read ("/sys/class/tty" is root + "/sys/class/tty"); empty for the
    // machine itself. Group names then come from root's etc/group rather than the system's
    // user database.
    std::string root;
    Asker asker;
};

// This machine as this process sees it.
LinuxSystem ThisMachine();

Diagnosis Diagnose(const LinuxSystem& system);
Diagnosis DiagnosePort(const std::string& port, const LinuxSystem& system);

// The readings of the formats beyond one-line attributes.

struct GroupEntry {
    std::string name;
    gid_t gid = 0;
    std::vector<std::string> members;
};
// One line of /etc/group ("dialout:x:20:tech,anna"); false when it is none.
bool ParseGroupLine(const std::string& line, GroupEntry& entry);

// The modules that the text of modules.alias gives for a device's modalias, in its order.
std::vector<std::string> ModulesForAlias(const std::string& aliasText, const std::string& modalias);

