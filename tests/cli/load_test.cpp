// "load" against the sim's boot loader: the stored image, the exact bytes on the line, and
// what the program does when the boot loader refuses, answers wrongly or the operator aborts.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/fingerprint.h"
#include "support/sim_process.h"

namespace {

using Lines = std::vector<std::string>;

constexpr size_t kLarge = 300 * 1024;  // 300 blocks: the block number wraps after 255

size_t BlockCount(size_t size) {
    return (size + 1023) / 1024;
}

// Every block once, numbered from 1 with its complement; count blocks from the start of bytes.
void ExpectBlockHeaders(const std::string& bytes, size_t count) {
    for (size_t k = 1; k <= count; ++k) {
        const uint8_t number = static_cast<uint8_t>(k);
        const std::string header = {kStx, static_cast<char>(number),
                                    static_cast<char>(0xFF - number)};
        if (bytes.compare((k - 1) * kBlockSize, 3, header) != 0) {
            ADD_FAILURE() << "block " << k << " has a wrong header";
            return;
        }
    }
}

// What follows the command on the line; fails the test when the line does not start with it.
std::string AfterCommand(const std::string& bytes, const std::string& command) {
    if (!bytes.starts_with(command)) {
        ADD_FAILURE() << "the line starts with \"" << bytes.substr(0, command.size() + 4)
                      << "\", not with the command \"" << command << "\"";
        return "";
    }
    return bytes.substr(command.size());
}

struct LoadCase {
    const char* name;
    size_t size;
    std::vector<std::string> mode;  // options of "load" that choose the command
    std::string command;            // the bytes that announce the file
    std::string logged;             // how the log shows the command
};

// Named in test listings by its name alone.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadToBootLoader : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadToBootLoader, StoresTheFileAndPutsExactBytesOnTheLine) {
    const LoadCase& c = GetParam();
    ImageFiles files(c.size);
    SimProcess sim({"--esc", "3", "--log", files.log, "--out", files.out});
    std::vector<std::string> args = {"load", "--port", sim.PtyPath(), "--init"};
    args.insert(args.end(), c.mode.begin(), c.mode.end());
    args.push_back(files.in);

    CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const Lines lines = r.Lines();
    const Lines opening = {
        "PowerOn IRD", "Waiting 10sec to connect", "Connect OK :)", FingerprintOf(files.in),
        c.logged,      "",                         "START",         "Wait until flash write",
    };
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + std::min(lines.size(), opening.size())),
              opening);
    EXPECT_EQ(lines.empty() ? "" : lines.back(), ">") << "the boot loader's closing prompt";

    sim.WaitForLine("stored", kEventTimeout);
    EXPECT_TRUE(ReadWholeFile(files.out) == files.image)
        << "the stored image differs from the file";
    const std::string blocks =
        AfterCommand(AfterInit(LineBytes(sim, files.log, "prompt")), c.command);
    const size_t count = BlockCount(c.size);
    ASSERT_EQ(blocks.size(), count * kBlockSize + 1) << "each block once, then EOT";
    ExpectBlockHeaders(blocks, count);
    EXPECT_EQ(blocks.back(), kEot);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LoadToBootLoader,
    testing::Values(LoadCase{"EmptyFile", 0, {}, "UPDATE 0000\r\n", "UPDATE 0000"},
                    LoadCase{"OneByteIntoASecondBlock", 1025, {}, "UPDATE 0401\r\n", "UPDATE 0401"},
                    LoadCase{"Svec", 6656, {"--svec"}, "UPDB 1A00\r\n", "UPDB 1A00"},
                    // Logged without the two bytes that lead the line.
                    LoadCase{"Changhong",
                             1025,
                             {"--changhong", "1FCE0000"},
                             std::string("\x0F\x00", 2) + "CHDATAIMG 1FCE0000 0401\r\n",
                             "CHDATAIMG 1FCE0000 0401"},
                    LoadCase{"BlockNumberWraps", kLarge, {}, "UPDATE 4B000\r\n", "UPDATE 4B000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Load, SendsABlockAgainAfterNak) {
    ImageFiles files(1025);
    SimProcess sim({"--esc", "0", "--nak-block", "2", "--log", files.log, "--out", files.out});
    CliResult r = RunCli({"load", "--port", sim.PtyPath(), files.in});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const Lines lines = r.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ERROR in CRC.. Retrie"), 1) << r.out;

    sim.WaitForLine("stored", kEventTimeout);
    EXPECT_TRUE(ReadWholeFile(files.out) == files.image)
        << "the stored image differs from the file";
    const std::string blocks = AfterCommand(LineBytes(sim, files.log, "prompt"), "UPDATE 0401\r\n");
    ASSERT_EQ(blocks.size(), 3 * kBlockSize + 1) << "block 2 twice, then EOT";
    EXPECT_TRUE(blocks.substr(kBlockSize, kBlockSize) == blocks.substr(2 * kBlockSize, kBlockSize))
        << "the block sent again differs from the first sending";
}

TEST(Load, StopsWhenTheBootLoaderRefusesTheCommand) {
    ImageFiles files(1025);
    SimProcess sim({"--esc", "0", "--question", "--log", files.log});
    CliResult r = RunCli({"load", "--port", sim.PtyPath(), files.in});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(r.HasLine("Unknown command ?")) << "the boot loader's text is logged:\n" << r.out;
    EXPECT_FALSE(r.HasLine("START")) << r.out;
    sim.WaitForLine("question", kEventTimeout);
    EXPECT_EQ(LineBytes(sim, files.log, "prompt"), "UPDATE 0401\r\n") << "no block is sent";
}

TEST(Load, StopsAtAnAnswerThatIsNeitherAckNorNak) {
    ImageFiles files(3 * 1024);
    SimProcess sim({"--esc", "0", "--garble-block", "2", "--log", files.log});
    CliResult r = RunCli({"load", "--port", sim.PtyPath(), files.in});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    bool named = false;
    for (const auto& line : r.Lines())
        named = named || line.find("0x58") != std::string::npos;
    EXPECT_TRUE(named) << "no line names the answer 0x58:\n" << r.out;
    sim.WaitForLine("block 2 garbled", kEventTimeout);
    // The sim still waits for block 3 when the test's ESC comes.
    const std::string blocks =
        AfterCommand(LineBytes(sim, files.log, "load-aborted"), "UPDATE 0C00\r\n");
    EXPECT_EQ(blocks.size(), 2 * kBlockSize) << "blocks 1 and 2, then nothing: no EOT";
}

// A boot loader with a fault of real devices: the load either stores the file byte for byte
// and exits 0, or ends by itself with a line that says why, exits 1 and sends no EOT.
struct FaultCase {
    const char* name;
    std::vector<std::string> fault;
    std::string line;   // the line that ends a load that gives up; empty: it completes
    size_t blocksSent;  // of a load that gives up, on the line before it stopped
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadFault : public testing::TestWithParam<FaultCase> {};

TEST_P(LoadFault, EndsWithTheWholeFileOrALineThatSaysWhy) {
    const FaultCase& c = GetParam();
    ImageFiles files(8000);
    std::vector<std::string> args = {"--esc", "0", "--log", files.log, "--out", files.out};
    args.insert(args.end(), c.fault.begin(), c.fault.end());
    SimProcess sim(args);
    CliResult r = RunCli({"load", "--port", sim.PtyPath(), files.in});
    if (c.line.empty()) {
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        sim.WaitForLine("stored", kEventTimeout);
        EXPECT_TRUE(ReadWholeFile(files.out) == files.image) << "the stored image differs";
        return;
    }
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.Lines().back(), c.line) << r.out;
    // The sim still waits for a block when the test's ESC comes.
    const std::string blocks =
        AfterCommand(LineBytes(sim, files.log, "load-aborted"), "UPDATE 1F40\r\n");
    EXPECT_EQ(blocks.size(), c.blocksSent * kBlockSize) << "whole blocks, then nothing: no EOT";
}

INSTANTIATE_TEST_SUITE_P(Cli, LoadFault,
                         testing::Values(
                             // Block 2's second ACK must not count for block 3: then block 4's NAK
                             // would count for block 5, and block 4 would be skipped.
                             FaultCase{
                                 "StrayAck", {"--double-ack", "2", "--nak-block", "4"}, "", 0},
                             FaultCase{"ThirtyBadChecksums", {"--bad-crcs", "30"}, "", 0},
                             FaultCase{"NakForever",
                                       {"--nak-forever"},
                                       "Block 1 refused 10 times in a row (NAK); transfer stopped",
                                       10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl-C and SIGTERM act as the window's Abort.
class LoadAbort : public testing::TestWithParam<int> {};

TEST_P(LoadAbort, DuringTheBlocksStopsWithoutEot) {
    ImageFiles files(kLarge);
    SimProcess sim({"--esc", "0", "--log", files.log});
    CliProcess cli({"load", "--port", sim.PtyPath(), files.in});
    sim.WaitForLine("block 3 ack", kEventTimeout);
    cli.Signal(GetParam());
    CliResult r = cli.Wait();
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(r.HasLine("Downloading Aborted")) << r.out;

    // The sim waits at a block boundary: the test's ESC abandons the load there.
    const std::string blocks =
        AfterCommand(LineBytes(sim, files.log, "load-aborted"), "UPDATE 4B000\r\n");
    EXPECT_EQ(blocks.size() % kBlockSize, 0u) << "whole blocks, then nothing: no EOT";
    EXPECT_GE(blocks.size() / kBlockSize, 3u);
    EXPECT_LT(blocks.size() / kBlockSize, BlockCount(kLarge));
}

// A boot loader that never answers the command holds the program until the operator aborts.
TEST_P(LoadAbort, WhileWaitingForTheStartRequestEndsWithoutALineOfItsOwn) {
    ImageFiles files(1025);
    SimProcess sim({"--silent"});
    CliProcess cli({"load", "--port", sim.PtyPath(), files.in});
    cli.WaitForLine("UPDATE 0401", kEventTimeout);
    cli.Signal(GetParam());
    CliResult r = cli.Wait();
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.Lines(), (Lines{FingerprintOf(files.in), "UPDATE 0401", ""}));
}

INSTANTIATE_TEST_SUITE_P(Cli, LoadAbort, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
