// From the device manager's records to adapters and findings (windows_devices.h). The words are
// for a technician at the Device Manager: what is wrong, then the step that mends it.
#include "doctor/windows_devices.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "doctor/usb_chips.h"
#include "serial/port_info_win32.h"
#include "text/translate.h"

namespace {

// Upper-cases byte by byte through unsigned char, so bytes above 127 never reach toupper as
// negative values. Instance IDs, class IDs and driver providers are compared through it so that
// case never matters.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWith(const std::string& text, const std::string& start) {
    // rfind starting at position 0 can only match at the very start, so this tests for a prefix
    // without searching the rest of the text.
    return text.rfind(start, 0) == 0;
}

// COM4 as the port list names it, whether it was given as com4 or \\.\COM4.
std::string PortKey(const std::string& port) {
    const std::string name = Upper(port);
    // After upper-casing, strips the four-character device-namespace prefix, so "\\.\com4" becomes
    // "COM4". Any other spelling is only upper-cased.
    return StartsWith(name, "\\\\.\\") ? name.substr(4) : name;
}

bool CdcAcm(const DeviceRecord& device) {
    for (const std::string& id : device.compatibleIds) {
        // Only the start of the compatible id is compared, so the protocol part that follows it
        // does not matter. Upper-casing is needed because records spell it "Class_02&SubClass_02".
        if (StartsWith(Upper(id), "USB\\CLASS_02&SUBCLASS_02")) return true;
    }
    return false;
}

UsbIdentity Identity(const DeviceRecord& device) {
    // Passes the first hardware id, the most specific one, or an empty string for a device that
    // has none, together with the instance ID.
    return UsbIdentityOf(device.hardwareIds.empty() ? "" : device.hardwareIds.front(),
                         device.instanceId);
}

// The chip a device is built on, or none for a device that is no USB serial adapter.
const UsbChip* ChipOf(const DeviceRecord& device) {
    // The id table is tried first, so a CDC ACM interface with a listed id (for example
    // "1a86:55d4") is named as that chip. The class test only names interfaces whose id the table
    // does not know.
    if (const UsbChip* chip = FindUsbChip(Identity(device).usbId)) return chip;
    return CdcAcm(device) ? &CdcAcmChip : nullptr;
}

unsigned long ProblemOf(const DeviceRecord& device) {
    // The problem number counts only while the DeviceHasProblem bit is set in status. A number
    // with that bit clear reads as 0, meaning no problem.
    return device.status & DeviceHasProblem ? device.problem : 0;
}

// "3.4.62.293" as numbers; text after the digits of a part is ignored.
std::vector<long> VersionParts(const std::string& version) {
    std::vector<long> parts;
    for (size_t at = 0; at < version.size();) {
        // strtol reads each part's leading digits and stops at the first other character, so
        // "2.1b" gives {2, 1}. A part with no digits gives 0, so "3..1" gives {3, 0, 1}, and a
        // trailing dot adds nothing.
        parts.push_back(std::strtol(version.c_str() + at, nullptr, 10));
        const size_t dot = version.find('.', at);
        if (dot == std::string::npos) break;
        at = dot + 1;
    }
    return parts;
}

bool VersionAtLeast(const std::string& version, const std::vector<long>& least) {
    const std::vector<long> parts = VersionParts(version);
    return !std::lexicographical_compare(parts.begin(), parts.end(), least.begin(), least.end());
}

// The driver to install for a chip, named as its maker's download page names it.
Said DriverFor(const UsbAdapter& adapter) {
    // The vendor is the first four characters of the id. The two vendor-1a86 ids that the chip
    // table serves with cdc_acm are tested before the vendor, so they get their own driver text.
    // Any vendor not listed, including CDC ACM ports of other makers, falls through to the board
    // maker's driver.
    const std::string vendor = adapter.usbId.substr(0, 4);
    if (adapter.usbId == "1a86:55d3" || adapter.usbId == "1a86:55d4")
        return Say(TrNoop("Doctor", "WCH's CH343SER driver (wch-ic.com, CH343SER.EXE)"));
    if (vendor == "0403") return Say(TrNoop("Doctor", "FTDI's VCP driver (ftdichip.com, Drivers, VCP Drivers)"));
    if (vendor == "1a86") return Say(TrNoop("Doctor", "WCH's CH341SER driver (wch-ic.com, CH341SER.EXE)"));
    if (vendor == "067b")
        return Say(TrNoop("Doctor", "Prolific's PL23XX driver (prolific.com.tw, PL23XX Windows driver)"));
    if (vendor == "10c4")
        return Say(TrNoop("Doctor", "Silicon Labs' CP210x VCP driver (silabs.com, CP210x USB to UART Bridge VCP "
                                    "Drivers)"));
    return Say(TrNoop("Doctor", "the driver of the board's maker"));
}

