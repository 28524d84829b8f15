// Telling ports and adapters apart across readings of the port list (port_info.h).
#include "serial/port_info.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

bool IsUsbAdapter(const PortInfo& port) {
    return !port.usbId.empty();
}

// The same model and the same port of it, carrying the same serial number (or none).
bool SameKind(const PortInfo& a, const PortInfo& b) {
    // Only b is tested, since an equal usbId makes a one too. The place is not compared, so an
    // adapter moved to another socket still matches.
    return IsUsbAdapter(b) && a.usbId == b.usbId && a.usbInterface == b.usbInterface &&
           a.serialNumber == b.serialNumber;
}

// A serial number, as the same port of the same model carries it.
std::string SerialKey(const PortInfo& port) {
    // Two ports of one multi-port adapter share the ID and serial number but differ in interface,
    // so each gets its own key.
    return port.usbId + " " + port.serialNumber + " " + port.usbInterface;
}

}  // namespace

bool SameDevice(const PortInfo& a, const PortInfo& b) {
    return a.path == b.path && a.usbId == b.usbId && a.serialNumber == b.serialNumber &&
           a.place == b.place && a.usbInterface == b.usbInterface;
}

void AdapterFinder::Learn(const std::vector<PortInfo>& ports) {
    // The places each serial number is plugged into: more than one, more than one adapter.
    std::map<std::string, std::set<std::string>> places;
    for (const PortInfo& port : ports) {
        if (IsUsbAdapter(port) && !port.serialNumber.empty())
            places[SerialKey(port)].insert(port.place);
    }
    // Keys are only ever added, so a serial number once seen in two places stays shared for later
    // calls.
    for (const auto& [key, at] : places) {
        if (at.size() > 1) sharedSerialNumbers_.insert(key);
    }
}

bool AdapterFinder::OwnSerialNumber(const PortInfo& port) const {
    return !port.serialNumber.empty() && !sharedSerialNumbers_.count(SerialKey(port));
}

// A serial number of its own is used first. A shared one falls back to the USB place, and an
// adapter with no known place falls back to its path.
AdapterFinder::Known AdapterFinder::KnownBy(const PortInfo& adapter) const {
    if (!IsUsbAdapter(adapter)) return Known::ByPath;
    if (OwnSerialNumber(adapter)) return Known::BySerialNumber;
    return adapter.place.empty() ? Known::ByPath : Known::ByPlace;
}

AdapterFinder::Found AdapterFinder::Find(const PortInfo& adapter,
                                         const std::vector<PortInfo>& ports) const {
    Found found;
    const Known known = KnownBy(adapter);
    // Each match overwrites same, so when several ports match, the last in the list wins.
    for (const PortInfo& port : ports) {
        switch (known) {
            case Known::ByPath:
                // The USB ID must agree too, so another adapter that now has this path is not
                // taken for this one.
                if (port.path == adapter.path && port.usbId == adapter.usbId) found.same = &port;
                break;
            case Known::BySerialNumber:
                if (SameKind(adapter, port)) found.same = &port;
                break;
            case Known::ByPlace:
                if (!SameKind(adapter, port)) break;
                if (port.place == adapter.place) {
                    found.same = &port;
                } else {
                    found.alike.push_back(&port);
                }
                break;
        }
    }
    return found;
}

// Gathers console names from both sources, each once and in first-seen order; a name containing a
// slash is dropped.
std::vector<std::string> KernelConsoles(const std::string& active, const std::string& commandLine) {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        if (!name.empty() && name.find('/') == std::string::npos &&
            std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    std::istringstream listed(active);
    for (std::string name; listed >> name;)
        add(name);
    std::istringstream words(commandLine);
    for (std::string word; words >> word && word != "--";) {
        if (!word.starts_with("console=")) continue;
        // The text is cut at the first comma, so "console=ttyS0,115200n8" gives ttyS0. With no
        // comma, find gives npos and the whole rest is taken. "/dev/" is then stripped.
        std::string name = word.substr(8, word.find(',') - 8);
        if (name.starts_with("/dev/")) name.erase(0, 5);
        add(name);
    }
    return names;
}
