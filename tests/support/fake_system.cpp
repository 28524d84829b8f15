/*
 * Lays out a fake Linux system beneath root: each Add or Set call writes the sysfs, /dev, /proc,
 * /etc, lock, module, udev and systemd files a reader looks at. All writing goes through Write and
 * Link, which prefix root to the path made and create its parent folders. Link takes its target as
 * given, so callers prefix root where the link must resolve inside the fake tree. The constructor
 * makes the base folders and writes the release that AddModules reuses for its module folder.
 */
#include "support/fake_system.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

FakeSystem::FakeSystem(std::string rootPath) : root(std::move(rootPath)) {
    for (const char* dir : {"/sys/bus/usb/devices", "/sys/class/tty", "/dev", "/proc", "/run/lock",
                            "/etc", "/sys/module"})
        fs::create_directories(root + dir);
    Write("/proc/sys/kernel/osrelease", release);
    Write("/proc/cmdline", "BOOT_IMAGE=/vmlinuz root=/dev/sda1 ro quiet");
}

void FakeSystem::Write(const std::string& path, const std::string& text) const {
    fs::create_directories(fs::path(root + path).parent_path());
    std::ofstream(root + path) << text << "\n";
}

void FakeSystem::Link(const std::string& target, const std::string& path) const {
    fs::create_directories(fs::path(root + path).parent_path());
    fs::create_symlink(target, root + path);
}

void FakeSystem::AddAdapter(const Adapter& a) {
    const std::string dir = "/sys/devices/pci0000:00/usb1/" + a.place;
    Write(dir + "/idVendor", a.vendor);
    Write(dir + "/idProduct", a.product);
    Write(dir + "/busnum", "1");
    Write(dir + "/devnum", std::to_string(a.device));
    // The bus-wide device list holds a link to the device directory.
    Link(root + dir, "/sys/bus/usb/devices/" + a.place);
    const std::string interface = dir + "/" + a.place + ":1.0";
    Write(interface + "/bInterfaceClass", a.interfaceClass);
    // Only class 02 gets subclass 02, which is what the cdc_acm alias in AddModules matches
    // (ic02isc02).
    Write(interface + "/bInterfaceSubClass", a.interfaceClass == "02" ? "02" : "00");
    char alias[96];
    std::snprintf(alias, sizeof alias, "usb:v%sp%sd0264dcFFdsc00dp00ic%sisc00ip00in00",
                  a.vendor.c_str(), a.product.c_str(), a.interfaceClass.c_str());
    // Positions 5–8 and 10–13 are the four-digit vendor and product right after usb:v and p. So
    // vendor 1a86 becomes 1A86 and matches the upper-case ids in the module aliases. Ids of any
    // other length would shift these positions.
    std::string upper = alias;
    for (size_t i : {5, 6, 7, 8, 10, 11, 12, 13})  // the ids' hexadecimal digits
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    Write(interface + "/modalias", upper);
    if (!a.driver.empty()) {
        fs::create_directories(root + "/sys/bus/usb/drivers/" + a.driver);
        Link(root + "/sys/bus/usb/drivers/" + a.driver, interface + "/driver");
    }
    char node[32];
    // Device 2 gives /dev/bus/usb/001/002.
    std::snprintf(node, sizeof node, "/dev/bus/usb/001/%03d", a.device);
    Write(node, "");
    if (!a.tty.empty()) {
        Write(interface + "/" + a.tty + "/port_number", "0");
        Link(root + interface + "/" + a.tty, "/sys/class/tty/" + a.tty + "/device");
        Write("/dev/" + a.tty, "");
        SetNodeMode(a.tty, 0660);
    }
}

void FakeSystem::AddUart(const std::string& tty, const std::string& type) {
    const std::string dir = "/sys/devices/platform/serial8250/" + tty;
    fs::create_directories(root + dir);
    Link(root + dir, "/sys/class/tty/" + tty + "/device");
    Write("/sys/class/tty/" + tty + "/type", type);
    Write("/dev/" + tty, "");
    SetNodeMode(tty, 0660);
}

