// Which port is which: the adapter's maker, model and serial number and its stable name, read
// from a small copy of the system's device tree.
#include <gtest/gtest.h>

#include <unistd.h>

#include "serial/port_info.h"
#include "serial/port_watch.h"
#include "support/device_tree.h"
#include "support/files.h"

TEST(PortInfo, TellsEachAdapterByMakerModelSerialAndStableName) {
    TempDir tmp;
    const DeviceTree tree(tmp.Path());
    const std::string& dev = tree.devDir;
    const auto ports = ListPortInfo(tree.classDir, tree.devDir, tree.byIdDir);

    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0].path, dev + "/ttyUSB0");
    EXPECT_EQ(ports[0].stableName, tree.ftdiStableName);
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

// What identifies an adapter across re-plugging, and the listed port a name opens, from the same
// tree: by path, by stable name, and through a symlink of the technician's own.
TEST(PortInfo, AnAdapterIsKnownByItsStableNameOrSerialNumber) {
    TempDir tmp;
    const DeviceTree tree(tmp.Path());
    const auto ports = ListPortInfo(tree.classDir, tree.devDir, tree.byIdDir);
    EXPECT_EQ(PortIdentity(ports[0]), tree.ftdiStableName);
    EXPECT_EQ(PortIdentity(ports[1]), tree.devDir + "/ttyUSB1");  // no serial number, no link
    PortInfo serialOnly = ports[1];
    serialOnly.serialNumber = "5&2C0E4F";
    EXPECT_EQ(PortIdentity(serialOnly), "usb:1a86:7523:5&2C0E4F");

    const std::string mine = tmp.File("bench-left");
    ASSERT_EQ(symlink((tree.devDir + "/ttyUSB1").c_str(), mine.c_str()), 0);
    EXPECT_EQ(FindPort(ports, tree.devDir + "/ttyUSB0"), &ports[0]);
    EXPECT_EQ(FindPort(ports, tree.ftdiStableName), &ports[0]);
    EXPECT_EQ(FindPort(ports, mine), &ports[1]);
    EXPECT_EQ(FindPort(ports, "/dev/pts/7"), nullptr);
}

// The watch sleeps until the system reports a device or it is stopped; stopping it ends its
// thread at once (the sanitizer builds check that nothing of it is left).
TEST(PortWatch, StartsAndStops) {
    PortWatch watch([] {});
    if (!watch.Watching()) {
        EXPECT_NE(watch.Why(), "");
    }
}