Said Reinstall(const UsbAdapter& adapter) {
    // The %1 is filled with DriverFor's text, so the steps name the download for this chip.
    // Several Mend steps nest this whole sentence as their fallback.
    return Say(TrNoop("Doctor", "Reinstall its driver: in the Device Manager, right-click the adapter, Uninstall "
                                "device (tick \"Delete the driver software for this device\" where it is offered), "
                                "unplug the adapter, install %1, and plug the adapter in again."),
               {DriverFor(adapter)});
}

Said NoDriverMend(const UsbAdapter& adapter) {
    // adapter.chip is a string, so this compares text, not pointers. An adapter named by the class
    // test gets the built-in usbser route instead of a vendor download.
    if (adapter.chip == CdcAcmChip.name) {
        return Say(TrNoop("Doctor", "Windows 10 and 11 have its driver built in (usbser): in the Device Manager, "
                                    "right-click the adapter (under \"Other devices\"), Update driver, Search "
                                    "automatically for drivers. On Windows 7 and 8 install %1 (an .inf file), then "
                                    "unplug the adapter and plug it in again."),
                   {DriverFor(adapter)});
    }
    return Say(TrNoop("Doctor", "Install %1. Windows Update often has it: Settings, Windows Update, Advanced options, "
                                "Optional updates, Driver updates (on Windows 7 and 8: in the Device Manager, "
                                "right-click the adapter (under \"Other devices\"), Update driver, Search "
                                "automatically for drivers). Then unplug the adapter and plug it in again."),
               {DriverFor(adapter)});
}

// Prolific's drivers from 3.4 on refuse the PL2303HXA and PL2303XA chips (made until about
// 2012) and many copies of the PL2303 with code 10; 3.3.2.102 is the older version most often
// reported to serve them.
bool RefusedPl2303(const UsbAdapter& adapter) {
    std::string provider = Upper(adapter.driver);
    return adapter.usbId == "067b:2303" && adapter.problemCode == 10 &&
           provider.find("PROLIFIC") != std::string::npos &&
           (adapter.driverVersion.empty() || VersionAtLeast(adapter.driverVersion, {3, 4}));
}

// The version goes into the text only when the record has one; an empty version is a case
// RefusedPl2303 also accepts.
Finding RefusedPl2303Finding(const UsbAdapter& adapter) {
    const Said driver = adapter.driverVersion.empty()
                            ? Say(TrNoop("Doctor", "Prolific's driver"))
                            : Say(TrNoop("Doctor", "Prolific's driver %1"), {adapter.driverVersion});
    return MakeFinding(
        Problem::DriverProblem, "", "",
        Say(TrNoop("Doctor", "%1 refuses this PL2303 adapter (problem code 10, the device cannot start): "
                             "Prolific's drivers from version 3.4 on do not serve the older PL2303HXA and "
                             "PL2303XA chips nor many copies of the PL2303, and recent ones are reported to "
                             "refuse the PL2303TA on Windows 11 too."),
            {driver}),
        Say(TrNoop("Doctor", "Install Prolific's older driver 3.3.2.102, which serves these chips, and choose it "
                             "for the adapter so that Windows Update does not put the new one back (Device "
                             "Manager, right-click the adapter, Update driver, Browse my computer for drivers, "
                             "Let me pick, version 3.3.2.102); or use an adapter with another chip (FTDI, "
                             "Silicon Labs CP210x, WCH CH340).")));
}

// What mends a problem code.
enum class Step { Reinstall, ReplugFirst, RestartFirst, Wait, Enable, OtherSocket, PlugIn, Signed };

