// What a technician needs to tell one serial port from another: on a bench with several USB
// adapters, the device path alone (/dev/ttyUSB0, COM5) says nothing about which adapter it is.
//
// Which adapter a port is, so that the same one is known when it comes back and no other stands
// in for it:
// - an adapter with a USB serial number of its own is known by its USB id, its serial number
//   and which of its ports this is, whatever socket it is plugged into;
// - one without a serial number, or whose serial number another adapter carries too (counterfeit
//   chips share one; the two were seen plugged in at once), by the place it is plugged into: the
//   same cable back in the same socket is the same adapter;
// - any other port (an on-board UART, a pseudo-terminal) by its path.
// A /dev/serial/by-id name is never what tells them apart: udev gives twins without a serial
// number one name and points it at whichever of them came last.
#pragma once

#include <set>
#include <string>
#include <vector>

struct PortInfo {
    std::string path;        // what OpenPort takes: /dev/ttyUSB0, COM5
    // A name that survives re-plugging, or empty: /dev/serial/by-id/... for an adapter with a
    // serial number of its own; /dev/serial/by-path/... for one that its place tells apart.
    std::string stableName;
    std::string maker;       // a USB adapter's manufacturer, model and serial number, when known
    std::string model;
    std::string serialNumber;
    std::string usbId;        // vendor:product in hexadecimal, for a USB adapter
    std::string description;  // the kind of port, in words (the Windows device description)
    // Where a USB adapter is plugged in: on Linux the USB port path as sysfs names the device
    // (1-1.2: bus 1, port 2 of the hub in port 1), on Windows the device instance path, which
    // Windows makes from the place for an adapter without a serial number. Empty when unknown.
    std::string place;
    // Which of the adapter's ports this is: on Linux its USB interface (1.0), with the port's
    // number where one interface has several (1.0 port 1); on Windows the letter that FTDI's
    // driver gives each port of a chip. Empty where the system tells none.
    std::string usbInterface;
    // The system's console (the kernel writes its messages there and may run a login on it):
    // listed, marked, and never opened without the operator choosing it.
    bool console = false;
};

// The ports of ListComPorts, in its order, each with what the system tells of it. EIntError
// "Error get com port list" when the system's list cannot be read.
std::vector<PortInfo> ListPortInfo();
// The same from another sysfs class directory, device directory and by-id directory, with the
// by-path directory beside the by-id one, and another file for the kernel's command line
// (/proc/cmdline; none read when empty) (tests).
std::vector<PortInfo> ListPortInfo(const std::string& sysClassTty, const std::string& devDir,
                                   const std::string& byIdDir,
                                   const std::string& kernelCommandLine = "");

// The ttys the kernel writes its messages to, in order, each once: those its console class lists
// as active (the text of /sys/class/tty/console/active, "tty0 ttyS0"), then those that console=
// arguments of its command line name (console=ttyS0,115200n8 gives ttyS0); what follows "--"
// on the command line is init's.
std::vector<std::string> KernelConsoles(const std::string& active, const std::string& commandLine);

// The same device in two readings of the list: the same path, and the same adapter in the same
// place behind it. A by-id link that moved changes nothing.
bool SameDevice(const PortInfo& a, const PortInfo& b);

// Finds an adapter again in a later reading of the port list, by the rule above. It learns from
// every reading it is given which serial numbers are shared.
class AdapterFinder {
  public:
    // A reading of the list: a serial number that two adapters carry in it is no adapter's own
    // from then on.
    void Learn(const std::vector<PortInfo>& ports);

    struct Found {
        const PortInfo* same = nullptr;       // the adapter, where ports holds it
        std::vector<const PortInfo*> alike;  // adapters of its kind that cannot be told from it
    };
    // adapter (as an earlier reading listed it) in ports.
    Found Find(const PortInfo& adapter, const std::vector<PortInfo>& ports) const;

  private:
    enum class Known { ByPath, BySerialNumber, ByPlace };
    bool OwnSerialNumber(const PortInfo& port) const;
    Known KnownBy(const PortInfo& adapter) const;

    std::set<std::string> sharedSerialNumbers_;  // USB id, serial number and USB interface
};
