// The USB identity of a COM port's device as Windows records it; the parser is here for tests.
#pragma once

#include <string>

struct UsbIdentity {
    std::string usbId;         // "0403:6001", or empty when the device is no USB device
    std::string serialNumber;  // the adapter's serial number, or empty when it has none
    std::string place;         // the instance ID of a USB device (PortInfo::place)
    std::string usbInterface;  // the letter of the chip's port under FTDI's driver, or empty
};

// From the device's first hardware ID and its instance ID, in both forms that USB serial
// adapters have: Windows' own USB enumerator (USB\VID_0403&PID_6001, instance
// USB\VID_0403&PID_6001\A50285BI; an ID with '&' in its last part is one Windows made up from
// the place of an adapter without a serial number) and FTDI's driver, whose ports sit under its
// own enumerator (FTDIBUS\COMPORT&VID_0403&PID_6001, instance
// FTDIBUS\VID_0403+PID_6001+A50285BIA\0000, where the driver adds the letter of the chip's
// port, A for the first, to the serial number). A made-up ID is no serial number in either form.
UsbIdentity UsbIdentityOf(const std::string& hardwareId, const std::string& instanceId);
