// What a technician needs to tell one serial port from another: on a bench with several USB
// adapters, the device path alone (/dev/ttyUSB0, COM5) says nothing about which adapter it is.
#pragma once

#include <string>
#include <vector>

struct PortInfo {
    std::string path;        // what OpenPort takes: /dev/ttyUSB0, COM5
    std::string stableName;  // a name that survives re-plugging (/dev/serial/by-id/...), or empty
    std::string maker;       // a USB adapter's manufacturer, model and serial number, when known
    std::string model;
    std::string serialNumber;
    std::string usbId;        // vendor:product in hexadecimal, for a USB adapter
    std::string description;  // the kind of port, in words (the Windows device description)
};

// The ports of ListComPorts, in its order, each with what the system tells of it. EIntError
// "Error get com port list" when the system's list cannot be read.
std::vector<PortInfo> ListPortInfo();
// The same from another sysfs class directory, device directory and by-id directory (tests).
std::vector<PortInfo> ListPortInfo(const std::string& sysClassTty, const std::string& devDir,
                                   const std::string& byIdDir);
