// A small copy of the system's device tree (sysfs), for the tests of what the ports are: a
// bench with an FTDI adapter that has a stable name, a CH340 adapter that reports only its
// ids, and an on-board port.
#pragma once

#include <string>

struct DeviceTree {
    // Builds the tree under root (an empty directory).
    explicit DeviceTree(const std::string& root);

    // What ListPortInfo takes: the class directory, the device directory, the by-id directory.
    std::string classDir;
    std::string devDir;
    std::string byIdDir;
    // The FTDI adapter's stable name.
    std::string ftdiStableName;
};
