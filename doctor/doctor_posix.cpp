// What Linux tells of its serial side, read from files under one root.
//
// An adapter is a USB device (/sys/bus/usb/devices) whose id the chip table knows or that has a
// CDC ACM interface (class 2, subclass 2). Its ports are the ttys whose device lies below it. An
// adapter with no port is explained by its interfaces' drivers: "usbfs" is a program that took
// it over through /dev/bus/usb (found in /proc/*/fd), none is a driver missing (modules.alias
// names the module; modules.dep and /sys/module tell whether it exists and is loaded). A port's
// node tells who may open it (its owner, group and mode against the asker's groups), its lock
// file and /proc who holds it. Machine-wide: ModemManager running or enabled, brltty's udev
// rules not masked.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "doctor/doctor_linux.h"
#include "doctor/usb_chips.h"
#include "serial/port_holders.h"
#include "serial/port_info.h"
#include "serial/port_lock_posix.h"
#include "text/translate.h"

namespace {

namespace fs = std::filesystem;

// Reads only the first line and strips trailing whitespace, which removes sysfs's newline. A file
// that cannot be opened gives an empty string, which callers treat as absent.
std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line;
}

// Binary mode keeps the bytes unchanged. An unreadable file gives an empty string.
std::string WholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns only the target's last component: a driver link to ../../../bus/usb/drivers/ch341 gives
// "ch341". Where there is no link, the result is empty.
std::string LinkName(const fs::path& link) {
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    return error ? std::string() : target.filename().string();
}

// Follows every symlink. An empty path marks one that is missing or unreadable, so callers test
// empty().
fs::path Canonical(const fs::path& path) {
    std::error_code error;
    fs::path real = fs::canonical(path, error);
    return error ? fs::path() : real;
}

// The added '/' keeps out a sibling whose name merely starts the same way: .../1-1.2 is not below
// .../1-1, while .../1-1/1-1.2 is. Equality does not count, so callers test it separately.
bool Below(const fs::path& path, const fs::path& dir) {
    const std::string p = path.string(), d = dir.string() + "/";
    return p.compare(0, d.size(), d) == 0;
}

// Digits only, with no sign and no blanks; an empty text is not a number.
bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c); });
}

// One character class at pattern[i] ("[0-9]", "[!a]"): whether c is in it; end is where the
// class ends (after its ']'), or npos when it does not end (then '[' is a plain character).
bool InClass(const std::string& pattern, size_t i, char c, size_t& end) {
    // k starts at the first character after '['.
    size_t k = i + 1;
    // Both '!' and '^' count as negation.
    const bool negated = k < pattern.size() && (pattern[k] == '!' || pattern[k] == '^');
    if (negated) ++k;
    bool in = false;
    // The first member is taken even if it is ']', so "[]a]" holds ']' and 'a'.
    for (bool first = true; k < pattern.size() && (first || pattern[k] != ']'); first = false) {
        // A range needs a character after '-' that is not ']', so "[a-]" holds 'a' and '-'. Ranges
        // compare char values: "[0-9]" holds '5'.
        if (k + 2 < pattern.size() && pattern[k + 1] == '-' && pattern[k + 2] != ']') {
            in = in || (pattern[k] <= c && c <= pattern[k + 2]);
            k += 3;
        } else {
            in = in || pattern[k] == c;
            ++k;
        }
    }
    // The pattern ended before any closing ']'.
    if (k >= pattern.size()) {
        end = std::string::npos;
        return false;
    }
    end = k + 1;
    // Negation flips membership: "[!a]" against 'b' is true.
    return in != negated;
}

