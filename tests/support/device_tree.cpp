#include "support/device_tree.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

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

DeviceTree::DeviceTree(const std::string& rootPath) {
    const fs::path root = rootPath;
    const fs::path ftdi = root / "devices/pci0000:00/usb1/1-1";
    Write(ftdi / "idVendor", "0403");
    Write(ftdi / "idProduct", "6001");
    Write(ftdi / "manufacturer", "FTDI");
    Write(ftdi / "product", "FT232R USB UART");
    Write(ftdi / "serial", "A50285BI");
    AddTty(root, "ttyUSB0", ftdi / "1-1:1.0/ttyUSB0", "ftdi_sio");
    // An adapter that reports no strings, only its ids.
    const fs::path bare = root / "devices/pci0000:00/usb1/1-2";
    Write(bare / "idVendor", "1a86");
    Write(bare / "idProduct", "7523");
    AddTty(root, "ttyUSB1", bare / "1-2:1.0/ttyUSB1", "ch341-uart");
    AddTty(root, "ttyAMA0", root / "devices/platform/uart0/tty/ttyAMA0", "uart-pl011");
    fs::create_directories(root / "by-id");
    fs::create_symlink("../dev/ttyUSB0",
                       root / "by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");

    classDir = (root / "class").string();
    devDir = (root / "dev").string();
    byIdDir = (root / "by-id").string();
    ftdiStableName = (root / "by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0").string();
}
