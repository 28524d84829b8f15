// What sysfs tells of each serial port. A tty's "device" link leads into the device tree; for a
// USB adapter one of its ancestors is the USB device itself, whose directory holds idVendor,
// idProduct and, when the adapter reports them, manufacturer, product and serial; its name is the
// place it is plugged into. The driver's name describes the rest (serial8250, pl011...). Stable
// names are the udev links in /dev/serial/by-id, matched by what they point to; for an adapter
// that only its place tells apart, the link in /dev/serial/by-path beside them.
#include <limits.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "serial/port.h"
#include "serial/port_info.h"

namespace {

namespace fs = std::filesystem;

// The first line of a sysfs attribute, or empty when there is none.
std::string Attribute(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
}

std::string Resolved(const fs::path& path) {
    std::error_code error;
    fs::path real = fs::canonical(path, error);
    return error ? std::string() : real.string();
}

// by-id link target (resolved) -> the link's own path.
std::map<std::string, std::string> StableNames(const std::string& byIdDir) {
    std::map<std::string, std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(byIdDir, error)) {
        std::string target = Resolved(entry.path());
        if (!target.empty() && !names.count(target)) names[target] = entry.path().string();
    }
    return names;
}

// The USB device is the ancestor that has idVendor; its directory's name is the USB port path
// it is plugged into (1-1.2), and the directory below it on the way is the interface the port
// belongs to (1-1.2:1.0). A driver that gives one interface several ports numbers them.
void DescribeUsb(const fs::path& device, PortInfo& info) {
    std::error_code error;
    const fs::path port = fs::canonical(device, error);
    if (error) return;
    for (fs::path dir = port, below; dir.has_relative_path(); below = dir, dir = dir.parent_path()) {
        if (!fs::exists(dir / "idVendor")) continue;
        info.maker = Attribute(dir / "manufacturer");
        info.model = Attribute(dir / "product");
        info.serialNumber = Attribute(dir / "serial");
        info.usbId = Attribute(dir / "idVendor") + ":" + Attribute(dir / "idProduct");
        info.description = "USB serial adapter";
        info.place = dir.filename().string();
        const std::string interfaceDir = below.filename().string();
        if (const size_t colon = interfaceDir.find(':'); colon != std::string::npos)
            info.usbInterface = interfaceDir.substr(colon + 1);
        const std::string number = Attribute(port / "port_number");
        if (!number.empty() && number != "0") info.usbInterface += " port " + number;
        return;
    }
}

// An adapter that carries no serial number, or one that another listed adapter of its kind
// carries too: udev gives all of them one by-id name and points it at whichever came last, so
// the name that stays with it is the by-path one of its USB port.
bool KnownByPlace(const PortInfo& port, const std::vector<PortInfo>& ports) {
    if (port.usbId.empty() || port.place.empty()) return false;
    if (port.serialNumber.empty()) return true;
    for (const PortInfo& other : ports) {
        if (&other != &port && other.usbId == port.usbId &&
            other.serialNumber == port.serialNumber && other.usbInterface == port.usbInterface)
            return true;
    }
    return false;
}

// Its by-path name where udev made one; else its by-id name while no other listed adapter of
// its kind can share that name; else none.
void NameByPlace(PortInfo& port, const std::vector<PortInfo>& ports,
                 const std::map<std::string, std::string>& byPath) {
    if (auto it = byPath.find(Resolved(port.path)); it != byPath.end()) {
        port.stableName = it->second;
        return;
    }
    for (const PortInfo& other : ports) {
        if (&other != &port && other.usbId == port.usbId && other.serialNumber == port.serialNumber &&
            other.usbInterface == port.usbInterface)
            port.stableName.clear();
    }
}

std::string DriverName(const fs::path& device) {
    std::error_code error;
    fs::path driver = fs::read_symlink(device / "driver", error);
    return error ? std::string() : driver.filename().string();
}

}  // namespace

std::vector<PortInfo> ListPortInfo(const std::string& sysClassTty, const std::string& devDir,
                                   const std::string& byIdDir) {
    std::vector<std::string> paths;
    ListComPorts(paths, sysClassTty, devDir);
    const auto stable = StableNames(byIdDir);

    std::vector<PortInfo> ports;
    for (const auto& path : paths) {
        PortInfo info;
        info.path = path;
        if (auto it = stable.find(Resolved(path)); it != stable.end()) info.stableName = it->second;
        const fs::path device = fs::path(sysClassTty) / fs::path(path).filename() / "device";
        DescribeUsb(device, info);
        if (info.description.empty()) {
            const std::string driver = DriverName(device);
            info.description = driver.empty() ? "serial port" : "serial port (" + driver + ")";
        }
        ports.push_back(std::move(info));
    }
    const auto byPath = StableNames((fs::path(byIdDir).parent_path() / "by-path").string());
    for (PortInfo& port : ports) {
        if (KnownByPlace(port, ports)) NameByPlace(port, ports, byPath);
    }
    return ports;
}

std::vector<PortInfo> ListPortInfo() {
    return ListPortInfo("/sys/class/tty", "/dev", "/dev/serial/by-id");
}
