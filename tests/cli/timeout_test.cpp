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
    bool succeeds;
    // Of an operation that gives up, its whole output; of one that succeeds, how its output
    // ends (a source may send its connect line again before the answer reaches it). Without the
    // image's fingerprint line (a load's first line, a completed receive's last one).
    Lines lines;
    int timeout = 2;  // seconds
};

void PrintTo(const TimeoutCase& c, std::ostream* os) {
    *os << c.name;
}

class Timeout : public testing::TestWithParam<TimeoutCase> {};

TEST_P(Timeout, EndsAWaitForAReceiverThatNeverStartsAndNoOther) {
    const TimeoutCase& c = GetParam();
    ImageFiles files(3000);
    std::vector<std::string> simArgs = c.sim;
    if (c.source) simArgs.insert(simArgs.begin(), {"--role", "source", "--in", files.in});
    if (c.command == "load") simArgs.insert(simArgs.end(), {"--out", files.out});
    SimProcess sim(simArgs);
    CliResult r = RunCli(
        CommandOn(c.command, sim.PtyPath(), files, {"--timeout", std::to_string(c.timeout)}));
    EXPECT_EQ(r.status, c.succeeds ? 0 : 1) << r.out << r.err;
    Lines expected = c.lines;
    if (c.command == "load" && !c.succeeds)
        expected.insert(expected.begin(), FingerprintOf(files.in));
    if (c.command == "receive" && c.succeeds) expected.push_back(FingerprintOf(files.out));
    if (c.command == "receive" && !c.succeeds)
        expected.push_back("The file \"" + files.out + "\" is left unchanged");
    const Lines lines = r.Lines();
    if (c.succeeds) {
        const size_t tail = std::min(lines.size(), expected.size());
        EXPECT_EQ(Lines(lines.end() - tail, lines.end()), expected) << r.out;
        // The whole image, although the transfer outlasted the limit.
        if (c.command == "load") sim.WaitForLine("stored " + files.out + " 3000", kEventTimeout);
        if (c.command != "erase") {
            EXPECT_TRUE(ReadWholeFile(files.out) == files.image) << "the image differs";
        }
        return;
    }
    EXPECT_EQ(lines, expected);
    // The upper bound only allows for a slow, busy machine and the one read time-out (about a
    // second) by which the wait may overrun the limit.
    EXPECT_GE(r.elapsed, std::chrono::seconds(c.timeout) - milliseconds(100));
    EXPECT_LE(r.elapsed, seconds(20));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Timeout,
    testing::Values(
        TimeoutCase{"LoadWithoutStartRequest",
                    {"--silent"},
                    false,
                    "load",
                    false,
                    {"UPDATE 0BB8", "",
                     "No start request from the boot loader within 2 s; transfer stopped"}},
        TimeoutCase{"ReceiveFromASilentSource",
                    {"--silent"},
                    false,
                    "receive",
                    false,
                    {"Select in reciever menu \"Transfer programm\"",
                     "No line from the source receiver within 2 s; transfer stopped"}},
        TimeoutCase{"EraseWithoutReaction",
                    {"--silent"},
                    false,
                    "erase",
                    false,
                    {"Wait max 2s..", "Error", "No reaction from the receiver within 2 s"}},
        // The limit is on the start: transfers that start in time run to their end, however
        // long after the limit that is: the boot loader writes its flash for 2.5 s, the source
        // reads its flash for 2.5 s before each block.
        TimeoutCase{
            "LoadThatStarts",
            {"--esc", "0", "--pace", "115200", "--flash-delay", "2500"},
            false,
            "load",
            true,
            {"UPDATE 0BB8", "", "START", "Wait until flash write", "", "Writing flash... OK", ">"}},
        TimeoutCase{
            "ReceiveThatStarts",
            {"--pace", "115200", "--pause-before-blocks", "2500"},
            true,
            "receive",
            true,
            {"Ack IDENT", "Ack Version", "Ack Tranfer SVEC mode: UPDATE 0BB8", "START", "Done"}},
        // The receiver reacts 6 s after ERASEALL: well after the 2 s pause, in which a reaction
        // is not taken, and well within the 10 s after it, on a loaded machine too.
        TimeoutCase{"EraseAnswered",
                    {"--esc", "0", "--erase-delay", "6000"},
                    false,
                    "erase",
                    true,
                    {"Wait max 10s..", "Erased"},
                    10}),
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
