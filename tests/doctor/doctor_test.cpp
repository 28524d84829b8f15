// The Linux doctor on fake systems: each finding, with its words and its mend, and the machine
// with nothing wrong.
#include <gtest/gtest.h>

#include <functional>

#include "doctor/doctor_linux.h"
#include "serial/port_info.h"
#include "support/fake_system.h"
#include "support/files.h"

namespace {

using Setup = std::function<void(FakeSystem&, Asker&)>;

// Each case runs its setup on a fake system and the asker, then diagnoses the whole machine or one
// port. The finding codes must match exactly and in order. Each entry of words need only appear
// somewhere in the joined what and mend text.
struct Case {
    const char* name;
    Setup setup;
    std::string port;                 // empty: the whole machine
    std::vector<std::string> codes;   // the findings, in order
    std::vector<std::string> words;   // found in what or mend, all findings together
};

// GoogleTest prints a parameter through PrintTo; printing only the name keeps failure messages
// readable instead of dumping the std::function.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Bound to ftdi_sio with ttyUSB0, so ListsEachAdapter expects the chip FT232R, the port
// /dev/ttyUSB0 and the driver ftdi_sio.
FakeSystem::Adapter Ftdi() {
    return {"1-1", "0403", "6001", "ftdi_sio", "ttyUSB0", 2};
}
// The tty defaults to empty, so the adapter has no port. The cases pair "usbfs" with a process
// holding a /dev/bus/usb node, and an empty driver with module lists.
FakeSystem::Adapter Ch340(const std::string& driver, const std::string& tty = "") {
    return {"1-2", "1a86", "7523", driver, tty, 3};
}

// A technician's machine: an FTDI adapter with its port, the user in the port's group.
void Bench(FakeSystem& s, Asker& asker) {
    s.AddAdapter(Ftdi());
    // The node's group lists tech as a member; AddedButNotLoggedInAgain keeps this listing but
    // drops the group from the login, and so gets log-in-again rather than no-access.
    s.SetNodeGroup("dialout", {"tech"});
    asker.uid = 1000;
    asker.user = "tech";
    // The login's groups include the node's group, so the bench alone has nothing wrong; the group
    // cases replace this list with {1000}.
    asker.groups = {1000, s.NodeGroup()};
}

// Bench runs first, so each case only adds to it or overrides it; for example, NotInTheGroup's
// SetNodeGroup replaces dialout with uucp.
Setup With(std::function<void(FakeSystem&, Asker&)> more) {
    return [more](FakeSystem& s, Asker& a) {
        Bench(s, a);
        more(s, a);
    };
}

const Case cases[] = {
    {"NothingWrong",
     With([](FakeSystem& s, Asker&) {
         // Masked rules give no finding, whereas BrlttyRulesInPlace passes false and gets the
         // brltty code.
         s.AddRules("85-brltty.rules", true);  // masked
         // Compare AbsentUart, where "0" gives "has no UART behind it".
         s.AddUart("ttyS0", "4");
         // The command line has no console=, so there is no console finding; the Console case adds
         // ttyS0 to both lists.
         s.AddConsole("tty0", "root=/dev/sda1 quiet");
     }),
     "", {}, {}},
    {"NothingWrongOnThePort", Bench, "/dev/ttyUSB0", {}, {}},
    {"ClaimedByBrltty",
     With([](FakeSystem& s, Asker&) {
         s.AddAdapter(Ch340("usbfs"));
         // Two codes come from this one case: claimed-by-program from process 812 holding the USB
         // node, and brltty from the unmasked rules.
         s.AddProcess(812, "brltty", {"/dev/bus/usb/001/003"});
         s.AddRules("85-brltty.rules", false);
     }),
     "", {"claimed-by-program", "brltty"},
     {"WCH CH340 (USB id 1a86:7523) in USB port 1-2 has no port: brltty (process 812) took it "
      "over through /dev/bus/usb/001/003",
      "sudo apt remove brltty", "sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules",
      "sudo systemctl mask brltty-udev.service", "plug it in again"}},
    {"ClaimedByAnotherProgram",
     With([](FakeSystem& s, Asker&) {
         s.AddAdapter(Ch340("usbfs"));
         // A process with any other name gives only claimed-by-program, and the mend names the
         // program and its kill command.
         s.AddProcess(900, "claimer", {"/dev/bus/usb/001/003"});
     }),
     "", {"claimed-by-program"},
     {"claimer (process 900) took it over", "Close claimer (or: kill 900), then unplug"}},
    {"MissingPortOfAClaimedAdapter",
     With([](FakeSystem& s, Asker&) {
         s.AddAdapter(Ch340("usbfs"));
         // Asking for ttyUSB1 gives no-device first, then the claim that explains the missing
         // port.
         s.AddProcess(812, "brltty", {"/dev/bus/usb/001/003"});
     }),
     "/dev/ttyUSB1", {"no-device", "claimed-by-program"},
     {"There is no /dev/ttyUSB1.", "brltty (process 812)"}},
    {"ModuleNotLoaded",
     With([](FakeSystem& s, Asker&) {
         s.AddAdapter(Ch340(""));
         // ch341 is in the first list but not the second, giving "not loaded". ModuleMissing drops
         // it from the first list and gets "no module ch341".
         s.AddModules({"ch341", "ftdi_sio"}, {"ftdi_sio"});
     }),
     "", {"no-driver"}, {"its module ch341 is not loaded", "sudo modprobe ch341"}},
    {"ModuleMissing",
     With([](FakeSystem& s, Asker&) {
         s.AddAdapter(Ch340(""));
         s.AddModules({"ftdi_sio"}, {"ftdi_sio"});
     }),
     "", {"no-driver"},
     {"kernel 6.1.0-test has no module ch341 and no other module for its id.", "linux-modules-extra-6.1.0-test"}},
    {"DisabledFtdi",
     With([](FakeSystem& s, Asker&) { s.AddAdapter({"1-3", "0403", "0000", "", "", 4}); }), "",
     {"ftdi-product-id-0000"},
     {"product id 0000", "counterfeit",
      "echo 0403 0000 | sudo tee /sys/bus/usb-serial/drivers/ftdi_sio/new_id"}},
    {"NotInTheGroup",
     With([](FakeSystem& s, Asker& a) {
         s.SetNodeGroup("uucp", {"anna"});
         // Without NodeGroup in the login, and with uucp's members omitting tech, the result is
         // no-access rather than log-in-again.
         a.groups = {1000};
     }),
     "/dev/ttyUSB0", {"no-access"},
     {"/dev/ttyUSB0 belongs to group uucp (-rw-rw----), and tech is not in that group.",
      "sudo usermod -aG uucp tech, then log out and in again."}},
    {"AddedButNotLoggedInAgain", With([](FakeSystem&, Asker& a) { a.groups = {1000}; }),
     "/dev/ttyUSB0", {"log-in-again"},
     {"tech was added to dialout, but this login started before that.", "Log out and in again"}},
    {"OnlyTheOwnerMayOpen",
     With([](FakeSystem& s, Asker&) { s.SetNodeMode("ttyUSB0", 0600); }), "/dev/ttyUSB0",
     {"no-access"}, {"only its owner may open it"}},
    // Another user's program, whose open files cannot be looked at: known by its lock.
    {"HeldByLockFile",
     With([](FakeSystem& s, Asker&) {
         // The hidden process's open files cannot be listed, so the lock naming 700 is the only
         // evidence that minicom holds the port.
         s.AddHiddenProcess(700, "minicom");
         s.AddLock("ttyUSB0", 700);
     }),
     "/dev/ttyUSB0", {"held"},
     {"/dev/ttyUSB0 is in use by minicom (process 700).", "Close minicom, or end it: kill 700."}},
    {"StaleLockHoldsNothing", With([](FakeSystem& s, Asker&) { s.AddLock("ttyUSB0", 701); }),
     "/dev/ttyUSB0", {}, {}},
    // The ID of a lock left over, given to a program that does not have the port open.
    {"LockOfAReusedProcessIdHoldsNothing",
     With([](FakeSystem& s, Asker&) {
         // Process 702 exists but has only /dev/null open, so its lock is disregarded.
         s.AddProcess(702, "bash", {"/dev/null"});
         s.AddLock("ttyUSB0", 702);
     }),
     "/dev/ttyUSB0", {}, {}},
    {"HeldByModemManager",
     With([](FakeSystem& s, Asker&) { s.AddProcess(640, "ModemManager", {"/dev/ttyUSB0"}); }),
     "/dev/ttyUSB0", {"held", "modemmanager"},
     {"ModemManager (process 640), the modem manager", "sudo systemctl stop ModemManager",
      "ModemManager runs (process 640)"}},
    {"NoSuchPort", Bench, "/dev/ttyUSB7", {"no-device"}, {"There is no /dev/ttyUSB7."}},
    {"AbsentUart", With([](FakeSystem& s, Asker&) { s.AddUart("ttyS1", "0"); }), "/dev/ttyS1",
     {"no-device"}, {"/dev/ttyS1 has no UART behind it"}},
    {"Console",
     With([](FakeSystem& s, Asker&) {
         s.AddUart("ttyS0", "4");
         // ttyS0 is both an active console and named on the command line.
         s.AddConsole("tty0 ttyS0", "console=tty0 console=ttyS0,115200n8");
     }),
     "", {"console"}, {"/dev/ttyS0 is the system's console", "take console=ttyS0 off"}},
    {"ModemManagerEnabled",
     With([](FakeSystem& s, Asker&) { s.EnableUnit("ModemManager.service"); }), "",
     {"modemmanager"}, {"ModemManager is enabled", "sudo systemctl disable --now ModemManager"}},
    {"BrlttyRulesInPlace",
     With([](FakeSystem& s, Asker&) { s.AddRules("85-brltty.rules", false); }), "", {"brltty"},
     {"brltty's udev rules (85-brltty.rules)", "plugged in later"}},
};

class Doctor : public testing::TestWithParam<Case> {};

TEST_P(Doctor, FindsWhatIsWrongAndSaysHowToMendIt) {
    const Case& c = GetParam();
    TempDir dir;
    FakeSystem fake(dir.Path());
    LinuxSystem system{dir.Path(), {}};
    c.setup(fake, system.asker);
    // An empty port selects the whole-machine diagnosis.
    const Diagnosis d = c.port.empty() ? Diagnose(system) : DiagnosePort(c.port, system);
    std::vector<std::string> codes;
    std::string text;
    for (const Finding& f : d.findings) {
        codes.push_back(ProblemCode(f.problem));
        // All findings are joined, so a word may come from any finding's what or mend.
        text += f.what + "\n" + f.mend + "\n";
    }
    EXPECT_EQ(codes, c.codes) << text;
    for (const std::string& words : c.words)
        EXPECT_NE(text.find(words), std::string::npos) << words << "\nin:\n" << text;
}

// Test names come from each case's name, which GoogleTest requires to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Findings, Doctor, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Doctor, ListsEachAdapterWithItsChipPortsAndDriver) {
    TempDir dir;
    FakeSystem fake(dir.Path());
    LinuxSystem system{dir.Path(), {}};
    Bench(fake, system.asker);
    fake.AddAdapter(Ch340("usbfs"));
    fake.AddAdapter({"1-4", "2e8a", "000a", "cdc_acm", "ttyACM0", 5, "02"});
    // This adapter is bound to usbhid and has no tty, so it is left out: four adapters are added
    // in all (with Bench's FTDI), and three are expected.
    fake.AddAdapter({"1-5", "046d", "c52b", "usbhid", "", 6});  // a receiver for a mouse
    const Diagnosis d = Diagnose(system);
    ASSERT_EQ(d.adapters.size(), 3u);
    EXPECT_EQ(d.adapters[0].chip, "FTDI FT232R");
    EXPECT_EQ(d.adapters[0].ports, std::vector<std::string>{"/dev/ttyUSB0"});
    EXPECT_EQ(d.adapters[0].driver, "ftdi_sio");
    EXPECT_EQ(d.adapters[1].usbId, "1a86:7523");
    EXPECT_EQ(d.adapters[1].driver, "usbfs");
    EXPECT_TRUE(d.adapters[1].ports.empty());
    EXPECT_EQ(d.adapters[2].chip, "CDC ACM serial port");
    EXPECT_EQ(d.adapters[2].ports, std::vector<std::string>{"/dev/ttyACM0"});
}

