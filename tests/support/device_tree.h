// A small copy of the system's device tree (sysfs), for the tests of what the ports are: a
// bench with an FTDI adapter that has a stable name, a CH340 adapter that reports only its
// ids, and an on-board port. Tests add more adapters where they need them.
#pragma once

#include <string>

struct DeviceTree {
    // Builds the tree under root (an empty directory).
    explicit DeviceTree(const std::string& root);

    // A USB adapter's port, as a driver puts it into the tree.
    struct UsbPort {
        std::string tty;        // ttyUSB2
        std::string place;      // the USB port path: 1-3.2
        std::string interface;  // 1.0
        std::string vendor, product, serial;  // serial empty: the adapter has none
        std::string driver;                   // ftdi_sio, cdc_acm...
        std::string portNumber;  // usb-serial's number of the port in its interface, or empty
                                 // for cdc_acm, whose tty hangs from the interface itself
    };
    void Add(const UsbPort& port);
    // A built-in UART's tty, under the device that driver is bound to; through the serial core's
    // controller and port devices (bus serial-base) as kernels since 6.5 have them, when
    // serialBase. type is its sysfs type (the kernel's PORT_ number); none when empty.
    void AddUart(const std::string& tty, const std::string& driver, const std::string& type,
                 bool serialBase);
    // /dev/serial/by-id/name, pointing at tty's node.
    void Link(const std::string& name, const std::string& tty);
    // /dev/serial/by-path/name (beside by-id), pointing at tty's node.
    void LinkByPath(const std::string& name, const std::string& tty);

    // What ListPortInfo takes: the class directory, the device directory, the by-id directory.
    std::string classDir;
    std::string devDir;
    std::string byIdDir;
    // The FTDI adapter's stable name.
    std::string ftdiStableName;

  private:
    std::string root_;
};
