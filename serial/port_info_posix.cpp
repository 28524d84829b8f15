// What sysfs tells of each serial port. A tty's "device" link leads into the device tree; for a
// USB adapter one of its ancestors is the USB device itself, whose directory holds idVendor,
// idProduct and, when the adapter reports them, manufacturer, product and serial; its name is the
// place it is plugged into. A built-in UART is described by the type the kernel found (16550A),
// else by its driver's name (uart-pl011...). Stable names are the udev links in
// /dev/serial/by-id, matched by what they point to; for an adapter that only its place tells
// apart, the link in /dev/serial/by-path beside them. The console is the tty the kernel lists as
// active in the console class, or one a console= argument of its command line names.
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string LinkName(const fs::path& link) {
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    return error ? std::string() : target.filename().string();
}

// The driver of the device behind the port. Kernels since 6.5 put the serial core's own
// controller and port devices (bus serial-base, drivers "ctrl" and "port") between a UART's
// device and its tty; the driver that says what the hardware is sits above them.
std::string DriverName(const fs::path& device) {
    std::error_code error;
    fs::path dir = fs::canonical(device, error);
    if (error) return {};
    while (dir.has_relative_path() && LinkName(dir / "subsystem") == "serial-base")
        dir = dir.parent_path();
    return LinkName(dir / "driver");
}

// The UART the kernel found behind a port, from its sysfs type (the kernel's PORT_ numbers of
// linux/serial.h), or empty for a type without a name here: those of the other drivers' own
// UARTs, which their driver names better.
std::string UartType(const fs::path& classEntry) {
    static const char* const names[] = {"",       "8250",  "16450",   "16550", "16550A",
                                        "Cirrus", "16650", "16650V2", "16750", "Startech",
                                        "16C950", "16654", "16850",   "RSA",   "NS16550A"};
    std::ifstream in(classEntry / "type");
    size_t type = 0;
    return in >> type && type < std::size(names) ? names[type] : "";
}

std::string Description(const fs::path& classEntry) {
    std::string kind = UartType(classEntry);
    if (kind.empty()) kind = DriverName(classEntry / "device");
    return kind.empty() ? "serial port" : "serial port (" + kind + ")";
}

std::string WholeFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::vector<PortInfo> ListPortInfo(const std::string& sysClassTty, const std::string& devDir,
                                   const std::string& byIdDir,
                                   const std::string& kernelCommandLine) {
    std::vector<std::string> paths;
    ListComPorts(paths, sysClassTty, devDir);
    const auto stable = StableNames(byIdDir);
    const auto consoles = KernelConsoles(
        WholeFile(fs::path(sysClassTty) / "console" / "active"),
        kernelCommandLine.empty() ? std::string() : WholeFile(kernelCommandLine));

    std::vector<PortInfo> ports;
    for (const auto& path : paths) {
        PortInfo info;
        info.path = path;
        if (auto it = stable.find(Resolved(path)); it != stable.end()) info.stableName = it->second;
        const std::string tty = fs::path(path).filename().string();
        const fs::path classEntry = fs::path(sysClassTty) / tty;
        DescribeUsb(classEntry / "device", info);
        if (info.description.empty()) info.description = Description(classEntry);
        info.console = std::find(consoles.begin(), consoles.end(), tty) != consoles.end();
        ports.push_back(std::move(info));
    }
    const auto byPath = StableNames((fs::path(byIdDir).parent_path() / "by-path").string());
    for (PortInfo& port : ports) {
        if (KnownByPlace(port, ports)) NameByPlace(port, ports, byPath);
    }
    return ports;
}

std::vector<PortInfo> ListPortInfo() {
    return ListPortInfo("/sys/class/tty", "/dev", "/dev/serial/by-id", "/proc/cmdline");
}