TEST(DoctorFormats, GroupLines) {
    GroupEntry entry;
    // The line format is name:x:gid:members, with members separated by commas and possibly empty.
    ASSERT_TRUE(ParseGroupLine("dialout:x:20:tech,anna", entry));
    EXPECT_EQ(entry.name, "dialout");
    EXPECT_EQ(entry.gid, 20u);
    EXPECT_EQ(entry.members, (std::vector<std::string>{"tech", "anna"}));
    ASSERT_TRUE(ParseGroupLine("uucp:x:14:", entry));
    EXPECT_TRUE(entry.members.empty());
    // Each line is rejected: no member field, a negative gid, an empty name, or a gid larger than
    // any 32-bit value.
    for (const char* bad : {"", "# comment", "dialout:x:20", "dialout:x:-1:", ":x:20:", "a:x:99999999999:"})
        EXPECT_FALSE(ParseGroupLine(bad, entry)) << bad;
}

TEST(DoctorFormats, ModulesOfADevicesAlias) {
    // The table mixes a comment, a pci alias and a repeated ch341 line. The single ch341 result
    // shows comments and non-USB aliases are skipped and repeats are merged.
    const std::string aliases =
        "# Aliases extracted from modules themselves.\n"
        "alias usb:v1A86p7523d*dc*dsc*dp*ic*isc*ip*in* ch341\n"
        "alias usb:v0403p6001d0[0-5]*dc*dsc*dp*ic*isc*ip*in* ftdi_sio\n"
        "alias usb:v0403p6001d0[!0-5]*dc*dsc*dp*ic*isc*ip*in* ftdi_new\n"
        "alias usb:v*p*d*dc*dsc*dp*ic02isc02ip*in* cdc_acm\n"
        "alias pci:v*d*sv*sd*bc*sc*i* not_usb\n"
        "alias usb:v1A86p7523d*dc*dsc*dp*ic*isc*ip*in* ch341\n";
    const auto modules = [&](const std::string& modalias) { return ModulesForAlias(aliases, modalias); };
    using Names = std::vector<std::string>;
    EXPECT_EQ(modules("usb:v1A86p7523d0264dcFFdsc00dp00icFFisc01ip00in00"), Names{"ch341"});
    // d0400 matches the [0-5] class and d0600 matches [!0-5], so the same vendor and product
    // choose different modules by the d field.
    EXPECT_EQ(modules("usb:v0403p6001d0400dc00dsc00dp00icFFiscFFipFFin00"), Names{"ftdi_sio"});
    EXPECT_EQ(modules("usb:v0403p6001d0600dc00dsc00dp00icFFiscFFipFFin00"), Names{"ftdi_new"});
    // Only the wildcard alias matches, through ic02isc02.
    EXPECT_EQ(modules("usb:v2E8Ap000Ad0100dcEFdsc02dp01ic02isc02ip00in00"), Names{"cdc_acm"});
    // Product 0000 matches no alias, giving an empty list, the basis of the DisabledFtdi finding.
    EXPECT_EQ(modules("usb:v0403p0000d0600dc00dsc00dp00icFFiscFFipFFin00"), Names{});
}

TEST(DoctorFormats, ConsolesOfTheKernelCommandLine) {
    // Options after a comma and a /dev/ prefix are stripped, tty0 from both sources appears once,
    // and console=ttyS4 after "--" is ignored.
    EXPECT_EQ(KernelConsoles("tty0 ttyS0\n", "ro console=tty0 console=ttyS0,115200n8 quiet "
                                               "console=/dev/ttyAMA0 -- console=ttyS4"),
              (std::vector<std::string>{"tty0", "ttyS0", "ttyAMA0"}));
    // xconsole= is not console=, and an empty console= names nothing.
    EXPECT_TRUE(KernelConsoles("", "ro xconsole=ttyS1 console= quiet").empty());
}

}  // namespace
