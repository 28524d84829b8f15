// The machine's serial ports, from sysfs.
//
// Every tty that stands for hardware has a "device" link in /sys/class/tty; virtual terminals,
// pseudo-terminals and the console have none. The 8250 driver registers a fixed number of
// ttyS ports whether the hardware is there or not: those whose TIOCGSERIAL type is
// PORT_UNKNOWN (or whose device node is missing) are phantoms and are left out. USB adapters
// (ttyUSB, ttyACM) come first, since that is what a technician plugs in, then the rest; each group
// in natural order.
#include <dirent.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "serial/exceptions.h"
#include "serial/natural_order.h"
#include "serial/port.h"

namespace {

// An 8250 port that the driver reserved but no hardware answers to. A port we may not open
// is kept: it may well be real, and the open will tell the technician why it fails.
bool IsPhantom8250(const std::string& device) {
    int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno != EACCES && errno != EPERM && errno != EBUSY;
    serial_struct info{};
    bool phantom = ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type == PORT_UNKNOWN;
    close(fd);
    return phantom;
}

bool IsUsbAdapter(const std::string& name) {
    return name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0;
}

}  // namespace

void ListComPorts(std::vector<std::string>& list, const std::string& sysClassTty,
                  const std::string& devDir) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(sysClassTty.c_str()), closedir);
    if (!dir) throw EIntError("Error get com port list");

    std::vector<std::string> names;
    while (dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string device = sysClassTty + "/" + name + "/device";
        if (access(device.c_str(), F_OK) != 0) continue;
        if (name.rfind("ttyS", 0) == 0 && IsPhantom8250(devDir + "/" + name)) continue;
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
