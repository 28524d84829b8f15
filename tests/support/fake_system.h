// A small fake Linux system under one root, for the doctor: USB adapters in sysfs with their
// interfaces and drivers, ttys and their nodes, processes and what they hold open, lock files,
// groups, the kernel's module lists, udev rules and systemd unit links. Only what the doctor
// reads is made.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class FakeSystem {
  public:
    explicit FakeSystem(std::string root);

    struct Adapter {
        std::string place;    // 1-2
        std::string vendor;   // 1a86
        std::string product;  // 7523
        std::string driver;   // bound to its interface: ch341, usbfs, or empty for none
        std::string tty;      // the port it gave (ttyUSB0), or empty
        int device = 2;       // its number on bus 1 (/dev/bus/usb/001/002)
        std::string interfaceClass = "ff";
    };
    void AddAdapter(const Adapter& adapter);
    // An on-board port; type "0" where no UART answered.
    void AddUart(const std::string& tty, const std::string& type);
    // A process named name that has paths (under the root: /dev/ttyUSB0) open; one whose open
    // files cannot be looked at (another user's) has no fd folder.
    void AddProcess(int pid, const std::string& name, const std::vector<std::string>& open = {});
    void AddHiddenProcess(int pid, const std::string& name);
    void AddLock(const std::string& tty, int pid);
    // etc/group, with the group of the nodes this makes under the given name.
    void SetNodeGroup(const std::string& name, const std::vector<std::string>& members);
    gid_t NodeGroup() const;
    void SetNodeMode(const std::string& tty, mode_t mode);
    // The kernel's release and its modules: those in modules.dep, those loaded.
    void AddModules(const std::vector<std::string>& present, const std::vector<std::string>& loaded);
    void AddConsole(const std::string& activeConsoles, const std::string& commandLine);
    // A rules file in usr/lib/udev/rules.d; masked: linked to /dev/null in etc/udev/rules.d.
    void AddRules(const std::string& name, bool masked);
    void EnableUnit(const std::string& unit);

    const std::string root;
    const std::string release = "6.1.0-test";

  private:
    void Write(const std::string& path, const std::string& text) const;
    void Link(const std::string& target, const std::string& path) const;
};
