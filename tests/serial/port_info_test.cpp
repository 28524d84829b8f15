// Which port is which: the adapter's maker, model and serial number and its stable name, read
// from a small copy of the system's device tree.
#include <gtest/gtest.h>

#include "serial/port_info.h"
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
