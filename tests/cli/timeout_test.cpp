// --timeout: a script's limit on the wait for the receiver to start. A receiver that never
// starts ends the operation with a line that says so and a non-zero exit; one that starts in
// time is not cut short. Ports are also taken by their stable names.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/fingerprint.h"
#include "support/sim_process.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Lines = std::vector<std::string>;

struct TimeoutCase {
    const char* name;
    std::vector<std::string> sim;  // the sim's options; a source's after --role source --in FILE
    bool source;
    std::string command;
    Lines lines;  // the whole output; empty: the operation succeeds
};

void PrintTo(const TimeoutCase& c, std::ostream* os) {
    *os << c.name;
}

class Timeout : public testing::TestWithParam<TimeoutCase> {};

TEST_P(Timeout, EndsAWaitForAReceiverThatNeverStarts) {
    const TimeoutCase& c = GetParam();
    ImageFiles files(3000);
    std::vector<std::string> simArgs = c.sim;
    if (c.source) simArgs.insert(simArgs.begin(), {"--role", "source", "--in", files.in});
    SimProcess sim(simArgs);
    CliResult r = RunCli(CommandOn(c.command, sim.PtyPath(), files, {"--timeout", "2"}));
    if (c.lines.empty()) {
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        return;
    }
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    Lines expected = c.lines;
    if (c.command == "load") expected.insert(expected.begin(), FingerprintOf(files.in));
    EXPECT_EQ(r.Lines(), expected);
    // The limit is 2 s; the upper bound only allows for a slow, busy machine and the one read
    // time-out (about a second) by which the wait may overrun it.
    EXPECT_GE(r.elapsed, milliseconds(1900));
    EXPECT_LE(r.elapsed, seconds(20));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Timeout,
    testing::Values(
        TimeoutCase{"LoadWithoutStartRequest",
                    {"--silent"},
                    false,
                    "load",
                    {"UPDATE 0BB8", "",
                     "No start request from the boot loader within 2 s; transfer stopped"}},
        TimeoutCase{"ReceiveFromASilentSource",
                    {"--silent"},
                    false,
                    "receive",
                    {"Select in reciever menu \"Transfer programm\"",
                     "No line from the source receiver within 2 s; transfer stopped"}},
        TimeoutCase{"EraseWithoutReaction",
                    {"--silent"},
                    false,
                    "erase",
                    {"Wait max 2s..", "Error", "No reaction from the receiver within 2 s"}},
        // The limit is on the start: transfers that start in time run to their end.
        TimeoutCase{"LoadThatStarts", {"--esc", "0", "--pace", "115200"}, false, "load", {}},
        TimeoutCase{"ReceiveThatStarts", {"--pace", "115200"}, true, "receive", {}},
        TimeoutCase{"EraseAnswered", {"--esc", "0", "--erase-delay", "2500"}, false, "erase", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stable name (such as /dev/serial/by-id/usb-FTDI_...) is a symbolic link to the device; the
// port is opened through it.
TEST(StableName, IsAcceptedAsThePort) {
    ImageFiles files(3000);
    const std::string byId = files.dir.File("by-id");
    std::filesystem::create_directory(byId);
    const std::string link = byId + "/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    SimProcess sim({"--esc", "3", "--link", link, "--out", files.out});
    CliResult r = RunCli({"load", "--init", "--port", link, files.in});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(r.HasLine("Connect OK :)")) << r.out;
    sim.WaitForLine("stored", kEventTimeout);
    EXPECT_TRUE(ReadWholeFile(files.out) == files.image) << "the stored image differs";
}

}  // namespace
