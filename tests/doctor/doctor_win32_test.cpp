// The Windows doctor: how the device manager's records of an adapter are read into one adapter,
// what each problem gives as a finding, which findings bear on one port, and that the doctor
// runs under Wine, which has no such records, saying so.
#include <gtest/gtest.h>

#include <optional>

#include "doctor/doctor.h"
#include "doctor/windows_devices.h"
#include "serial/port.h"
#include "serial/windows_api.h"
#include "support/files.h"
#include "support/pty_pair.h"

namespace {

constexpr unsigned long Started = 0x00000008;  // DN_STARTED

DeviceRecord Device(std::string instanceId, std::vector<std::string> hardwareIds,
                    std::string portName = "", std::string provider = "",
                    std::string version = "") {
    DeviceRecord device;
    device.instanceId = std::move(instanceId);
    device.hardwareIds = std::move(hardwareIds);
    device.portName = std::move(portName);
    device.driverProvider = std::move(provider);
    device.driverVersion = std::move(version);
    device.status = Started;
    return device;
}

DeviceRecord Under(DeviceRecord device, const std::string& parentId) {
    device.parentId = parentId;
    return device;
}

DeviceRecord WithProblem(DeviceRecord device, unsigned long problem) {
    device.status = DeviceHasProblem;
    device.problem = problem;
    if (problem == 28) {  // no driver, so no port either
        device.driverProvider.clear();
        device.driverVersion.clear();
        device.portName.clear();
    }
    return device;
}

const DeviceRecord Ch340 = Device("USB\\VID_1A86&PID_7523\\5&2F8E9D0&0&2",
                                  {"USB\\VID_1A86&PID_7523&REV_0263", "USB\\VID_1A86&PID_7523"},
                                  "COM5", "wch.cn", "3.5.2019.1");

std::string Ports(const UsbAdapter& adapter) {
    std::string ports;
    for (const std::string& port : adapter.ports)
        ports += (ports.empty() ? "" : " ") + port;
    return ports;
}

}  // namespace

