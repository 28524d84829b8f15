// What sysfs tells of a serial port, as the port list reads it: a USB adapter's strings and
// ids (its own, so anything a device sends), its driver, its names in /dev/serial/by-id and
// by-path, and a UART's type. The input, cut at NUL bytes, gives the manufacturer, product, serial,
// idVendor, idProduct, the driver's name, the by-id link's name and the UART's type, in a small
// copy of the device tree. The list, its text and its JSON are made of whatever they hold: the JSON
// is valid, each port is found by its own path and as its own adapter, and a list compared with
// itself has not changed.
#include <filesystem>

#include "cli/port_listing.h"
#include "fuzz/checks.h"
#include "fuzz/scratch.h"
#include "serial/port_info.h"
#include "serial/port_watch.h"

namespace {

namespace fs = std::filesystem;

// A name that can be a file's: no slash, not empty, not a dot or two, not too long.
std::string FileName(std::string name, const std::string& otherwise) {
    for (char& c : name)
        if (c == '/') c = '_';
    if (name.empty() || name == "." || name == ".." || name.size() > 200) return otherwise;
    return name;
}

// The tree: ttyUSB0 on a USB device, ttyS0 on a platform UART; class/, dev/, by-id/ and
// by-path/ as the system has them.
struct Tree {
    fs::path root = fs::path(ScratchFolder()) / "sys";
    fs::path usb = root / "devices/pci0000:00/usb1/1-1";
    fs::path usbTty = usb / "1-1:1.0/ttyUSB0";
    fs::path uartTty = root / "devices/platform/serial8250/tty/ttyS0";
    fs::path byId = root / "by-id";
    fs::path byPath = root / "by-path";

    Tree() {
        for (const fs::path& dir : {usbTty, uartTty, root / "class/ttyUSB0", root / "class/ttyS0",
                                    root / "dev", byId, byPath})
            fs::create_directories(dir);
        fs::create_directory_symlink(usbTty, root / "class/ttyUSB0/device");
        fs::create_directory_symlink(uartTty, root / "class/ttyS0/device");
        WriteFile((root / "dev/ttyUSB0").string(), "");
        WriteFile((root / "dev/ttyS0").string(), "");
        fs::create_symlink("../dev/ttyUSB0", byPath / "pci-0000:00:1d.0-usb-0:1:1.0-port0");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Tree tree;
    const std::vector<std::string> piece = Pieces(data, size, 8);
    const auto field = [&](size_t i) { return i < piece.size() ? piece[i] : std::string(); };

    const char* const attributes[] = {"manufacturer", "product", "serial", "idVendor", "idProduct"};
    for (size_t i = 0; i < 5; ++i)
        WriteFile((tree.usb / attributes[i]).string(), field(i));
    for (const fs::path& tty : {tree.usbTty, tree.uartTty}) {
        fs::remove(tty / "driver");
        fs::create_directory_symlink("../../drivers/" + FileName(field(5), "ftdi_sio"),
                                     tty / "driver");
    }
    fs::remove_all(tree.byId);
    fs::create_directory(tree.byId);
    fs::create_symlink("../dev/ttyUSB0", tree.byId / FileName(field(6), "usb-adapter"));
    WriteFile((tree.root / "class/ttyS0/type").string(), field(7));

    const std::vector<PortInfo> ports = ListPortInfo(
        (tree.root / "class").string(), (tree.root / "dev").string(), tree.byId.string());
    PortsText(ports);
    FUZZ_CHECK(ValidJson(PortsJson(ports)), "the port list as JSON is not JSON");
    AdapterFinder finder;
    finder.Learn(ports);
    for (const PortInfo& port : ports) {
        FUZZ_CHECK(FindPort(ports, port.path) == &port, "a port not found by its own path");
        FUZZ_CHECK(SameDevice(port, port), "a port is not the same device as itself");
        FUZZ_CHECK(finder.Find(port, ports).same == &port, "an adapter not found in its own list");
    }
    FUZZ_CHECK(ComparePorts(ports, ports).empty(), "a list compared with itself has changed");
    return 0;
}
