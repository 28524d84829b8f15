// Which port is which: the adapter's maker, model and serial number and its stable name, read
// from a small copy of the system's device tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "serial/port_info.h"
#include "support/files.h"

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

TEST(PortInfo, TellsEachAdapterByMakerModelSerialAndStableName) {
    TempDir tmp;
    const fs::path root = tmp.Path();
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

    const std::string dev = (root / "dev").string();
    const auto ports = ListPortInfo((root / "class").string(), dev, (root / "by-id").string());

    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0].path, dev + "/ttyUSB0");
    EXPECT_EQ(ports[0].stableName,
              (root / "by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0").string());
    EXPECT_EQ(ports[0].maker, "FTDI");
    EXPECT_EQ(ports[0].model, "FT232R USB UART");
    EXPECT_EQ(ports[0].serialNumber, "A50285BI");
    EXPECT_EQ(ports[0].usbId, "0403:6001");
    EXPECT_EQ(ports[0].description, "USB serial adapter");

    EXPECT_EQ(ports[1].path, dev + "/ttyUSB1");
    EXPECT_EQ(ports[1].stableName, "");
    EXPECT_EQ(ports[1].maker, "");
    EXPECT_EQ(ports[1].usbId, "1a86:7523");

    EXPECT_EQ(ports[2].path, dev + "/ttyAMA0");
    EXPECT_EQ(ports[2].usbId, "");
    EXPECT_EQ(ports[2].description, "serial port (uart-pl011)");
}