// The Device Manager's problem codes that a USB serial adapter shows, in plain words, with the
// code (%1) in them. 28 (no driver) has a finding of its own.
struct ProblemCodeText {
    // The Device Manager problem number, matched against UsbAdapter::problemCode.
    unsigned long code;
    // Untranslated text marked with TrNoop; its %1 receives "problem code N" from ProblemFinding.
    const char* what;
    // Chooses which Mend text follows the description.
    Step step;
};

// Searched in order by ProblemFinding, and each code appears once. Code 28 and the refused-chip
// case of code 10 are decided before this table is consulted. Any code that is absent gets a
// general finding.
const ProblemCodeText problemCodes[] = {
    {1, TrNoop("Doctor", "Windows has not configured the adapter (%1)."), Step::Reinstall},
    {3, TrNoop("Doctor", "The adapter's driver may be damaged, or Windows is short of memory (%1)."), Step::RestartFirst},
    {10, TrNoop("Doctor", "Windows could not start the adapter (%1)."), Step::ReplugFirst},
    {18, TrNoop("Doctor", "Windows asks for the adapter's driver to be installed again (%1)."), Step::Reinstall},
    {19, TrNoop("Doctor", "Windows' record of the adapter in the registry is damaged (%1)."), Step::Reinstall},
    {21, TrNoop("Doctor", "Windows is removing the adapter (%1)."), Step::Wait},
    {22, TrNoop("Doctor", "The adapter is disabled in the Device Manager (%1)."), Step::Enable},
    {24, TrNoop("Doctor", "The adapter is not working, or not all of its drivers are installed (%1)."), Step::ReplugFirst},
    {31, TrNoop("Doctor", "Windows cannot load the adapter's driver (%1)."), Step::Reinstall},
    {39, TrNoop("Doctor", "The adapter's driver is damaged or missing (%1)."), Step::Reinstall},
    {43,
     TrNoop("Doctor", "Windows stopped the adapter because it reported a fault (%1): a poor cable or USB socket, too "
                      "little power, a faulty adapter, or a copy of the chip that its driver refuses."),
     Step::OtherSocket},
    {45, TrNoop("Doctor", "The adapter is not plugged in; Windows remembers it from before (%1)."), Step::PlugIn},
    {52, TrNoop("Doctor", "Windows refuses the adapter's driver because it cannot verify the driver's signature (%1)."),
     Step::Signed},
};

// The steps that may not work on a first try name the cheap action first and then nest the full
// reinstall text in %1.
Said Mend(Step step, const UsbAdapter& adapter) {
    switch (step) {
        case Step::Reinstall:
            return Reinstall(adapter);
        case Step::ReplugFirst:
            return Say(TrNoop("Doctor", "Unplug the adapter and plug it in again, into a USB socket of the computer "
                                        "itself rather than a hub. If that does not mend it: %1"),
                       {Reinstall(adapter)});
        case Step::RestartFirst:
            return Say(TrNoop("Doctor", "Close some programs or restart Windows. If that does not mend it: %1"),
                       {Reinstall(adapter)});
        case Step::Wait:
            return Say(TrNoop("Doctor", "Wait a few seconds and look again; if it stays so, restart Windows."));
        case Step::Enable:
            return Say(TrNoop("Doctor", "In the Device Manager, right-click the adapter, Enable device."));
        case Step::OtherSocket:
            return Say(TrNoop("Doctor", "Unplug the adapter and plug it into a USB socket of the computer itself (not "
                                        "a hub), with another cable if there is one; if the problem stays, use another "
                                        "adapter."));
        case Step::PlugIn:
            return Say(TrNoop("Doctor", "Plug the adapter in."));
        case Step::Signed:
            return Say(TrNoop("Doctor", "Install the chip maker's signed driver, %1, or the one Windows Update offers, "
                                        "and plug the adapter in again."),
                       {DriverFor(adapter)});
    }
    // Reached only if step holds a value outside the enumerators, since every case above returns;
    // it gives an empty text.
    return {};
}

