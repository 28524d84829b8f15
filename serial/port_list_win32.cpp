// The machine's COM ports, from the registry key in which Windows names every serial port that
// is present: on-board ports, USB adapters and virtual ports alike, each value a name such as
// COM3. Unlike the print spooler's port list, it holds no printer ports and no ports that are
// gone. Names stay whole, so COM10 is listed as COM10, in natural order (COM2 before COM10).
#include "serial/port_list_win32.h"

#include <algorithm>
#include <memory>

#include "serial/exceptions.h"
#include "serial/natural_order.h"
#include "serial/port.h"
#include "text/translate.h"

namespace {

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

}  // namespace

void ListComPorts(std::vector<std::string>& list, HKEY root, const char* path) {
    HKEY opened = nullptr;
    LONG status = RegOpenKeyExA(root, path, 0, KEY_QUERY_VALUE, &opened);
    if (status == ERROR_FILE_NOT_FOUND) return;  // made by Windows once a serial port exists
    if (status != ERROR_SUCCESS) throw EIntError(Tr("Ports", "Error get com port list"));
    Key key(opened);

    std::vector<std::string> names;
    for (DWORD i = 0;; ++i) {
        char valueName[16384];  // the longest value name the registry allows
        DWORD valueNameSize = sizeof valueName;
        char data[256] = {};
        DWORD dataSize = sizeof data - 1;
        DWORD type = 0;
        status = RegEnumValueA(key.get(), i, valueName, &valueNameSize, nullptr, &type,
                               reinterpret_cast<BYTE*>(data), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status == ERROR_MORE_DATA) continue;  // no port name is that long
        if (status != ERROR_SUCCESS) throw EIntError(Tr("Ports", "Error get com port list"));
        if (type == REG_SZ && data[0] != '\0') names.emplace_back(data);
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    list.insert(list.end(), names.begin(), names.end());
}

void ListComPorts(std::vector<std::string>& list) {
    ListComPorts(list, HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM");
}
