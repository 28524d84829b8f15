// "trovelin-cli doctor", the adapters without a port in "ports", and the finding after a failed
// open: the program itself, looking at a fake system (TROVELIN_DOCTOR_ROOT) or at this machine.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "cli_process.h"
#include "support/fake_system.h"
#include "support/files.h"

namespace {

// A fake system with an FTDI adapter that works, and a CH340 that brltty took over.
class DoctorBench : public testing::Test {
  protected:
    void SetUp() override {
        fake.AddAdapter({"1-1", "0403", "6001", "ftdi_sio", "ttyUSB0", 2});
        fake.AddAdapter({"1-2", "1a86", "7523", "usbfs", "", 3});
        fake.AddProcess(812, "brltty", {"/dev/bus/usb/001/003"});
        setenv("TROVELIN_DOCTOR_ROOT", dir.Path().c_str(), 1);
    }
    void TearDown() override { unsetenv("TROVELIN_DOCTOR_ROOT"); }

    TempDir dir;
    FakeSystem fake{dir.Path()};
    const std::string claimed =
        "The WCH CH340 (USB id 1a86:7523) in USB port 1-2 has no port: brltty (process 812) took "
        "it over through /dev/bus/usb/001/003, which unbinds its serial driver.";
};

TEST_F(DoctorBench, SaysWhatIsWrongAndExitsWithOne) {
    CliResult r = RunCli({"doctor"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find("\n\n") + 2),
              "USB serial adapters:\n"
              "  FTDI FT232R (USB id 0403:6001) in USB port 1-1: /dev/ttyUSB0, driver ftdi_sio\n"
              "  WCH CH340 (USB id 1a86:7523) in USB port 1-2: no port, driver usbfs\n\n");
    EXPECT_TRUE(r.HasLine("Problem (claimed-by-program): " + claimed)) << r.out;

    r = RunCli({"doctor", "--json"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("{\"problem\": \"claimed-by-program\", \"warning\": false, \"port\": null, "
                         "\"adapter\": \"WCH CH340 (USB id 1a86:7523) in USB port 1-2\", \"what\": \"" +
                         claimed + "\", \"mend\": \"If no braille display is used"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"something_wrong\": true"), std::string::npos) << r.out;

    // The port that works.
    r = RunCli({"doctor", "--port", "/dev/ttyUSB0"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(r.HasLine("No problem found.")) << r.out;
}

TEST_F(DoctorBench, PortsListsTheAdapterWithoutAPortAndWhy) {
    CliResult r = RunCli({"ports"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.HasLine("no port  WCH CH340 (USB id 1a86:7523) in USB port 1-2: no port, driver usbfs"))
        << r.out;
    EXPECT_NE(r.out.find("         " + claimed + " Mend: "), std::string::npos) << r.out;
    r = RunCli({"ports", "--json"});
    EXPECT_NE(r.out.find("{\"path\": null, \"description\": \"USB serial adapter without a port\", "
                         "\"maker\": null, \"model\": null, \"serial_number\": null, \"usb_id\": "
                         "\"1a86:7523\", \"stable_name\": null, \"chip\": \"WCH CH340\", \"place\": "
                         "\"1-2\", \"driver\": \"usbfs\", \"problem\": \"claimed-by-program\", "
                         "\"finding\": \"" + claimed),
              std::string::npos)
        << r.out;
}

// A product name is the device's to choose: an escape sequence in it (here one that retitles the
// terminal) is shown, never carried out; a name in Cyrillic stays as it is.
TEST_F(DoctorBench, TextTheDeviceChoseNeverActsOnTheTerminal) {
    WriteWholeFile(dir.File("sys/devices/pci0000:00/usb1/1-2/product"),
                   "\x1b]0;pwned\x07\u041a\u0430\u0431\u0435\u043b\u044c\n");
    for (const auto& args : {std::vector<std::string>{"doctor"}, {"ports"}}) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\u241b]0;pwned\u2407\u041a\u0430\u0431\u0435\u043b\u044c"),
                  std::string::npos)
            << r.out;
    }
}

// The port a technician expected is missing: the failed open says why, in two lines at most.
TEST_F(DoctorBench, AFailedOpenIsFollowedByTheFinding) {
    const CliResult r = RunCli({"init", "--port", "/dev/ttyUSB97"});
    EXPECT_EQ(r.status, 2);
    const std::string lines = r.err.substr(r.err.find('\n') + 1);
    EXPECT_EQ(lines.substr(0, lines.find('\n')),
              "trovelin-cli: There is no /dev/ttyUSB97. Mend: Plug the adapter in, or choose a port "
              "that exists (trovelin-cli ports lists them).");
    EXPECT_TRUE(lines.substr(lines.find('\n') + 1).starts_with("trovelin-cli: " + claimed + " Mend: "))
        << r.err;
}

// This machine, whatever it has: the doctor runs, and a missing port is said to be missing.
TEST(Doctor, RunsOnThisMachine) {
    CliResult r = RunCli({"doctor"});
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.err;
    EXPECT_TRUE(r.out.starts_with("USB serial adapters:\n") ||
                r.out.starts_with("No USB serial adapter found.\n"))
        << r.out;
    r = RunCli({"erase", "--port", "/dev/ttyUSB97"});
    EXPECT_EQ(r.status, 2);
    // Then, on a machine with an adapter that has no port, why that one has none.
    EXPECT_TRUE(r.err.starts_with(
        "trovelin-cli: Cannot open port \"/dev/ttyUSB97\": No such file or directory\n"
        "trovelin-cli: There is no /dev/ttyUSB97. Mend: Plug the adapter in, or choose a port "
        "that exists (trovelin-cli ports lists them).\n"))
        << r.err;
}

}  // namespace
