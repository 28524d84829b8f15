// The USB serial chips that technicians' adapters are built on, known by their USB ids: what a
// chip is called, and which Linux driver module serves it. One table for both platforms.
#pragma once

#include <string>

struct UsbChip {
    const char* name;          // "WCH CH340", as the technician knows the chip
    const char* linuxModule;   // the kernel module that serves it: "ch341"
};

// The chip behind a USB id ("1a86:7523", hexadecimal, either case), or nullptr for an id that
// no common serial chip has. A product of a serial chip maker that the table does not list is
// named for its maker.
const UsbChip* FindUsbChip(const std::string& usbId);

// Any interface of USB class 2 (communications), subclass 2 (abstract control model) is a CDC
// ACM serial port, whatever the id: the ones built into boards and the CH9102 among them.
extern const UsbChip CdcAcmChip;

// FTDI's product id 0000: a chip whose id a vendor driver overwrote (counterfeit FT232R chips).
constexpr const char* DisabledFtdiUsbId = "0403:0000";
