// How Windows' records of a COM port's device are read: the USB id, the serial number (none
// where Windows or FTDI's driver made the ID up from the place), where it is plugged in, and
// which port of a chip it is.
#include <gtest/gtest.h>

#include "serial/port_info_win32.h"

TEST(PortInfo, ReadsUsbIdSerialNumberAndPlaceInBothEnumeratorsForms) {
    struct Case {
        std::string hardwareId, instanceId, usbId, serialNumber, usbInterface;
    };
    for (const Case& c : {
             Case{"USB\\VID_0403&PID_6001&REV_0600", "USB\\VID_0403&PID_6001\\A50285BI",
                  "0403:6001", "A50285BI", ""},
             Case{"FTDIBUS\\COMPORT&VID_0403&PID_6001",
                  "FTDIBUS\\VID_0403+PID_6001+A50285BIA\\0000", "0403:6001", "A50285BI", "A"},
             Case{"FTDIBUS\\COMPORT&VID_0403&PID_6010", "FTDIBUS\\VID_0403+PID_6010+FT4XQ2B\\0000",
                  "0403:6010", "FT4XQ2", "B"},  // the second port of a two-port chip
             Case{"USB\\VID_1A86&PID_7523&REV_0263", "USB\\VID_1A86&PID_7523\\5&2F8E9D0&0&2",
                  "1a86:7523", "", ""},  // no serial number: Windows made up the ID
             Case{"FTDIBUS\\COMPORT&VID_0403&PID_6001",
                  "FTDIBUS\\VID_0403+PID_6001+5&2F8E9D0&0&3A\\0000", "0403:6001", "", "A"},
             Case{"FTDIBUS\\COMPORT&VID_0403&PID_6001", "FTDIBUS\\VID_0403+PID_6001+A\\0000",
                  "0403:6001", "", ""},  // too short to hold a serial number and a letter
             Case{"ACPI\\PNP0501", "ACPI\\PNP0501\\0", "", "", ""},
         }) {
        const UsbIdentity usb = UsbIdentityOf(c.hardwareId, c.instanceId);
        EXPECT_EQ(usb.usbId, c.usbId) << c.instanceId;
        EXPECT_EQ(usb.serialNumber, c.serialNumber) << c.instanceId;
        EXPECT_EQ(usb.usbInterface, c.usbInterface) << c.instanceId;
        // A USB device is where its instance ID says; an on-board port is known by its name.
        EXPECT_EQ(usb.place, c.usbId.empty() ? "" : c.instanceId) << c.instanceId;
    }
}
