#include "transfer/transfer_steps.h"

#include <cstdio>

#include "serial/exceptions.h"
#include "serial/port.h"

void CheckStop(TransferReport& report) {
    if (report.StopRequested()) throw EAbort("Abort Async");
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void ReadUntil(int port, std::string& text, const std::string& tail, TransferReport& report) {
    while (!EndsWith(text, tail)) {
        CheckStop(report);
        char c;
        if (PortRead(port, &c, 1) == 1) text += c;
    }
}

std::string ByteName(uint8_t byte) {
    char text[16];
    if (byte >= 0x20 && byte < 0x7F) {
        std::snprintf(text, sizeof text, "0x%02X ('%c')", byte, byte);
    } else {
        std::snprintf(text, sizeof text, "0x%02X", byte);
    }
    return text;
}