// Each adapter once, whatever devices Windows makes of it, with the port and driver of the
// device that makes the port; devices that are no USB serial adapter are left out.
TEST(WindowsDoctor, ReadsEachAdapterOnceFromItsDevices) {
    const std::string ftdi = "USB\\VID_0403&PID_6001\\A50285BI";
    const std::string ft2232 = "USB\\VID_0403&PID_6010\\FT4XQ2";
    const std::string pico = "USB\\VID_2E8A&PID_000A\\E66138528361BB32";
    DeviceRecord cdcInterface =
        Under(Device("USB\\VID_2E8A&PID_000A&MI_00\\7&1C2E4F1&0&0000",
                     {"USB\\VID_2E8A&PID_000A&REV_0100&MI_00", "USB\\VID_2E8A&PID_000A&MI_00"},
                     "COM7", "Microsoft", "10.0.19041.1202"),
              pico);
    cdcInterface.compatibleIds = {"USB\\Class_02&SubClass_02&Prot_00", "USB\\Class_02&SubClass_02",
                                  "USB\\Class_02"};
    DeviceRecord picoDevice =
        Device(pico, {"USB\\VID_2E8A&PID_000A&REV_0100"}, "", "Microsoft", "10.0.19041.1");
    picoDevice.compatibleIds = {"USB\\DevClass_00&SubClass_00&Prot_00", "USB\\COMPOSITE"};
    DeviceRecord noDriver = WithProblem(Ch340, 28);
    noDriver.reportedName = "USB2.0-Serial";
    DeviceRecord problemWithoutTheFlag = Ch340;
    problemWithoutTheFlag.problem = 10;  // not counted: DN_HAS_PROBLEM is not set

    struct Case {
        const char* what;
        std::vector<DeviceRecord> devices;
        // usbId chip ports driver version serialNumber place problem, for each adapter
        std::vector<std::vector<std::string>> adapters;
    };
    for (const Case& c : std::vector<Case>{
             {"CH340: one device that makes the port",
              {Ch340},
              {{"1a86:7523", "WCH CH340", "COM5", "wch.cn", "3.5.2019.1", "", Ch340.instanceId,
                "0"}}},
             {"FTDI: the USB device, and the port under FTDI's bus",
              {Device(ftdi, {"USB\\VID_0403&PID_6001&REV_0600"}, "", "FTDI", "2.12.36.4"),
               Under(Device("FTDIBUS\\VID_0403+PID_6001+A50285BIA\\0000",
                            {"FTDIBUS\\COMPORT&VID_0403&PID_6001"}, "COM4", "FTDI", "2.12.36.4a"),
                     ftdi)},
              {{"0403:6001", "FTDI FT232R", "COM4", "FTDI", "2.12.36.4a", "A50285BI", ftdi, "0"}}},
             {"FT2232: two ports under a composite device",
              {Device(ft2232, {"USB\\VID_0403&PID_6010&REV_0700"}, "", "Microsoft", "10.0"),
               Under(Device("USB\\VID_0403&PID_6010&MI_00\\6&1&0&0000",
                            {"USB\\VID_0403&PID_6010&MI_00"}, "", "FTDI", "2.12.36.4"),
                     ft2232),
               Under(Device("FTDIBUS\\VID_0403+PID_6010+FT4XQ2A\\0000",
                            {"FTDIBUS\\COMPORT&VID_0403&PID_6010"}, "COM10", "FTDI", "2.12.36.4"),
                     "USB\\VID_0403&PID_6010&MI_00\\6&1&0&0000"),
               Under(Device("FTDIBUS\\VID_0403+PID_6010+FT4XQ2B\\0000",
                            {"FTDIBUS\\COMPORT&VID_0403&PID_6010"}, "COM11", "FTDI", "2.12.36.4"),
                     "usb\\vid_0403&pid_6010&mi_00\\6&1&0&0000")},  // IDs in either case
              {{"0403:6010", "FTDI FT2232", "COM10 COM11", "FTDI", "2.12.36.4", "FT4XQ2", ft2232,
                "0"}}},
             {"CDC ACM: an interface of a board's composite device",
              {picoDevice, cdcInterface},
              {{"2e8a:000a", "CDC ACM serial port", "COM7", "Microsoft", "10.0.19041.1202", "",
                cdcInterface.instanceId, "0"}}},
             {"no driver: no port, no provider, the problem code",
              {noDriver},
              {{"1a86:7523", "WCH CH340", "", "", "", "", Ch340.instanceId, "28"}}},
             {"a problem number counts only with the device's problem flag",
              {problemWithoutTheFlag},
              {{"1a86:7523", "WCH CH340", "COM5", "wch.cn", "3.5.2019.1", "", Ch340.instanceId,
                "0"}}},
             {"no adapters: a mouse, an on-board port, a hub",
              {Device("USB\\VID_046D&PID_C077\\5&1&0&1", {"USB\\VID_046D&PID_C077&REV_7200"}),
               Device("ACPI\\PNP0501\\0", {"ACPI\\PNP0501", "*PNP0501"}, "COM1", "Microsoft"),
               Device("USB\\ROOT_HUB30\\4&1&0&0", {"USB\\ROOT_HUB30"})},
              {}},
         }) {
        const Diagnosis diagnosis = DiagnoseDevices(c.devices);
        ASSERT_EQ(diagnosis.adapters.size(), c.adapters.size()) << c.what;
        for (size_t i = 0; i < c.adapters.size(); ++i) {
            const UsbAdapter& a = diagnosis.adapters[i];
            EXPECT_EQ(
                (std::vector<std::string>{a.usbId, a.chip, Ports(a), a.driver, a.driverVersion,
                                          a.serialNumber, a.place, std::to_string(a.problemCode)}),
                c.adapters[i])
                << c.what;
        }
    }
    EXPECT_EQ(DiagnoseDevices({noDriver}).adapters.at(0).model, "USB2.0-Serial");
}