// A shell pattern of modules.alias (*, ?, [...]) against a whole text. A failed match goes
// back to the last '*' only: the time grows with the two lengths, never exponentially.
bool GlobMatch(const std::string& pattern, const std::string& text) {
    // star is the pattern position just after the last '*' seen, and resume is the text position
    // that star's match was last tried from. npos means no '*' so far, so a mismatch fails
    // outright.
    size_t p = 0, t = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        size_t next = std::string::npos;
        bool step = false;
        if (p < pattern.size()) {
            const char c = pattern[p];
            // A '*' first matches nothing: the pattern moves on and the text position stays.
            if (c == '*') {
                star = ++p;
                resume = t;
                continue;
            }
            if (c == '?') {
                step = true;
                next = p + 1;
            } else if (c == '[') {
                size_t end = 0;
                const bool in = InClass(pattern, p, text[t], end);
                // An unclosed class is a literal '[' that advances the pattern by one.
                if (end == std::string::npos) {
                    step = text[t] == '[';
                    next = p + 1;
                } else {
                    step = in;
                    next = end;
                }
            } else {
                step = c == text[t];
                next = p + 1;
            }
        }
        if (step) {
            p = next;
            ++t;
        } else if (star != std::string::npos) {
            p = star;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Once the text is used up, only trailing '*'s may remain, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// The machine as read under its root.
class Machine {
  public:
    // Keeps a reference to system, so the LinuxSystem must outlive the Machine.
    explicit Machine(const LinuxSystem& system) : system_(system), root_(system.root) {}

    // This is string concatenation, not path joining. An empty root leaves the path as it is; root
    // "/tmp/t" turns "/proc" into "/tmp/t/proc".
    fs::path At(const std::string& path) const { return root_.string() + path; }
    const Asker& Asking() const { return system_.asker; }
    // An empty root means the live machine, where group lookups also ask the user database.
    bool RealMachine() const { return root_.empty(); }

    struct Process {
        int pid;
        std::string name;
    };
    // Every process and its program's name.
    const std::vector<Process>& Processes() {
        // The list is read once per Machine and cached, so later calls see the processes as they
        // were at the first call.
        if (!processesRead_) {
            processesRead_ = true;
            std::error_code error;
            for (fs::directory_iterator it(At("/proc"), error), end; !error && it != end;
                 it.increment(error)) {
                const std::string name = it->path().filename().string();
                // Only numeric /proc entries are processes. comm holds the kernel's short program
                // name, and is empty when unreadable.
                if (IsNumber(name)) processes_.push_back({std::stoi(name), FirstLine(it->path() / "comm")});
            }
            // Sorted by pid, so Running returns the lowest-numbered process of a given name.
            std::sort(processes_.begin(), processes_.end(),
                      [](const Process& a, const Process& b) { return a.pid < b.pid; });
        }
        return processes_;
    }
    // Returns the first match in pid order, or null. The pointer stays valid while the Machine
    // lives, because the list never changes after it is read.
    const Process* Running(const std::string& program) {
        for (const Process& process : Processes())
            if (process.name == program) return &process;
        return nullptr;
    }
    // A /proc entry for the pid, under the root, means the process lives.
    bool Lives(int pid) {
        std::error_code error;
        return fs::exists(At("/proc/" + std::to_string(pid)), error);
    }
    // Both the device path and /proc are taken under the root, so a fake tree's holders are found
    // in the tree.
    std::vector<PortHolder> Holders(const std::string& shownDevice) {
        return PortHolders(At(shownDevice).string(), At("/proc").string());
    }

    std::string KernelRelease() { return FirstLine(At("/proc/sys/kernel/osrelease")); }

    // A group's name and members: root's etc/group in a tree, the user database on the machine.
    bool Group(gid_t gid, GroupEntry& entry) {
        // On the real machine the user database is asked first. When it has no such group, the
        // group file is read anyway.
        if (RealMachine()) {
            if (const group* g = getgrgid(gid)) {
                entry.name = g->gr_name;
                entry.gid = g->gr_gid;
                entry.members.clear();
                for (char** member = g->gr_mem; member && *member; ++member)
                    entry.members.push_back(*member);
                return true;
            }
        }
        // The first line that parses and has the gid wins. When the result is false, entry may
        // still hold the last line parsed, so callers go by the return value.
        std::ifstream in(At("/etc/group"));
        for (std::string line; std::getline(in, line);) {
            if (ParseGroupLine(line, entry) && entry.gid == gid) return true;
        }
        return false;
    }

  private:
    const LinuxSystem& system_;
    fs::path root_;
    bool processesRead_ = false;
    std::vector<Process> processes_;
};

// One USB interface of an adapter, read from its sysfs subdirectory.
struct Interface {
    std::string driver;  // empty: none bound
    std::string modalias;
    // True when the interface's class and subclass are both "02".
    bool cdcAcm = false;
};

// The UsbAdapter shown to the user, plus what only the diagnosis needs. For an adapter that
// FindAdapters returns, chip is never null: it points into the chip table or to CdcAcmChip.
struct Adapter {
    UsbAdapter shown;
    fs::path dir;  // its sysfs directory, symlinks followed
    std::vector<Interface> interfaces;
    std::string busNode;  // /dev/bus/usb/BBB/DDD
    const UsbChip* chip = nullptr;
};

// A tty belongs to the adapter when its device link resolves to the adapter's directory or below
// it. The names come back as /dev/NAME, not under the root, and sorted.
std::vector<std::string> TtysBelow(Machine& machine, const fs::path& dir) {
    std::vector<std::string> ttys;
    std::error_code error;
    for (fs::directory_iterator it(machine.At("/sys/class/tty"), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path device = Canonical(it->path() / "device");
        if (!device.empty() && (device == dir || Below(device, dir)))
            ttys.push_back("/dev/" + it->path().filename().string());
    }
    std::sort(ttys.begin(), ttys.end());
    return ttys;
}

// Walks every USB device, skipping interface entries (their names hold ':'). It keeps a device
// only if the chip table knows its id or it has a CDC ACM interface.
std::vector<Adapter> FindAdapters(Machine& machine) {
    std::vector<Adapter> adapters;
    std::error_code error;
    for (fs::directory_iterator it(machine.At("/sys/bus/usb/devices"), error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.find(':') != std::string::npos) continue;  // an interface
        Adapter adapter;
        adapter.dir = Canonical(it->path());
        const std::string vendor = FirstLine(adapter.dir / "idVendor");
        const std::string product = FirstLine(adapter.dir / "idProduct");
        // A device whose directory cannot be resolved, or whose idVendor is unreadable, is
        // skipped. An unreadable idProduct still gives an id ending in ':'.
        if (adapter.dir.empty() || vendor.empty()) continue;
        UsbAdapter& shown = adapter.shown;
        shown.usbId = vendor + ":" + product;
        // Lower-cased, so "1A86:7523" becomes "1a86:7523" before the table lookup.
        std::transform(shown.usbId.begin(), shown.usbId.end(), shown.usbId.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The sysfs name itself, such as 1-1.2, is the place.
        shown.place = name;
        shown.maker = FirstLine(adapter.dir / "manufacturer");
        shown.model = FirstLine(adapter.dir / "product");
        shown.serialNumber = FirstLine(adapter.dir / "serial");
        std::error_code listError;
        for (fs::directory_iterator sub(adapter.dir, listError), subEnd; !listError && sub != subEnd;
             sub.increment(listError)) {
            const std::string subName = sub->path().filename().string();
            // Interfaces are the subdirectories named after the device followed by ':', such as
            // 1-1.2:1.0.
            if (subName.compare(0, name.size() + 1, name + ":") != 0) continue;
            Interface interface;
            interface.driver = LinkName(sub->path() / "driver");
            interface.modalias = FirstLine(sub->path() / "modalias");
            interface.cdcAcm = FirstLine(sub->path() / "bInterfaceClass") == "02" &&
                               FirstLine(sub->path() / "bInterfaceSubClass") == "02";
            adapter.interfaces.push_back(interface);
        }
        adapter.chip = FindUsbChip(shown.usbId);
        const bool acm = std::any_of(adapter.interfaces.begin(), adapter.interfaces.end(),
                                     [](const Interface& i) { return i.cdcAcm; });
        // An id the table does not know, but with a CDC ACM interface, is taken as a generic CDC
        // ACM device.
        if (!adapter.chip && acm) adapter.chip = &CdcAcmChip;
        if (!adapter.chip) continue;
        shown.chip = adapter.chip->name;
        // The first interface with a bound driver names the adapter's driver. The result is empty
        // when none is bound, which AdapterFindings reads as having no driver.
        for (const Interface& interface : adapter.interfaces) {
            if (!interface.driver.empty()) {
                shown.driver = interface.driver;
                break;
            }
        }
        shown.ports = TtysBelow(machine, adapter.dir);
        const std::string bus = FirstLine(adapter.dir / "busnum"), device = FirstLine(adapter.dir / "devnum");
        // Bus and device numbers of at most three digits fit the %03d form: busnum 1 and devnum 5
        // give /dev/bus/usb/001/005. Otherwise busNode stays empty, and ClaimedFinding looks up no
        // holder by node.
        if (IsNumber(bus) && IsNumber(device) && bus.size() < 4 && device.size() < 4) {
            char node[32];
            std::snprintf(node, sizeof node, "/dev/bus/usb/%03d/%03d", std::stoi(bus), std::stoi(device));
            adapter.busNode = node;
        }
        adapters.push_back(std::move(adapter));
    }
    // Sorted by place, for a stable order.
    std::sort(adapters.begin(), adapters.end(),
              [](const Adapter& a, const Adapter& b) { return a.shown.place < b.shown.place; });
    return adapters;
}

// The udev rules by which brltty claims adapters, where no file of the same name in
// /etc/udev/rules.d masks them (a link to /dev/null, or an empty file).
std::vector<std::string> BrlttyRules(Machine& machine) {
    // Folders are read with /etc first. A rule name already counted from an earlier folder is not
    // counted again.
    std::vector<std::string> rules;
    for (const char* folder : {"/etc/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d"}) {
        std::error_code error;
        for (fs::directory_iterator it(machine.At(folder), error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            // Keeps only names that contain "brltty", do not contain "uinput", and end in
            // ".rules".
            if (name.find("brltty") == std::string::npos || name.find("uinput") != std::string::npos ||
                name.size() < 6 || name.substr(name.size() - 6) != ".rules")
                continue;
            if (std::find(rules.begin(), rules.end(), name) != rules.end()) continue;
            // The mask is always looked for in /etc/udev/rules.d, whichever folder the rule was
            // found in.
            const fs::path mask = machine.At("/etc/udev/rules.d/" + name);
            std::error_code linkError;
            const fs::path target = fs::read_symlink(mask, linkError);
            std::error_code sizeError;
            // A rule counts as masked when /etc holds a symlink to /dev/null or an empty regular
            // file under its name. An empty rule in /etc itself therefore counts as masked too.
            const bool masked = (!linkError && target == "/dev/null") ||
                                (fs::is_regular_file(mask) && fs::file_size(mask, sizeError) == 0);
            if (!masked) rules.push_back(name);
        }
    }
    return rules;
}

// Builds one "sudo ln -s" command per rule, each ending in "; ". With the rule 85-brltty.rules, %1
// becomes "sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules; ", which runs straight into the
// systemctl commands.
Said BrlttyMend(const std::vector<std::string>& rules) {
    std::string mask;
    for (const std::string& rule : rules)
        mask += "sudo ln -s /dev/null /etc/udev/rules.d/" + rule + "; ";
    return Say(TrNoop("Doctor", "If no braille display is used, remove brltty (sudo apt remove brltty); or keep it "
                                "off the adapters: %1sudo systemctl mask brltty-udev.service; sudo systemctl stop brltty."),
               {mask});
}

// "brltty (process 812)", as the port's own line says it, in both languages.
Said HolderSaid(const PortHolder& holder) {
    // A holder with no readable name becomes "a program". ModemManager gets an added note, and any
    // other holder is named with its pid.
    const std::string pid = std::to_string(holder.pid);
    if (holder.name.empty()) return Say(TrNoop("Doctor", "a program (process %1)"), {pid});
    if (holder.name == "ModemManager") {
        return Say(TrNoop("Doctor", "%1 (process %2), the modem manager"), {holder.name, pid});
    }
    return Say(TrNoop("Doctor", "%1 (process %2)"), {holder.name, pid});
}

// Explains an adapter taken over through usbfs. The holder is found in order: a process that has
// the adapter's bus node open, then a running brltty, else left unnamed. The mend follows from
// that: brltty gets its masking commands, a named holder a kill command, anything else a general
// step.
Finding ClaimedFinding(Machine& machine, const Adapter& adapter) {
    std::vector<PortHolder> holders;
    // Without a bus node there is nothing to look up, and the holder list stays empty.
    if (!adapter.busNode.empty()) holders = machine.Holders(adapter.busNode);
    Said who;
    bool brltty = false;
    if (!holders.empty()) {
        // Only the first holder is named.
        who = HolderSaid(holders.front());
        brltty = holders.front().name == "brltty";
    } else if (const auto* running = machine.Running("brltty")) {
        // Its descriptors may not be readable by this user (it runs as root); it is the usual one.
        who = Say(TrNoop("Doctor", "a program, probably brltty (process %1)"), {std::to_string(running->pid)});
        brltty = true;
    } else {
        who = Say(TrNoop("Doctor", "a program (run trovelin-cli doctor with sudo to see which)"));
    }
    // The bus node's path is named when known, otherwise usbfs in general.
    const Said what = Say(TrNoop("Doctor", "The %1 has no port: %2 took it over through %3, which unbinds its serial driver."),
                          {AdapterSaid(adapter.shown), who, adapter.busNode.empty() ? "usbfs" : adapter.busNode});
    Said mend;
    if (brltty) {
        std::vector<std::string> rules = BrlttyRules(machine);
        // When no unmasked brltty rule is found, this rule name is still offered so the mend has a
        // command to show.
        if (rules.empty()) rules.push_back("85-brltty.rules");
        mend = Say(TrNoop("Doctor", "%1 Then unplug the adapter and plug it in again (its driver does not take it back by itself)."),
                   {BrlttyMend(rules)});
    } else if (!holders.empty()) {
        const Said program = holders.front().name.empty() ? Say(TrNoop("Doctor", "that program")) : Said(holders.front().name);
        mend = Say(TrNoop("Doctor", "Close %1 (or: kill %2), then unplug the adapter and plug it in again (its driver does not take it back by itself)."),
                   {program, std::to_string(holders.front().pid)});
    } else {
        mend = Say(TrNoop("Doctor", "Close the program that uses the adapter, then unplug the adapter and plug it in again (its driver does not take it back by itself)."));
    }
    // The port field is empty because the adapter has no port.
    return MakeFinding(Problem::ClaimedByProgram, "", AdapterName(adapter.shown), what, mend);
}

// What modules.dep and modules.builtin say of a module in this kernel.
enum class ModuleState { Unknown, Missing, NotLoaded, Loaded };

// Takes the file name up to its first '.' and turns '-' into '_':
// "kernel/drivers/usb/serial/ch341.ko.zst" gives "ch341", and "usb-serial.ko" gives "usb_serial".
std::string ModuleName(const std::string& file) {
    std::string name = fs::path(file).filename().string();
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The text of each line before ':' is taken as a module file; a line with no ':' is taken whole.
bool Listed(const fs::path& list, const std::string& module) {
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        const std::string file = line.substr(0, line.find(':'));
        if (!file.empty() && ModuleName(file) == module) return true;
    }
    return false;
}

// A /sys/module directory means loaded, and this is checked first because it needs no release.
// Without a release or its modules.dep, the state is Unknown. A module in modules.builtin is built
// in and counts as Loaded. One listed in modules.dep exists but is NotLoaded; otherwise it is
// Missing.
ModuleState StateOf(Machine& machine, const std::string& release, const std::string& module) {
    std::error_code error;
    if (fs::exists(machine.At("/sys/module/" + module), error)) return ModuleState::Loaded;
    const fs::path dir = machine.At("/lib/modules/" + release);
    if (release.empty() || !fs::exists(dir / "modules.dep", error)) return ModuleState::Unknown;
    if (Listed(dir / "modules.builtin", module)) return ModuleState::Loaded;
    return Listed(dir / "modules.dep", module) ? ModuleState::NotLoaded : ModuleState::Missing;
}

// Explains an adapter with no bound driver. adapter.chip is dereferenced, which relies on
// FindAdapters having set it.
Finding UnboundFinding(Machine& machine, const Adapter& adapter) {
    const UsbAdapter& shown = adapter.shown;
    // The FTDI id with product 0000 gets its own finding, with no module lookup.
    if (shown.usbId == DisabledFtdiUsbId) {
        return MakeFinding(
            Problem::DisabledFtdi, "", AdapterName(shown),
            Say(TrNoop("Doctor", "The FTDI chip in USB port %1 has product id 0000: a vendor driver found it to be a "
                                 "counterfeit and overwrote its id, so no driver takes it."),
                {shown.place}),
            Say(TrNoop("Doctor", "To use it on Linux: sudo modprobe ftdi_sio; echo 0403 0000 | sudo tee "
                                 "/sys/bus/usb-serial/drivers/ftdi_sio/new_id (again after each restart); or "
                                 "write its product id back to 6001 with an FTDI EEPROM tool.")));
    }
    const std::string release = machine.KernelRelease();
    // The module that the kernel's own alias list gives for the adapter, the chip table's else.
    std::string module = adapter.chip->linuxModule;
    bool aliasKnown = false;
    const fs::path aliases = machine.At("/lib/modules/" + release + "/modules.alias");
    std::string aliasText;
    // The first interface whose modalias the alias list resolves decides the module. The alias
    // file is read only when needed, and never without a kernel release.
    for (const Interface& interface : adapter.interfaces) {
        if (interface.modalias.empty() || release.empty()) continue;
        if (aliasText.empty()) aliasText = WholeFile(aliases);
        const std::vector<std::string> found = ModulesForAlias(aliasText, interface.modalias);
        if (found.empty()) continue;
        aliasKnown = true;
        // Keeps the chip table's module when the alias list also names it, otherwise takes the
        // list's first. If the table says ch341 and the aliases give [ch341], ch341 stays; if they
        // give only [usbserial_generic], that is used.
        module = std::find(found.begin(), found.end(), module) != found.end() ? module : found.front();
        break;
    }
    const Said name = AdapterSaid(shown);
    Said what, mend;
    // Unknown is handled like NotLoaded: the text says the module is not loaded and offers
    // modprobe.
    switch (StateOf(machine, release, module)) {
        case ModuleState::Unknown:
        case ModuleState::NotLoaded:
            what = Say(TrNoop("Doctor", "The %1 has no port: no driver has taken it; its module %2 is not loaded."),
                       {name, module});
            mend = "sudo modprobe " + module;
            break;
        case ModuleState::Missing:
            // aliasKnown tells whether the kernel's alias list named a module. When it did not,
            // the text adds that no other module fits the id.
            what = aliasKnown ? Say(TrNoop("Doctor", "The %1 has no port: no driver has taken it; kernel %2 has no module %3."),
                                    {name, release, module})
                              : Say(TrNoop("Doctor", "The %1 has no port: no driver has taken it; kernel %2 has no module "
                                                     "%3 and no other module for its id."),
                                    {name, release, module});
            mend = Say(TrNoop("Doctor", "Install the kernel's driver modules (on Ubuntu: sudo apt install "
                                        "linux-modules-extra-%1), then plug the adapter in again."),
                       {release});
            break;
        // The module is loaded but bound to nothing, so the mend is to replug the adapter.
        case ModuleState::Loaded:
            what = Say(TrNoop("Doctor", "The %1 has no port: no driver has taken it, although its driver %2 is loaded."),
                       {name, module});
            mend = Say(TrNoop("Doctor", "Unplug the adapter and plug it in again."));
            break;
    }
    return MakeFinding(Problem::NoDriver, "", AdapterName(shown), what, mend);
}

// Writes the mode the way ls does: a type letter, then nine permission letters. 0660 on a
// character device gives "crw-rw----".
std::string ModeText(mode_t mode) {
    std::string text = S_ISCHR(mode) ? "c" : S_ISDIR(mode) ? "d" : "-";
    const char* letters = "rwxrwxrwx";
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400 >> bit)) ? letters[bit] : '-';
    return text;
}

// Whether the asker may read and write the node, by its owner, group and mode.
bool MayOpen(const Asker& asker, const struct stat& node) {
    // uid 0 may open any node.
    if (asker.uid == 0) return true;
    mode_t need;
    // Only the first class that fits counts: an owner without read and write is refused even when
    // the group or others have both.
    if (node.st_uid == asker.uid) {
        need = S_IRUSR | S_IWUSR;
    } else if (std::find(asker.groups.begin(), asker.groups.end(), node.st_gid) != asker.groups.end()) {
        need = S_IRGRP | S_IWGRP;
    } else {
        need = S_IROTH | S_IWOTH;
    }
    return (node.st_mode & need) == need;
}

void AccessFindings(Machine& machine, const std::string& port, const fs::path& node,
                    std::vector<Finding>& findings) {
    // A node that cannot be stat'ed produces no finding here.
    struct stat status {};
    if (stat(node.c_str(), &status) != 0) return;
    const Asker& asker = machine.Asking();
    if (MayOpen(asker, status)) return;
    if (asker.thisProcess && access(node.c_str(), R_OK | W_OK) == 0) return;  // an access list
    GroupEntry group;
    const bool named = machine.Group(status.st_gid, group);
    // A gid with no name is shown as its number.
    const std::string groupName = named ? group.name : std::to_string(status.st_gid);
    // When the login name is unknown, the mend's command uses $USER, which the user's shell
    // expands.
    const std::string user = asker.user.empty() ? "$USER" : asker.user;
    const std::string mode = ModeText(status.st_mode);
    // When the group lacks read or write, joining it would not help, so the finding says only the
    // owner may open the node.
    const bool groupMay = (status.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (!groupMay) {
        findings.push_back(MakeFinding(
            Problem::NoAccess, port, "",
            Say(TrNoop("Doctor", "%1 belongs to group %2 (%3), and only its owner may open it."), {port, groupName, mode}),
            Say(TrNoop("Doctor", "Give it a group with a udev rule (GROUP=\"dialout\", MODE=\"0660\"), or run as its owner."))));
        return;
    }
    // The group file lists the user, yet MayOpen did not find the group among the asker's groups.
    // This means the session's group list was fixed before the user was added.
    if (named && std::find(group.members.begin(), group.members.end(), asker.user) != group.members.end()) {
        findings.push_back(MakeFinding(
            Problem::LogInAgain, port, "",
            Say(TrNoop("Doctor", "%1 belongs to group %2 (%3): %4 was added to %2, but this login started before that."),
                {port, groupName, mode, user}),
            Say(TrNoop("Doctor", "Log out and in again (or restart the computer)."))));
        return;
    }
    // Otherwise the user is not in the group at all, and the mend adds them.
    findings.push_back(MakeFinding(
        Problem::NoAccess, port, "",
        Say(TrNoop("Doctor", "%1 belongs to group %2 (%3), and %4 is not in that group."), {port, groupName, mode, user}),
        Say(TrNoop("Doctor", "sudo usermod -aG %1 %2, then log out and in again."), {groupName, user})));
}

void HeldFindings(Machine& machine, const std::string& port, const std::string& ttyName,
                  std::vector<Finding>& findings) {
    // Processes that have the port open, found through /proc under the root.
    std::vector<PortHolder> holders = machine.Holders(port);
    // The lock folders are searched under the root.
    std::vector<std::string> folders = {machine.At("/run/lock").string(), machine.At("/var/lock").string()};
    // A lock's pid counts only while that process still lives.
    if (const pid_t pid = LockHolder(ttyName, folders); pid > 0 && machine.Lives(pid)) {
        const bool known = std::any_of(holders.begin(), holders.end(),
                                       [pid](const PortHolder& h) { return h.pid == pid; });
        // A process whose open files were looked at and hold no port is not the lock's: the lock
        // is left over, and its ID given to another program since.
        std::error_code fdError;
        fs::directory_iterator descriptors(machine.At("/proc/" + std::to_string(pid) + "/fd"), fdError);
        // If the pid's descriptors can be listed and it is not among the holders, the open-file
        // scan has already decided and the lock is ignored. Only a process whose descriptors
        // cannot be listed is added on the lock's word, and it goes first.
        if (!known && fdError) {
            holders.insert(holders.begin(),
                           {pid, FirstLine(machine.At("/proc/" + std::to_string(pid) + "/comm"))});
        }
    }
    // Each holder gets one Held finding. ModemManager's mend is a systemctl command; any other
    // holder's mend names its pid for kill.
    for (const PortHolder& holder : holders) {
        const Said what = Say(TrNoop("Doctor", "%1 is in use by %2."), {port, HolderSaid(holder)});
        Said mend;
        if (holder.name == "ModemManager") {
            mend = Say(TrNoop("Doctor", "sudo systemctl stop ModemManager (to keep it off for good: sudo "
                                        "systemctl disable ModemManager)."));
        } else {
            const Said program = holder.name.empty() ? Say(TrNoop("Doctor", "that program")) : Said(holder.name);
            mend = Say(TrNoop("Doctor", "Close %1, or end it: kill %2."), {program, std::to_string(holder.pid)});
        }
        findings.push_back(MakeFinding(Problem::Held, port, "", what, mend));
    }
}

// The active console list and the kernel command line, both read under the root, are passed to
// KernelConsoles.
std::vector<std::string> Consoles(Machine& machine) {
    return KernelConsoles(WholeFile(machine.At("/sys/class/tty/console/active")),
                          WholeFile(machine.At("/proc/cmdline")));
}

// What is wrong with a port that exists: no UART behind it, the console, no access, a holder.
void PortFindings(Machine& machine, const std::string& port, const fs::path& node,
                  std::vector<Finding>& findings) {
    // tty is the node's file name, the key used in /sys/class/tty and in the console list.
    const std::string tty = node.filename().string();
    const fs::path sysTty = machine.At("/sys/class/tty/" + tty);
    std::error_code error;
    // A sysfs type of "0" means the kernel found no UART. That is reported, and the remaining
    // checks are skipped.
    if (fs::exists(sysTty / "type", error) && FirstLine(sysTty / "type") == "0") {
        findings.push_back(MakeFinding(
            Problem::NoDevice, port, "",
            Say(TrNoop("Doctor", "%1 has no UART behind it: the kernel keeps the name, but found no serial hardware there."),
                {port}),
            Say(TrNoop("Doctor", "Choose another port (trovelin-cli ports lists those that exist)."))));
        return;
    }
    const auto consoles = Consoles(machine);
    // A console finding does not end the checks: the port may also be inaccessible or held.
    if (std::find(consoles.begin(), consoles.end(), tty) != consoles.end()) {
        findings.push_back(MakeFinding(
            Problem::Console, port, "",
            Say(TrNoop("Doctor", "%1 is the system's console: the kernel writes its messages there, and a login may run on it."),
                {port}),
            Say(TrNoop("Doctor", "Use another port, or take console=%1 off the kernel's command line."), {tty})));
    }
    AccessFindings(machine, port, node, findings);
    HeldFindings(machine, port, tty, findings);
}

// ModemManager running or enabled, brltty's rules in place: they touch adapters plugged in later.
void MachineFindings(Machine& machine, std::vector<Finding>& findings) {
    std::error_code error;
    // ModemManager counts as enabled when its D-Bus alias link exists in /etc/systemd/system, or
    // when any entry there holds a ModemManager.service symlink, as a .wants folder does.
    const auto* running = machine.Running("ModemManager");
    bool enabled = fs::exists(machine.At("/etc/systemd/system/dbus-org.freedesktop.ModemManager1.service"), error);
    for (fs::directory_iterator it(machine.At("/etc/systemd/system"), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code linkError;
        if (fs::is_symlink(it->path() / "ModemManager.service", linkError)) enabled = true;
    }
    // When the process runs, the text says so and gives its pid; otherwise it says the service is
    // enabled.
    if (running || enabled) {
        const Said what =
            running ? Say(TrNoop("Doctor", "ModemManager runs (process %1): it may open a new adapter's port and send it "
                                           "modem commands, which upsets a boot loader and holds the port for seconds."),
                          {std::to_string(running->pid)})
                    : Say(TrNoop("Doctor", "ModemManager is enabled: it may open a new adapter's port and send it modem "
                                           "commands, which upsets a boot loader and holds the port for seconds."));
        findings.push_back(MakeFinding(Problem::ModemManager, "", "", what,
                                       Say(TrNoop("Doctor", "If no modem is used: sudo systemctl disable --now ModemManager."))));
    }
    // Every unmasked rule is listed in a single Brltty finding.
    if (const auto rules = BrlttyRules(machine); !rules.empty()) {
        std::string names;
        for (const auto& rule : rules)
            names += (names.empty() ? "" : ", ") + rule;
        findings.push_back(MakeFinding(
            Problem::Brltty, "", "",
            Say(TrNoop("Doctor", "brltty's udev rules (%1) make it take over USB serial adapters plugged in later "
                                 "(CH340, CP210x, FTDI): their port vanishes a moment after it appears."),
                {names}),
            BrlttyMend(rules)));
    }
}

// Only an adapter without ports is explained: usbfs means it was claimed, and no driver means it
// is unbound. An adapter with some other driver but no port produces nothing.
void AdapterFindings(Machine& machine, const Adapter& adapter, std::vector<Finding>& findings) {
    if (!adapter.shown.ports.empty()) return;
    if (adapter.shown.driver == "usbfs") {
        findings.push_back(ClaimedFinding(machine, adapter));
    } else if (adapter.shown.driver.empty()) {
        findings.push_back(UnboundFinding(machine, adapter));
    }
}

}  // namespace

// Requires three colons, for name, password and gid. What follows the third colon is the member
// list.
bool ParseGroupLine(const std::string& line, GroupEntry& entry) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (int i = 0; i < 3; ++i) {
        const auto colon = line.find(':', start);
        if (colon == std::string::npos) return false;
        fields.push_back(line.substr(start, colon - start));
        start = colon + 1;
    }
    const std::string gid = fields[2];
    // The gid must be digits only, at most ten, and no larger than 0xFFFFFFFE, so 0xFFFFFFFF,
    // which as a gid_t equals -1, is refused.
    if (fields[0].empty() || !IsNumber(gid) || gid.size() > 10) return false;
    const unsigned long number = std::stoul(gid);
    if (number > 0xFFFFFFFEul) return false;
    entry.name = fields[0];
    entry.gid = static_cast<gid_t>(number);
    entry.members.clear();
    // A user name has no blank: what holds one (a line's CR, a hand-edited mistake) is no name.
    std::istringstream list(line.substr(start));
    // Members are separated by commas. Blanks around each name are trimmed, and an entry that
    // still holds a blank inside is dropped: "tech, anna\r" gives tech and anna.
    for (std::string member; std::getline(list, member, ',');) {
        const auto blank = [](unsigned char c) { return std::isspace(c); };
        member.erase(member.begin(), std::find_if_not(member.begin(), member.end(), blank));
        member.erase(std::find_if_not(member.rbegin(), member.rend(), blank).base(), member.end());
        if (!member.empty() && std::none_of(member.begin(), member.end(), blank))
            entry.members.push_back(member);
    }
    return true;
}

std::vector<std::string> ModulesForAlias(const std::string& aliasText, const std::string& modalias) {
    std::vector<std::string> modules;
    std::istringstream lines(aliasText);
    // Each line must read "alias PATTERN MODULE". Only usb: patterns are matched, and each module
    // is listed once, in the order first seen.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword, pattern, module;
        if (!(words >> keyword >> pattern >> module) || keyword != "alias") continue;
        if (pattern.compare(0, 4, "usb:") != 0) continue;
        if (GlobMatch(pattern, modalias) &&
            std::find(modules.begin(), modules.end(), module) == modules.end())
            modules.push_back(module);
    }
    return modules;
}

LinuxSystem ThisMachine() {
    LinuxSystem system;
    // For the tests of the programs only: a fake tree in place of the machine's.
    if (const char* root = std::getenv("TROVELIN_DOCTOR_ROOT")) system.root = root;
    Asker& asker = system.asker;
    // Effective ids are used, since they are what open() checks.
    asker.uid = geteuid();
    if (const passwd* user = getpwuid(asker.uid)) asker.user = user->pw_name;
    // The effective gid goes first. getgroups(0, nullptr) asks only for the count, and only the
    // entries the second call filled are kept.
    asker.groups.push_back(getegid());
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<size_t>(count));
        const int got = getgroups(count, groups.data());
        if (got > 0) asker.groups.insert(asker.groups.end(), groups.begin(), groups.begin() + got);
    }
    // Marks the asker as this process. AccessFindings then consults access(), and Diagnose notes
    // that other users' holders may be hidden.
    asker.thisProcess = true;
    return system;
}