Finding ProblemFinding(const UsbAdapter& adapter) {
    const unsigned long code = adapter.problemCode;
    // Checked before the table, so code 10 on a refused chip gets its own finding instead of the
    // table's replug advice.
    if (code == 10 && RefusedPl2303(adapter)) return RefusedPl2303Finding(adapter);
    // Built once and inserted into whichever description is chosen; code 43, for example, puts
    // "problem code 43" into the table's sentence.
    const Said number = Say(TrNoop("Doctor", "problem code %1"), {std::to_string(code)});
    // A missing driver is its own problem kind, NoDriver, with install steps rather than reinstall
    // steps.
    if (code == 28) {
        return MakeFinding(Problem::NoDriver, "", "",
                           Say(TrNoop("Doctor", "Windows has no driver installed for the adapter, so it gives no COM port (%1)."),
                               {number}),
                           NoDriverMend(adapter));
    }
    for (const ProblemCodeText& known : problemCodes) {
        if (known.code != code) continue;
        return MakeFinding(Problem::DriverProblem, "", "", Say(known.what, {number}), Mend(known.step, adapter));
    }
    // A code absent from the table, such as 12, still yields a DriverProblem finding that ends
    // with the reinstall steps.
    return MakeFinding(
        Problem::DriverProblem, "", "",
        Say(TrNoop("Doctor", "The Device Manager reports a problem with the adapter (%1)."), {number}),
        Say(TrNoop("Doctor", "The adapter's Properties in the Device Manager say what the code means. Most such "
                             "problems go when you reinstall its driver: in the Device Manager, right-click the "
                             "adapter, Uninstall device (tick \"Delete the driver software for this device\" where "
                             "it is offered), unplug the adapter, install %1, and plug the adapter in again."),
            {DriverFor(adapter)}));
}

// Driver versions with a fault that users have reported for the chips they serve. None of it
// is confirmed by the chip's maker, and the words say so.
struct FaultyDriver {
    std::vector<std::string> usbIds;  // the chips it is reported to fail
    // Compared with ==, so "3.8.2023.2" would not match this entry.
    const char* version;              // exactly as the driver records it
    const char* what;
    const char* mend;
};

// Each entry is matched on both the exact version and the exact id.
const FaultyDriver faultyDrivers[] = {
    // WCH's CH341SER 3.8.2023.02 came through Windows Update in 2023; users of flashers and
    // boards reported CH340 adapters, mostly with copied chips, that failed with code 10 or
    // passed no data under it, and worked again on 3.5.2019.1.
    {{"1a86:7523", "1a86:7522", "1a86:5523"},
     "3.8.2023.02",
     TrNoop("Doctor", "WCH's CH340 driver 3.8.2023.02, which Windows Update installed in 2023, is reported by "
     "users to stop some CH340 adapters from working (problem code 10, or a port that opens but "
     "passes no bytes), mostly ones with copied chips; WCH has not confirmed it."),
     TrNoop("Doctor", "If this adapter fails: in the Device Manager, the adapter's Properties, Driver, Roll Back "
     "Driver; or install WCH's CH341SER version 3.5.2019.1, reported to work with them, and "
     "choose it under Update driver, Browse my computer for drivers, Let me pick.")},
};

// Returns the first entry whose version equals the adapter's driverVersion and whose id list holds
// its usbId. Otherwise it returns nullptr, which also covers an adapter with an empty driver
// version.
const FaultyDriver* FaultyDriverOf(const UsbAdapter& adapter) {
    for (const FaultyDriver& faulty : faultyDrivers) {
        if (adapter.driverVersion == faulty.version &&
            std::find(faulty.usbIds.begin(), faulty.usbIds.end(), adapter.usbId) !=
                faulty.usbIds.end()) {
            return &faulty;
        }
    }
    return nullptr;
}

// "WCH CH340 (COM5)", or for one without a port the Device Manager's name of it and its id.
std::string Label(const UsbAdapter& adapter, const std::string& deviceName) {
    // Joins all ports with ", ", so {"COM5", "COM6"} gives "chip (COM5, COM6)".
    std::string ports;
    for (const std::string& port : adapter.ports)
        ports += (ports.empty() ? "" : ", ") + port;
    if (!ports.empty()) return adapter.chip + " (" + ports + ")";
    // Without a port, the id is always shown. The Device Manager's name is added in quotes only
    // when the problem device has one.
    const std::string chip = adapter.chip + ", USB id " + adapter.usbId;
    return deviceName.empty() ? chip : "\"" + deviceName + "\" (" + chip + ")";
}