// Every finding says what is wrong and how to mend it; the mend names what to install or do.
TEST(WindowsDoctor, EachProblemGivesItsFindingAndMend) {
    const DeviceRecord ftdi =
        Device("USB\\VID_0403&PID_6001\\A50285BI", {"USB\\VID_0403&PID_6001&REV_0600"}, "COM4",
               "FTDI", "2.12.36.4");
    const DeviceRecord cp210x = Device("USB\\VID_10C4&PID_EA60\\0001", {"USB\\VID_10C4&PID_EA60"},
                                       "COM6", "Silicon Labs", "6.7.6.2130");
    const DeviceRecord pl2303 =
        Device("USB\\VID_067B&PID_2303\\5&1&0&4", {"USB\\VID_067B&PID_2303&REV_0300"}, "COM3",
               "Prolific", "3.4.62.293");
    DeviceRecord cdc =
        Device("USB\\VID_2341&PID_0043\\75833353035351F0E1C1", {"USB\\VID_2341&PID_0043&REV_0001"});
    cdc.compatibleIds = {"USB\\Class_02&SubClass_02&Prot_01"};
    DeviceRecord oldProlific = pl2303;
    oldProlific.driverVersion = "3.3.2.102";
    DeviceRecord faultyCh340 = Ch340;
    faultyCh340.driverVersion = "3.8.2023.02";

    struct Case {
        DeviceRecord device;
        std::vector<Problem> problems;  // the findings, in order
        std::string what;               // in the last finding's words
        std::string mend;               // in its mend
    };
    std::vector<Case> cases = {
        {Ch340, {}, "", ""},
        {ftdi, {}, "", ""},
        {WithProblem(ftdi, 28), {Problem::NoDriver}, "no driver installed", "FTDI's VCP driver"},
        {WithProblem(Ch340, 28), {Problem::NoDriver}, "(problem code 28)", "CH341SER"},
        {WithProblem(cp210x, 28), {Problem::NoDriver}, "gives no COM port", "CP210x VCP"},
        {WithProblem(pl2303, 28), {Problem::NoDriver}, "no driver", "Prolific's PL23XX driver"},
        {WithProblem(cdc, 28), {Problem::NoDriver}, "no driver", "built in (usbser)"},
        {WithProblem(pl2303, 10), {Problem::DriverProblem}, "PL2303HXA", "3.3.2.102"},
        {WithProblem(oldProlific, 10), {Problem::DriverProblem}, "could not start", "Unplug"},
        {WithProblem(Ch340, 10), {Problem::DriverProblem}, "could not start", "CH341SER"},
        {WithProblem(Ch340, 43),
         {Problem::DriverProblem},
         "reported a fault",
         "use another adapter"},
        {WithProblem(ftdi, 1), {Problem::DriverProblem}, "not configured", "Uninstall device"},
        {WithProblem(ftdi, 3), {Problem::DriverProblem}, "short of memory", "restart Windows"},
        {WithProblem(ftdi, 18), {Problem::DriverProblem}, "installed again", "Uninstall device"},
        {WithProblem(ftdi, 19), {Problem::DriverProblem}, "registry", "Uninstall device"},
        {WithProblem(ftdi, 21), {Problem::DriverProblem}, "removing", "Wait a few seconds"},
        {WithProblem(ftdi, 22), {Problem::DriverProblem}, "disabled", "Enable device"},
        {WithProblem(ftdi, 24), {Problem::DriverProblem}, "not all of its drivers", "Unplug"},
        {WithProblem(ftdi, 31), {Problem::DriverProblem}, "cannot load", "FTDI's VCP driver"},
        {WithProblem(ftdi, 39), {Problem::DriverProblem}, "damaged or missing", "Uninstall"},
        {WithProblem(ftdi, 45), {Problem::DriverProblem}, "not plugged in", "Plug the adapter"},
        {WithProblem(ftdi, 52), {Problem::DriverProblem}, "signature", "signed driver"},
        {WithProblem(ftdi, 14), {Problem::DriverProblem}, "(problem code 14)", "Properties"},
        {faultyCh340, {Problem::KnownBadDriver}, "3.8.2023.02", "3.5.2019.1"},
        {WithProblem(faultyCh340, 10),
         {Problem::KnownBadDriver, Problem::DriverProblem},
         "could not start",
         "Unplug"},
    };
    for (const Case& c : cases) {
        const std::string label = c.device.instanceId + " problem " +
                                  std::to_string(c.device.problem) + " " + c.device.driverVersion;
        const Diagnosis diagnosis = DiagnoseDevices({c.device});
        std::vector<Problem> problems;
        for (const Finding& finding : diagnosis.findings) {
            problems.push_back(finding.problem);
            EXPECT_FALSE(finding.what.empty()) << label;
            EXPECT_FALSE(finding.mend.empty()) << label;
            EXPECT_EQ(finding.port, c.device.portName) << label;
            EXPECT_NE(finding.adapter.find(diagnosis.adapters.at(0).chip), std::string::npos)
                << label;
        }
        ASSERT_EQ(problems, c.problems) << label;
        if (problems.empty()) continue;
        EXPECT_NE(diagnosis.findings.back().what.find(c.what), std::string::npos)
            << label << ": " << diagnosis.findings.back().what;
        EXPECT_NE(diagnosis.findings.back().mend.find(c.mend), std::string::npos)
            << label << ": " << diagnosis.findings.back().mend;
    }

    // An adapter without a port is named as the Device Manager shows it.
    DeviceRecord unnamed = WithProblem(Ch340, 28);
    unnamed.name = "USB2.0-Serial";
    EXPECT_EQ(DiagnoseDevices({unnamed}).findings.at(0).adapter,
              "\"USB2.0-Serial\" (WCH CH340, USB id 1a86:7523)");
}

