// Events go straight to file descriptor 1. A reader that has gone away (EPIPE) is not an error
// of the sim: the parent-death signal ends the process soon enough.
#include "sim/events.h"

#include <unistd.h>

#include <cerrno>

void Event(std::string_view line) {
    std::string text(line);
    text += '\n';
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string HexByte(unsigned char byte) {
    static const char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

std::string Printable(std::string_view bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            text += static_cast<char>(c);
        } else {
            text += "\\x" + HexByte(c);
        }
    }
    return text;
}

std::string Hex(std::string_view bytes) {
    if (bytes.empty()) return "none";
    std::string text;
    for (unsigned char c : bytes)
        text += HexByte(c);
    return text;
}
