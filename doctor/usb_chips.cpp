/*
 * Maps a USB id such as "1a86:7523" to the record of a known serial adapter chip by scanning a
 * fixed table in order. The id is lower-cased first and must be exactly nine characters with a
 * colon at index 4. Each table line is either an exact id or a "vvvv:*" vendor line. The first
 * line that matches wins, so the table's order decides between an exact product and its vendor's
 * fallback.
 */
#include "doctor/usb_chips.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

struct Entry {
    const char* usbId;  // "vvvv:pppp", or "vvvv:*" for the rest of a maker's products
    UsbChip chip;
};

// Exact ids first: a maker's "*" line only catches what is not listed above it.
const Entry chips[] = {
    {"0403:6001", {"FTDI FT232R", "ftdi_sio"}},
    {"0403:6010", {"FTDI FT2232", "ftdi_sio"}},
    {"0403:6011", {"FTDI FT4232H", "ftdi_sio"}},
    {"0403:6014", {"FTDI FT232H", "ftdi_sio"}},
    {"0403:6015", {"FTDI FT230X/FT231X", "ftdi_sio"}},
    {"0403:0000", {"FTDI chip with product id 0000", "ftdi_sio"}},
    {"0403:*", {"FTDI", "ftdi_sio"}},
    {"1a86:7523", {"WCH CH340", "ch341"}},
    {"1a86:7522", {"WCH CH340", "ch341"}},
    {"1a86:5523", {"WCH CH341", "ch341"}},
    {"1a86:55d4", {"WCH CH9102", "cdc_acm"}},
    {"1a86:55d3", {"WCH CH343", "cdc_acm"}},
    {"1a86:*", {"WCH", "ch341"}},
    {"067b:2303", {"Prolific PL2303", "pl2303"}},
    {"067b:23a3", {"Prolific PL2303GC", "pl2303"}},
    {"067b:23b3", {"Prolific PL2303GB", "pl2303"}},
    {"067b:23c3", {"Prolific PL2303GT", "pl2303"}},
    {"067b:23d3", {"Prolific PL2303GL", "pl2303"}},
    {"067b:23e3", {"Prolific PL2303GE", "pl2303"}},
    {"067b:23f3", {"Prolific PL2303GS", "pl2303"}},
    {"067b:*", {"Prolific", "pl2303"}},
    {"10c4:ea60", {"Silicon Labs CP210x", "cp210x"}},
    {"10c4:ea70", {"Silicon Labs CP2105", "cp210x"}},
    {"10c4:ea71", {"Silicon Labs CP2108", "cp210x"}},
    {"10c4:ea63", {"Silicon Labs CP210x", "cp210x"}},
};

// Takes its copy by value and lowers each byte through unsigned char, because handing a negative
// char to tolower is undefined behaviour.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// This record is not in the table, so FindUsbChip never returns it; callers pick it by interface
// class instead of by id.
const UsbChip CdcAcmChip{"CDC ACM serial port", "cdc_acm"};

const UsbChip* FindUsbChip(const std::string& usbId) {
    const std::string id = Lower(usbId);
    // Rejects any other shape before the scan, such as "1a86:7523a" or "1a86-7523". Without the
    // length check, a five-character "1a86:" would match the "1a86:*" line on its prefix alone.
    if (id.size() != 9 || id[4] != ':') return nullptr;
    for (const Entry& entry : chips) {
        const std::string known = entry.usbId;
        // substr(5) is the text after the colon. For a vendor line it is "*", and then only the
        // prefix "vvvv:" is compared. So "1a86:9999" misses every exact 1a86 line and matches
        // "1a86:*", while "10c4:9999" gives nullptr because vendor 10c4 has no "*" line.
        if (known == id || (known.substr(5) == "*" && known.compare(0, 5, id, 0, 5) == 0))
            return &entry.chip;
    }
    return nullptr;
}
