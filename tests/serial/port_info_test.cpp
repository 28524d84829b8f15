// Which port is which: what sysfs tells of each adapter (maker, model, serial number, stable name,
// where it is plugged in), read from a small copy of the system's device tree; how an adapter is
// found again in a later reading; and the watch that says when to read again.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <linux/netlink.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "serial/port_info.h"
#include "serial/port_watch.h"
#include "support/device_tree.h"
#include "support/files.h"

namespace {

TEST(PortInfo, TellsEachAdapterByWhatItIsAndWhereItIsPluggedIn) {
    TempDir tmp;
    DeviceTree tree(tmp.Path());
    // Two CH340 cables without serial numbers: udev gives both one by-id name, pointing at the
    // one that came last, so each is named by its USB port where udev made that name.
    tree.Add({"ttyUSB2", "1-3.2", "1.0", "1a86", "7523", "", "ch341-uart", "0"});
    tree.Link("usb-1a86_USB_Serial-if00-port0", "ttyUSB2");
    tree.LinkByPath("pci-0000:00:14.0-usb-0:3.2:1.0-port0", "ttyUSB2");
    // A counterfeit FTDI chip carrying the real one's serial number: while both are plugged in,
    // each is named by its USB port too.
    tree.Add({"ttyUSB4", "1-5", "1.0", "0403", "6001", "A50285BI", "ftdi_sio", "0"});
    tree.LinkByPath("pci-0000:00:14.0-usb-0:1:1.0-port0", "ttyUSB0");
    tree.LinkByPath("pci-0000:00:14.0-usb-0:5:1.0-port0", "ttyUSB4");
    // The second port of a driver that gives one interface several, and a CDC ACM adapter on
    // its second interface, whose tty hangs from the interface itself.
    tree.Add({"ttyUSB3", "2-1", "1.0", "9710", "7840", "MCS1", "mos7840", "1"});
    tree.Add({"ttyACM0", "1-4", "1.2", "2341", "0043", "7593231", "cdc_acm", ""});
    const auto ports = ListPortInfo(tree.classDir, tree.devDir, tree.byIdDir);

    struct Expected {
        std::string tty, stableName, serialNumber, usbId, place, usbInterface, description;
    };
    const std::string byPath = tmp.Path() + "/by-path/pci-0000:00:14.0-usb-0:";
    const Expected expected[] = {
        {"ttyACM0", "", "7593231", "2341:0043", "1-4", "1.2", "USB serial adapter"},
        {"ttyUSB0", byPath + "1:1.0-port0", "A50285BI", "0403:6001", "1-1", "1.0",
         "USB serial adapter"},
        {"ttyUSB1", "", "", "1a86:7523", "1-2", "1.0", "USB serial adapter"},
        {"ttyUSB2", byPath + "3.2:1.0-port0", "", "1a86:7523", "1-3.2", "1.0",
         "USB serial adapter"},
        {"ttyUSB3", "", "MCS1", "9710:7840", "2-1", "1.0 port 1", "USB serial adapter"},
        {"ttyUSB4", byPath + "5:1.0-port0", "A50285BI", "0403:6001", "1-5", "1.0",
         "USB serial adapter"},
        {"ttyAMA0", "", "", "", "", "", "serial port (uart-pl011)"},
    };
    ASSERT_EQ(ports.size(), std::size(expected));
    for (size_t i = 0; i < ports.size(); ++i) {
        const Expected& e = expected[i];
        const PortInfo& port = ports[i];
        EXPECT_EQ(port.path, tree.devDir + "/" + e.tty);
        EXPECT_EQ(port.stableName, e.stableName) << e.tty;
        EXPECT_EQ(port.serialNumber, e.serialNumber) << e.tty;
        EXPECT_EQ(port.usbId, e.usbId) << e.tty;
        EXPECT_EQ(port.place, e.place) << e.tty;
        EXPECT_EQ(port.usbInterface, e.usbInterface) << e.tty;
        EXPECT_EQ(port.description, e.description) << e.tty;
    }
    EXPECT_EQ(ports[1].maker, "FTDI");
    EXPECT_EQ(ports[1].model, "FT232R USB UART");
    EXPECT_EQ(ports[2].maker, "");
}

// A built-in UART by the type the kernel found, else by its driver, never by the serial core's
// own devices in between; the system's console marked, as the kernel lists it and as its
// command line names it.
TEST(PortInfo, TellsABuiltInUartByItsTypeAndMarksTheConsole) {
    TempDir tmp;
    DeviceTree tree(tmp.Path());
    tree.AddUart("ttyS0", "serial", "4", true);         // a PC's COM1 on a current kernel
    tree.AddUart("ttyS1", "serial8250", "3", false);    // on an older one
    tree.AddUart("ttyS2", "serial8250", "0", false);    // reserved, no hardware: not listed
    tree.AddUart("ttyAMA1", "uart-pl011", "32", true);  // a type of the driver's own
    tree.AddUart("ttyS4", "exar_serial", "", true);
    std::filesystem::create_directories(tmp.File("class/console"));
    std::ofstream(tmp.File("class/console/active")) << "tty0 ttyS0\n";
    std::ofstream(tmp.File("cmdline"))
        << "BOOT_IMAGE=/vmlinuz root=/dev/sda1 console=tty1 console=/dev/ttyAMA0,115200n8 "
           "consoleblank=0 quiet -- console=ttyS4\n";

    struct Expected {
        std::string tty, description;
        bool console;
    };
    const Expected expected[] = {
        {"ttyUSB0", "USB serial adapter", false},
        {"ttyUSB1", "USB serial adapter", false},
        {"ttyAMA0", "serial port (uart-pl011)", true},  // console= on the command line
        {"ttyAMA1", "serial port (uart-pl011)", false},
        {"ttyS0", "serial port (16550A)", true},  // listed as the active console
        {"ttyS1", "serial port (16550)", false},
        // named after "--" on the command line: init's, not the kernel's
        {"ttyS4", "serial port (exar_serial)", false},
    };
    const auto ports = ListPortInfo(tree.classDir, tree.devDir, tree.byIdDir, tmp.File("cmdline"));
    ASSERT_EQ(ports.size(), std::size(expected));
    for (size_t i = 0; i < ports.size(); ++i) {
        EXPECT_EQ(ports[i].path, tree.devDir + "/" + expected[i].tty);
        EXPECT_EQ(ports[i].description, expected[i].description) << expected[i].tty;
        EXPECT_EQ(ports[i].console, expected[i].console) << expected[i].tty;
    }
    // Without the command line only the active list tells.
    const auto noCommandLine = ListPortInfo(tree.classDir, tree.devDir, tree.byIdDir);
    EXPECT_FALSE(noCommandLine[2].console);
    EXPECT_TRUE(noCommandLine[4].console);
}

PortInfo Usb(const std::string& path, const std::string& serialNumber, const std::string& place) {
    PortInfo port;
    port.path = path;
    port.usbId = "1a86:7523";
    port.usbInterface = "1.0";
    port.serialNumber = serialNumber;
    port.place = place;
    return port;
}

// Where an adapter listed earlier is in a new reading: the port that is it, and those of its
// kind that may be it but cannot be told from it.
TEST(AdapterFinder, FindsAnAdapterByItsOwnSerialNumberElseByItsPlace) {
    const PortInfo serial = Usb("/dev/ttyUSB0", "A1", "1-1");
    const PortInfo bare = Usb("/dev/ttyUSB0", "", "1-1");
    PortInfo otherModel = bare;
    otherModel.usbId = "067b:2303";
    PortInfo secondPort = serial;
    secondPort.usbInterface = "1.1";
    PortInfo secondPortElsewhere = secondPort;  // on Windows each port has a place of its own
    secondPortElsewhere.place = "1-9";
    PortInfo uart;
    uart.path = "/dev/ttyS0";
    PortInfo unplaced = bare;
    unplaced.place = "";

    struct Case {
        const char* what;
        std::vector<std::vector<PortInfo>> earlier;  // readings before now
        PortInfo adapter;
        std::vector<PortInfo> now;
        int same;                // index in now, or -1
        std::vector<int> alike;  // indexes in now
    };
    const Case cases[] = {
        {"its own serial number, in another socket under another name", {}, serial,
         {Usb("/dev/ttyUSB3", "A1", "1-4")}, 0, {}},
        {"no serial number, back in its socket under another name", {}, bare,
         {Usb("/dev/ttyUSB1", "", "1-1")}, 0, {}},
        {"no serial number, a cable of its kind in another socket, under its old name", {}, bare,
         {Usb("/dev/ttyUSB0", "", "1-2")}, -1, {0}},
        {"another model in its socket", {}, bare, {otherModel}, -1, {}},
        {"the other port of its chip", {}, serial, {secondPort}, -1, {}},
        {"twins with one serial number: the one in its socket", {}, serial,
         {Usb("/dev/ttyUSB1", "A1", "1-2"), Usb("/dev/ttyUSB2", "A1", "1-1")}, 1, {0}},
        {"twins with one serial number, both elsewhere", {}, serial,
         {Usb("/dev/ttyUSB1", "A1", "1-2"), Usb("/dev/ttyUSB2", "A1", "1-3")}, -1, {0, 1}},
        {"a serial number once seen on twins is no adapter's own any more",
         {{serial, Usb("/dev/ttyUSB1", "A1", "1-2")}}, serial,
         {Usb("/dev/ttyUSB2", "A1", "1-3")}, -1, {0}},
        {"the ports of one chip share its serial number, and are no twins",
         {{serial, secondPortElsewhere}}, serial, {Usb("/dev/ttyUSB3", "A1", "1-4")}, 0, {}},
        {"an on-board port by its path", {}, uart, {bare, uart}, 1, {}},
        {"an adapter whose place is not known, by its path", {}, unplaced,
         {Usb("/dev/ttyUSB1", "", "1-1"), unplaced}, 1, {}},
        {"a pseudo-terminal is never listed", {}, Usb("/dev/pts/3", "", ""), {bare}, -1, {}},
    };
    for (const Case& c : cases) {
        AdapterFinder finder;
        for (const auto& reading : c.earlier)
            finder.Learn(reading);
        finder.Learn(c.now);
        const AdapterFinder::Found found = finder.Find(c.adapter, c.now);
        EXPECT_EQ(found.same, c.same < 0 ? nullptr : &c.now[c.same]) << c.what;
        std::vector<int> alike;
        for (const PortInfo* port : found.alike)
            alike.push_back(static_cast<int>(port - c.now.data()));
        EXPECT_EQ(alike, c.alike) << c.what;
    }
}

// The listed port a name opens: by path, by stable name, and through a symlink of the
// technician's own.
TEST(PortInfo, FindsTheListedPortANameOpens) {
    TempDir tmp;
    const DeviceTree tree(tmp.Path());
    const auto ports = ListPortInfo(tree.classDir, tree.devDir, tree.byIdDir);
    const std::string mine = tmp.File("bench-left");
    ASSERT_EQ(symlink((tree.devDir + "/ttyUSB1").c_str(), mine.c_str()), 0);
    EXPECT_EQ(FindPort(ports, tree.devDir + "/ttyUSB0"), &ports[0]);
    EXPECT_EQ(FindPort(ports, tree.ftdiStableName), &ports[0]);
    EXPECT_EQ(FindPort(ports, mine), &ports[1]);
    EXPECT_EQ(FindPort(ports, "/dev/pts/7"), nullptr);
}

// Whether this machine gives the kernel's device events to a program like this one.
bool SystemGivesDeviceEvents() {
    const int socket = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    if (socket < 0) return false;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = 1;
    const bool bound = bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return bound;
}

size_t ThreadsOfThisProcess() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

// Where the system gives device events the watch follows them on a thread of its own, and
// stopping it ends that thread; where it gives none the watch says why.
TEST(PortWatch, StartsAndStops) {
    const size_t threads = ThreadsOfThisProcess();
    {
        PortWatch watch([] {});
        if (!SystemGivesDeviceEvents()) {
            EXPECT_FALSE(watch.Watching());
            EXPECT_TRUE(watch.Why().starts_with("the port list is not followed: ")) << watch.Why();
            return;
        }
        ASSERT_TRUE(watch.Watching()) << watch.Why();
        EXPECT_EQ(watch.Why(), "");
        EXPECT_EQ(ThreadsOfThisProcess(), threads + 1);
    }
    // The thread is joined; the kernel lets go of its entry a moment after. Generous: only a
    // thread that never ends fails this.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ThreadsOfThisProcess() != threads && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ThreadsOfThisProcess(), threads);
}

}  // namespace
