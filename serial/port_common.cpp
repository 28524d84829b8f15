// What the port layer does the same way on every platform: the program's one port, putting the
// normal time-outs back, and the text forms of the transfers.
#include "serial/exceptions.h"
#include "serial/port.h"
#include "text/translate.h"

int PortHandle = InvalidHandle;
LineSettings PortSettings{};
CommTimeouts NormalTimeouts{};

void RestoreNormalTimeouts(int handle) {
    CommTimeouts timeouts;
    if (!GetCommTimeouts(handle, timeouts)) throw Exception(Tr("Port", "Com timeout not set!"));
    timeouts = NormalTimeoutValues;
    if (!SetCommTimeouts(handle, timeouts)) throw Exception(Tr("Port", "Com timeout not set!"));
}

uint32_t PortWriteText(int handle, const std::string& text) {
    return PortWrite(handle, text.data(), static_cast<uint32_t>(text.size()));
}

uint32_t PortReadText(int handle, std::string& text, uint32_t count) {
    std::string received(count, '\0');
    uint32_t n = PortRead(handle, received.data(), count);
    received.resize(n);
    text = std::move(received);
    return n;
}