// A known bad driver goes in before the problem-code finding, so an adapter has zero, one or two
// findings.
std::vector<Finding> FindingsOf(const UsbAdapter& adapter, const std::string& deviceName) {
    std::vector<Finding> findings;
    if (const FaultyDriver* faulty = FaultyDriverOf(adapter))
        findings.push_back(MakeFinding(Problem::KnownBadDriver, "", "", Say(faulty->what), Say(faulty->mend)));
    if (adapter.problemCode != 0) findings.push_back(ProblemFinding(adapter));
    for (Finding& finding : findings) {
        // Every finding is stamped with the adapter's first port (or "") and its label.
        // DiagnoseComPort later selects findings by that stamped port.
        finding.port = adapter.ports.empty() ? "" : adapter.ports.front();
        finding.adapter = Label(adapter, deviceName);
    }
    return findings;
}

// The devices of one adapter: the one on the bus first, then those under it.
using Members = std::vector<const DeviceRecord*>;

UsbAdapter AdapterOf(const Members& members, const DeviceRecord*& problemDevice) {
    // members must be non-empty, with the root first; DiagnoseDevices always builds groups that
    // way.
    const DeviceRecord& root = *members.front();
    UsbAdapter adapter;
    UsbIdentity usb = Identity(root);
    adapter.usbId = usb.usbId;
    // ChipOf cannot return null here, because only devices it accepted were grouped into members.
    adapter.chip = ChipOf(root)->name;
    adapter.model = root.reportedName;
    adapter.serialNumber = usb.serialNumber;
    adapter.place = root.instanceId;
    // The root's driver is used unless some member gives a port. In that case the first member
    // with a port supplies the provider and version, since that device holds the port.
    const DeviceRecord* driver = &root;
    problemDevice = &root;
    for (const DeviceRecord* member : members) {
        // Ports are kept in member order without duplicates, so two members with the same PortName
        // add it once.
        if (!member->portName.empty() && std::find(adapter.ports.begin(), adapter.ports.end(),
                                                   member->portName) == adapter.ports.end()) {
            if (adapter.ports.empty()) driver = member;
            adapter.ports.push_back(member->portName);
        }
        // Only the first member with a problem counts; its record's name labels the adapter in
        // FindingsOf. If no member has a problem, problemDevice stays the root.
        if (adapter.problemCode == 0 && ProblemOf(*member) != 0) {
            adapter.problemCode = static_cast<int>(ProblemOf(*member));
            problemDevice = member;
        }
    }
    adapter.driver = driver->driverProvider;
    adapter.driverVersion = driver->driverVersion;
    return adapter;
}

}  // namespace

Diagnosis DiagnoseDevices(const std::vector<DeviceRecord>& devices) {
    // Keyed by upper-cased instance ID, so a parent ID written in another case still finds its
    // device.
    std::map<std::string, const DeviceRecord*> adapterDevices;  // by upper-case instance ID
    for (const DeviceRecord& device : devices) {
        // A later device with the same instance ID replaces the earlier one in this map.
        if (ChipOf(device)) adapterDevices[Upper(device.instanceId)] = &device;
    }
    // Each adapter device under the topmost adapter device above it (a loop in the records'
    // parents ends the walk after as many steps as there are devices).
    std::vector<std::pair<const DeviceRecord*, Members>> adapters;
    for (const DeviceRecord& device : devices) {
        if (!ChipOf(device)) continue;
        const DeviceRecord* root = &device;
        // Climbs through parents that are themselves adapter devices. For example, a port whose
        // parent is its chip's USB device climbs one step and takes that device as root, while a
        // device whose parent is no adapter device is its own root.
        for (size_t steps = 0; steps < devices.size(); ++steps) {
            auto parent = adapterDevices.find(Upper(root->parentId));
            if (parent == adapterDevices.end()) break;
            root = parent->second;
        }
        // The linear search keeps groups in the order their roots are first reached, and that
        // order becomes the order of diagnosis.adapters.
        auto it = std::find_if(adapters.begin(), adapters.end(),
                               [root](const auto& adapter) { return adapter.first == root; });
        // A new group starts with its root as the first member, as AdapterOf requires.
        if (it == adapters.end()) it = adapters.insert(adapters.end(), {root, {root}});
        // Keeps the root from being added a second time when the loop reaches it on its own.
        if (&device != root) it->second.push_back(&device);
    }

    Diagnosis diagnosis;
    for (const auto& [root, members] : adapters) {
        const DeviceRecord* problemDevice = nullptr;
        // AdapterOf always sets problemDevice, at the latest to the root, so the dereference below
        // has a device.
        UsbAdapter adapter = AdapterOf(members, problemDevice);
        // Findings come out grouped by adapter, in adapter order.
        for (Finding& finding : FindingsOf(adapter, problemDevice->name))
            diagnosis.findings.push_back(std::move(finding));
        diagnosis.adapters.push_back(std::move(adapter));
    }
    return diagnosis;
}