// Walks every adapter: its own finding if it has no port, then for each port either a missing node
// or the port checks. Console ports not yet covered come next, and machine-wide findings come
// last.
Diagnosis Diagnose(const LinuxSystem& system) {
    Machine machine(system);
    Diagnosis diagnosis;
    std::error_code error;
    // A missing USB tree is noted as unseen, but the walk goes on and simply finds no adapters.
    if (!fs::exists(machine.At("/sys/bus/usb/devices"), error))
        diagnosis.Unseen(Say(TrNoop("Doctor", "USB devices: this system shows no USB bus (/sys/bus/usb), as "
                                              "in a container or a machine without USB")));
    // A non-root run of this process may be unable to read other users' /proc descriptors, so
    // holders can go unseen.
    if (system.asker.thisProcess && system.asker.uid != 0)
        diagnosis.Unseen(Say(TrNoop("Doctor", "which of other users' programs (brltty, ModemManager) have a "
                                              "port or an adapter open: sudo trovelin-cli doctor shows them")));
    for (const Adapter& adapter : FindAdapters(machine)) {
        diagnosis.adapters.push_back(adapter.shown);
        AdapterFindings(machine, adapter, diagnosis.findings);
        for (const std::string& port : adapter.shown.ports) {
            // Port names are /dev paths, so the node is looked up under the root.
            const fs::path node = machine.At(port);
            std::error_code error;
            if (!fs::exists(node, error)) {
                diagnosis.findings.push_back(MakeFinding(
                    Problem::NoDevice, port, AdapterName(adapter.shown),
                    Say(TrNoop("Doctor", "The %1 has a port, but no node %2."), {AdapterSaid(adapter.shown), port}),
                    Say(TrNoop("Doctor", "Check that udev runs (systemctl status systemd-udevd), then plug the adapter "
                                         "in again."))));
                continue;
            }
            PortFindings(machine, port, node, diagnosis.findings);
        }
    }
    // A built-in port that is the console is no adapter's, and still worth knowing.
    for (const std::string& tty : Consoles(machine)) {
        const std::string port = "/dev/" + tty;
        // A console that already has a finding, for example through its adapter, is skipped.
        // Otherwise it is checked only if it has both a sysfs device link and a node.
        const bool seen = std::any_of(diagnosis.findings.begin(), diagnosis.findings.end(),
                                      [&](const Finding& f) { return f.port == port; });
        std::error_code error;
        if (!seen && fs::exists(machine.At("/sys/class/tty/" + tty + "/device"), error) &&
            fs::exists(machine.At(port), error))
            PortFindings(machine, port, machine.At(port), diagnosis.findings);
    }
    MachineFindings(machine, diagnosis.findings);
    return diagnosis;
}

