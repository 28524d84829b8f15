// The machine's serial ports, from sysfs.
//
// Every tty that stands for hardware has a "device" link in /sys/class/tty; virtual terminals,
// pseudo-terminals and the console have none. The 8250 driver registers a fixed number of
// ttyS ports whether the hardware is there or not: those whose sysfs type reads 0
// (PORT_UNKNOWN) are phantoms and are left out. No port is opened to learn this: every open
// raises DTR and RTS, which resets boards wired to them and disturbs a port in use. USB
// adapters (ttyUSB, ttyACM) come first, since that is what a technician plugs in, then the
// rest; each group in natural order.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "serial/exceptions.h"
#include "serial/natural_order.h"
#include "serial/port.h"
#include "text/translate.h"

namespace {

// A port of the kernel's serial core (8250 among them) that the driver reserved but no
// hardware answers to. A port without the attribute (a USB adapter) is real.
bool IsPhantomUart(const std::string& classEntry) {
    std::ifstream type(classEntry + "/type");
    int value = -1;
    return type >> value && value == 0;
}

bool IsUsbAdapter(const std::string& name) {
    return name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0;
}

}  // namespace

void ListComPorts(std::vector<std::string>& list, const std::string& sysClassTty,
                  const std::string& devDir) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(sysClassTty.c_str()), closedir);
    if (!dir) throw EIntError(Tr("Ports", "Error get com port list"));

    std::vector<std::string> names;
    while (dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string device = sysClassTty + "/" + name + "/device";
        if (access(device.c_str(), F_OK) != 0) continue;
        if (IsPhantomUart(sysClassTty + "/" + name)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        if (IsUsbAdapter(a) != IsUsbAdapter(b)) return IsUsbAdapter(a);
        return NaturalLess(a, b);
    });
    for (const auto& name : names)
        list.push_back(devDir + "/" + name);
}

void ListComPorts(std::vector<std::string>& list) {
    ListComPorts(list, "/sys/class/tty", "/dev");
}