Diagnosis DiagnoseComPort(const Diagnosis& machine, const std::string& port,
                          const std::optional<std::vector<std::string>>& present, bool heldAtOpen) {
    // Normalized once, so "com4", "COM4" and "\\.\COM4" all compare equal.
    const std::string key = PortKey(port);
    Diagnosis result;
    // These two fields are copied from the machine's diagnosis unchanged.
    result.unseen = machine.unseen;
    result.unseenShown = machine.unseenShown;
    // The held-port finding goes first, whatever the adapters report.
    if (heldAtOpen) {
        result.findings.push_back(MakeFinding(
            Problem::Held, port, "",
            Say(TrNoop("Doctor", "Another program has %1 open: Windows lets one program at a time use a COM port, "
                                 "and does not say which one has it."),
                {port}),
            Say(TrNoop("Doctor", "Close the program that uses it (a terminal such as PuTTY or Tera Term, another "
                                 "flasher, an IDE's serial monitor, a phone sync tool), then open the port again; if "
                                 "no such program is open, unplug the adapter and plug it in again."))));
    }
    auto listed = [&key](const std::vector<std::string>& ports) {
        return std::any_of(ports.begin(), ports.end(),
                           [&key](const std::string& p) { return PortKey(p) == key; });
    };
    // The adapter that gives the port, whatever its state (one that cannot start keeps its
    // port's name but has the port no longer); for a missing port that none gives, those that
    // give none, whose trouble is the likeliest reason.
    for (const UsbAdapter& adapter : machine.adapters) {
        // An adapter is kept if any of its ports matches, including one whose device can no longer
        // start.
        if (listed(adapter.ports)) result.adapters.push_back(adapter);
    }
    // When present is empty (nullopt), missing is false, so there is neither a fallback to
    // portless adapters nor a NoDevice finding.
    const bool missing = present && !listed(*present);
    // Only when no adapter lists the port are the adapters without a port offered, as the likely
    // cause.
    if (missing && result.adapters.empty()) {
        for (const UsbAdapter& adapter : machine.adapters) {
            if (adapter.ports.empty()) result.adapters.push_back(adapter);
        }
    }
    // An adapter's findings name its first port, or none when it gives none.
    std::vector<std::string> theirPorts;
    // Findings carry a port, not an adapter, so each kept adapter is matched through the same
    // first-port-or-empty stamp that FindingsOf gave its findings.
    for (const UsbAdapter& adapter : result.adapters)
        theirPorts.push_back(adapter.ports.empty() ? "" : adapter.ports.front());
    for (const Finding& finding : machine.findings) {
        if (std::find(theirPorts.begin(), theirPorts.end(), finding.port) != theirPorts.end())
            result.findings.push_back(finding);
    }
    // Added only when the port is absent and no kept adapter has a finding that explains it.
    if (missing && result.findings.empty()) {
        result.findings.push_back(MakeFinding(
            Problem::NoDevice, port, "",
            Say(TrNoop("Doctor", "%1 is not present: no device on this PC gives that port now."), {port}),
            Say(TrNoop("Doctor", "Plug the adapter in and see which port it gets: the Device Manager lists the ports "
                                 "under \"Ports (COM & LPT)\", and trovelin-cli ports lists them too."))));
    }
    return result;
}