// Which findings bear on one port: those of its adapter; for a missing port, the adapters that
// give none, or that nothing gives it; a refusal as held goes first.
TEST(WindowsDoctor, APortGetsTheFindingsThatBearOnIt) {
    DeviceRecord noDriver = WithProblem(Ch340, 28);
    noDriver.instanceId = "USB\\VID_1A86&PID_7523\\5&2F8E9D0&0&3";
    DeviceRecord disabled =
        WithProblem(Device("USB\\VID_0403&PID_6001\\A50285BI", {"USB\\VID_0403&PID_6001"}, "COM4",
                           "FTDI", "2.12.36.4"),
                    22);
    // Prolific's driver refuses the chip: the device keeps its port's name, the port is gone.
    const DeviceRecord refused =
        WithProblem(Device("USB\\VID_067B&PID_2303\\5&1&0&4", {"USB\\VID_067B&PID_2303&REV_0300"},
                           "COM3", "Prolific", "3.8.39.0"),
                    10);
    const Diagnosis withNoDriver = DiagnoseDevices({Ch340, disabled, noDriver, refused});
    const Diagnosis allWell = DiagnoseDevices({Ch340});
    const std::vector<std::string> present = {"COM4", "COM5"};

    struct Case {
        const Diagnosis* machine;
        std::string port;
        std::optional<std::vector<std::string>> present;
        bool held;
        std::vector<Problem> problems;
    };
    for (const Case& c : std::vector<Case>{
             {&withNoDriver, "COM4", present, false, {Problem::DriverProblem}},
             {&withNoDriver, "\\\\.\\com4", present, false, {Problem::DriverProblem}},
             {&withNoDriver, "COM5", present, false, {}},
             {&withNoDriver, "COM5", present, true, {Problem::Held}},
             {&withNoDriver, "COM4", present, true, {Problem::Held, Problem::DriverProblem}},
             {&withNoDriver, "COM9", present, false, {Problem::NoDriver}},
             {&withNoDriver, "COM3", present, false, {Problem::DriverProblem}},
             {&allWell, "COM9", present, false, {Problem::NoDevice}},
             {&allWell, "COM9", std::nullopt, false, {}},  // the list could not be read
         }) {
        const Diagnosis diagnosis = DiagnoseComPort(*c.machine, c.port, c.present, c.held);
        std::vector<Problem> problems;
        for (const Finding& finding : diagnosis.findings)
            problems.push_back(finding.problem);
        EXPECT_EQ(problems, c.problems) << c.port << (c.held ? " held" : "");
    }
}

// Under Wine there are no Device Manager records of adapters: the doctor runs, says what it
// could not see, and still tells a port that another program holds after a refused open.
TEST(WindowsDoctor, RunsUnderWineAndSaysWhatItCouldNotSee) {
    const Diagnosis machine = Diagnose();
    std::string unseen;
    for (const std::string& line : machine.unseen)
        unseen += line + "\n";
    EXPECT_NE(unseen.find("which program holds a COM port"), std::string::npos) << unseen;
    EXPECT_NE(unseen.find("Wine has no Windows drivers"), std::string::npos) << unseen;

    // A port that opens is not said to be missing, though Wine's list of ports leaves it out.
    PtyPair line;
    EXPECT_TRUE(PortFindingLines(line.SlavePath()).empty());
    EXPECT_FALSE(DiagnosePort("COM250").unseen.empty());

    // Wine lets a second program open a COM port, so a file that another handle holds
    // exclusively stands in for a held port: its open is refused in the same way.
    TempDir dir;
    const std::string port = dir.File("held");
    WriteWholeFile(port, "firmware");
    HANDLE other = CreateFileA(port.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    int handle = InvalidHandle;
    CommTimeouts timeouts{};
    LineSettings settings{};
    std::string why;
    EXPECT_FALSE(OpenPort(handle, port, timeouts, settings, &why));
    EXPECT_NE(why.find("in use by another program"), std::string::npos) << why;
    std::vector<std::string> lines = PortFindingLines(port);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("Another program has " + port + " open", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" Mend: Close the program"), std::string::npos) << lines[0];

    // Refused again for another reason once it is free: no longer held.
    CloseHandle(other);
    EXPECT_FALSE(OpenPort(handle, port, timeouts, settings, &why));
    EXPECT_NE(why.find("not a serial port"), std::string::npos) << why;
    EXPECT_TRUE(PortFindingLines(port).empty());
}