Diagnosis DiagnosePort(const std::string& port, const LinuxSystem& system) {
    Machine machine(system);
    Diagnosis diagnosis;
    const std::vector<Adapter> adapters = FindAdapters(machine);
    // The given port is followed to its real node under the root, so a link leads to its tty. An
    // empty result means nothing is there.
    const fs::path node = Canonical(machine.At(port));
    if (node.empty()) {
        diagnosis.findings.push_back(MakeFinding(
            Problem::NoDevice, port, "", Say(TrNoop("Doctor", "There is no %1."), {port}),
            Say(TrNoop("Doctor", "Plug the adapter in, or choose a port that exists (trovelin-cli ports lists them)."))));
        // An adapter without a port may be why.
        for (const Adapter& adapter : adapters) {
            // With the port missing, only adapters that have no port are added and explained.
            if (!adapter.shown.ports.empty()) continue;
            diagnosis.adapters.push_back(adapter.shown);
            AdapterFindings(machine, adapter, diagnosis.findings);
        }
        return diagnosis;
    }
    // The real node's name under /dev, to compare with the adapters' port lists, which hold /dev
    // names.
    const std::string shown = "/dev/" + node.filename().string();
    bool usb = false;
    for (const Adapter& adapter : adapters) {
        const auto& ports = adapter.shown.ports;
        if (std::find(ports.begin(), ports.end(), shown) != ports.end()) {
            diagnosis.adapters.push_back(adapter.shown);
            usb = true;
        }
    }
    // Findings name the port as the caller gave it, while the checks use the real node.
    PortFindings(machine, port, node, diagnosis.findings);
    if (usb) {
        // Only ModemManager bears on a port that exists: brltty's rules act when one is plugged in.
        std::vector<Finding> machineWide;
        // Machine-wide findings go into a separate list so that only the ModemManager one is
        // copied over.
        MachineFindings(machine, machineWide);
        for (Finding& finding : machineWide)
            if (finding.problem == Problem::ModemManager) diagnosis.findings.push_back(finding);
    }
    return diagnosis;
}

// Diagnoses this machine as this process sees it, through ThisMachine.
Diagnosis Diagnose() {
    return Diagnose(ThisMachine());
}

Diagnosis DiagnosePort(const std::string& port) {
    return DiagnosePort(port, ThisMachine());
}
