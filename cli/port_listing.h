// "trovelin-cli ports": each port with what the system tells of it, as text for a technician
// at a bench with several adapters, or as JSON for a script.
#pragma once

#include <string>
#include <vector>

#include "serial/port_info.h"

// One port a line: its path, then what it is (the kind, the maker and model, the serial number,
// the USB id); its stable name, where it has one, and whether it is the system's console, on
// indented lines below.
std::string PortsText(const std::vector<PortInfo>& ports);

// What the port is, on one line: the kind, the maker and model, the serial number, the USB id.
std::string PortDescription(const PortInfo& port);

// An array of objects with the keys path, description, maker, model, serial_number, usb_id and
// stable_name (null where the system tells nothing), and console (true or false). more: the
// members of further objects, put after the ports (the adapters without a port).
std::string PortsJson(const std::vector<PortInfo>& ports, const std::vector<std::string>& more = {});
// The members of one port's object in that array, without the braces.
std::string PortJsonFields(const PortInfo& port);

// text as a JSON string, quotes included. Quotes, backslashes and control characters are
// escaped; bytes that are not UTF-8 (a Windows device text in its code page) are read as
// Latin-1, so the result is always valid JSON.
std::string JsonString(const std::string& text);
// Text that a USB device or another program chose (a product name, a process name) as a terminal
// may show it: control bytes become their Unicode control pictures (ESC as U+241B) and UTF-8's
// C1 controls U+FFFD, so that none of it acts on the terminal; the rest, UTF-8 included, stays.
std::string TerminalText(const std::string& text);