void FakeSystem::AddProcess(int pid, const std::string& name, const std::vector<std::string>& open) {
    const std::string dir = "/proc/" + std::to_string(pid);
    Write(dir + "/comm", name);
    fs::create_directories(root + dir + "/fd");
    // Descriptors start at 3, after the standard three, so the first open path becomes fd/3.
    int fd = 3;
    for (const std::string& path : open)
        Link(root + path, dir + "/fd/" + std::to_string(fd++));
}

void FakeSystem::AddHiddenProcess(int pid, const std::string& name) {
    // Only comm is written, so the process is listed but has no fd folder to look into.
    Write("/proc/" + std::to_string(pid) + "/comm", name);
}

void FakeSystem::AddLock(const std::string& tty, int pid) {
    char text[16];
    // The pid is right-aligned in ten columns, so 1234 follows six spaces; Write adds the newline.
    std::snprintf(text, sizeof text, "%10d", pid);
    Write("/run/lock/LCK.." + tty, text);
}

gid_t FakeSystem::NodeGroup() const {
    // The zeroed status gives group 0 when stat fails. The proc folder stands for the nodes
    // because this object made both.
    struct stat status {};
    stat((root + "/proc").c_str(), &status);
    return status.st_gid;
}

void FakeSystem::SetNodeGroup(const std::string& name, const std::vector<std::string>& members) {
    std::string list;
    for (const auto& member : members)
        list += (list.empty() ? "" : ",") + member;
    Write("/etc/group", "root:x:9999:\n" + name + ":x:" + std::to_string(NodeGroup()) + ":" + list);
}

void FakeSystem::SetNodeMode(const std::string& tty, mode_t mode) {
    chmod((root + "/dev/" + tty).c_str(), mode);
}

void FakeSystem::AddModules(const std::vector<std::string>& present,
                            const std::vector<std::string>& loaded) {
    const std::string dir = "/lib/modules/" + release;
    std::string dep, alias;
    const std::vector<std::pair<std::string, std::string>> aliases = {
        {"ch341", "usb:v1A86p7523d*dc*dsc*dp*ic*isc*ip*in*"},
        {"ftdi_sio", "usb:v0403p6001d*dc*dsc*dp*ic*isc*ip*in*"},
        {"cdc_acm", "usb:v*p*d*dc*dsc*dp*ic02isc02ip*in*"}};
    for (const auto& module : present) {
        // Every present module gets a dep line on usbserial, but an alias line only when it is one
        // of the three names in aliases.
        dep += "kernel/drivers/usb/serial/" + module + ".ko.xz: kernel/drivers/usb/serial/usbserial.ko.xz\n";
        for (const auto& [name, pattern] : aliases)
            if (name == module) alias += "alias " + pattern + " " + name + "\n";
    }
    Write(dir + "/modules.dep", dep);
    Write(dir + "/modules.alias", alias);
    Write(dir + "/modules.builtin", "kernel/drivers/usb/core/usbcore.ko");
    // A module counts as loaded by its /sys/module folder alone.
    for (const auto& module : loaded)
        fs::create_directories(root + "/sys/module/" + module);
}

void FakeSystem::AddConsole(const std::string& activeConsoles, const std::string& commandLine) {
    Write("/sys/class/tty/console/active", activeConsoles);
    // Overwrites the command line the constructor wrote.
    Write("/proc/cmdline", commandLine);
}

void FakeSystem::AddRules(const std::string& name, bool masked) {
    Write("/usr/lib/udev/rules.d/" + name, "ACTION==\"add\", SUBSYSTEM==\"usb\"");
    // The mask link's target is the literal /dev/null, not the fake root's dev folder.
    if (masked) Link("/dev/null", "/etc/udev/rules.d/" + name);
}

void FakeSystem::EnableUnit(const std::string& unit) {
    // The target is the literal unit path outside root; what is made is the link's presence in the
    // wants folder.
    Link("/usr/lib/systemd/system/" + unit, "/etc/systemd/system/multi-user.target.wants/" + unit);
}
