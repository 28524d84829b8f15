/*
 * Builds a fake sysfs tree under one root. Every tty gets a class/ entry whose device link leads
 * to its hardware directory, a driver link and an empty node in dev/, and by-id and by-path links
 * point back at those nodes. The constructor lays out the three-port bench through Add and AddTty,
 * and tests extend it afterwards with Add, AddUart, Link and LinkByPath. std::filesystem refuses
 * to make a symlink that already exists, so each tty name can be added only once.
 */
#include "support/device_tree.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Makes the parent folders first. The text always ends with a newline, so an empty text leaves a
// one-line file, as the dev/ nodes are.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text << "\n";
}

// A tty in class/ whose device link leads to dir, bound to driver, with a node in dev/.
void AddTty(const fs::path& root, const std::string& name, const fs::path& dir,
            const std::string& driver) {
    fs::create_directories(dir);
    fs::create_directories(root / "drivers" / driver);
    fs::create_directory_symlink(root / "drivers" / driver, dir / "driver");
    fs::create_directories(root / "class" / name);
    fs::create_directory_symlink(dir, root / "class" / name / "device");
    Write(root / "dev" / name, "");
}

}  // namespace

DeviceTree::DeviceTree(const std::string& rootPath) : root_(rootPath) {
    const fs::path root = rootPath;
    classDir = (root / "class").string();
    devDir = (root / "dev").string();
    byIdDir = (root / "by-id").string();
    fs::create_directories(byIdDir);

    Add({"ttyUSB0", "1-1", "1.0", "0403", "6001", "A50285BI", "ftdi_sio", "0"});
    const fs::path ftdi = root / "devices/pci0000:00/usb1/1-1";
    Write(ftdi / "manufacturer", "FTDI");
    Write(ftdi / "product", "FT232R USB UART");
    Link("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "ttyUSB0");
    ftdiStableName = byIdDir + "/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    // An adapter that reports no strings, only its ids.
    Add({"ttyUSB1", "1-2", "1.0", "1a86", "7523", "", "ch341-uart", "0"});
    // The on-board port bypasses Add, so it has no USB ids and hangs from a platform directory.
    AddTty(root, "ttyAMA0", root / "devices/platform/uart0/tty/ttyAMA0", "uart-pl011");
}

void DeviceTree::Add(const UsbPort& port) {
    const fs::path root = root_;
    // A device in port 2 of the hub in port 1 of bus 1 is 1-1.2, in the hub's directory.
    fs::path device = root / "devices/pci0000:00/usb1";
    // Worked example for place 1-1.2: ports is 1.2, and the dot at index 1 appends 1-1 (the hub).
    // Then 1-1.2 itself is appended, giving usb1/1-1/1-1.2. A place with no dot, such as 1-1,
    // gives usb1/1-1.
    const std::string ports = port.place.substr(port.place.find('-') + 1);
    for (size_t dot = 0; (dot = ports.find('.', dot)) != std::string::npos; ++dot)
        device /= port.place.substr(0, port.place.find('-') + 1 + dot);
    device /= port.place;
    Write(device / "idVendor", port.vendor);
    Write(device / "idProduct", port.product);
    if (!port.serial.empty()) Write(device / "serial", port.serial);
    const fs::path interface = device / (port.place + ":" + port.interface);
    // With no portNumber the tty sits directly in the interface directory, such as 1-1:1.0.
    // Otherwise it gets its own subdirectory holding port_number.
    if (port.portNumber.empty()) {
        AddTty(root, port.tty, interface, port.driver);
    } else {
        AddTty(root, port.tty, interface / port.tty, port.driver);
        Write(interface / port.tty / "port_number", port.portNumber);
    }
}

void DeviceTree::AddUart(const std::string& tty, const std::string& driver, const std::string& type,
                         bool serialBase) {
    const fs::path root = root_;
    const fs::path hardware = root / "devices/platform" / (driver + "." + tty);
    fs::create_directories(hardware);
    fs::create_directories(root / "drivers" / driver);
    fs::create_directory_symlink(root / "drivers" / driver, hardware / "driver");
    fs::path device = hardware;
    // Each pass nests one level deeper, each level with its own driver and subsystem links. For
    // driver serial8250 and tty ttyS0, device becomes
    // serial8250.ttyS0/serial8250.ttyS0:0/serial8250.ttyS0:0.0, and the tty hangs from the
    // innermost.
    if (serialBase) {
        const fs::path bus = root / "bus/serial-base";
        const std::string name = driver + "." + tty;
        for (const std::string part : {"ctrl", "port"}) {
            device /= part == "ctrl" ? name + ":0" : name + ":0.0";
            fs::create_directories(device);
            fs::create_directories(bus / "drivers" / part);
            fs::create_directory_symlink(bus / "drivers" / part, device / "driver");
            fs::create_directory_symlink(bus, device / "subsystem");
        }
    }
    fs::create_directories(device / "tty" / tty);
    fs::create_directories(root / "class" / tty);
    fs::create_directory_symlink(device, root / "class" / tty / "device");
    if (!type.empty()) Write(root / "class" / tty / "type", type);
    Write(root / "dev" / tty, "");
}

namespace {

void LinkIn(const fs::path& folder, const std::string& name, const std::string& tty) {
    fs::create_directories(folder);
    const fs::path link = folder / name;
    // Removing the old link first lets a name be pointed elsewhere, since create_symlink throws on
    // an existing link. The relative target resolves from by-id or by-path to the dev/ folder
    // beside it under the root.
    fs::remove(link);
    fs::create_symlink("../dev/" + tty, link);
}

}  // namespace

void DeviceTree::Link(const std::string& name, const std::string& tty) {
    LinkIn(byIdDir, name, tty);
}

void DeviceTree::LinkByPath(const std::string& name, const std::string& tty) {
    LinkIn(fs::path(root_) / "by-path", name, tty);
}
