// "load" against the sim's boot loader: the stored image, the exact bytes on the line, and
// what the program does when the boot loader refuses, answers wrongly or the operator aborts.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/fingerprint.h"
#include "support/journal_files.h"
#include "support/sim_process.h"

namespace {

using Lines = std::vector<std::string>;

constexpr size_t kLarge = 300 * 1024;  // 300 blocks: the block number wraps after 255

size_t BlockCount(size_t size) {
    return (size + 1023) / 1024;
}

// Every sending on the line is a block of image, whole and in order: block 1 first, then after
// each the same block again (after a refusal) or the next one. Gives the last block's index.
size_t ExpectBlocksOf(const std::string& sendings, const std::string& image) {
    size_t k = 0;
    for (size_t at = 0; at + kBlockSize <= sendings.size(); at += kBlockSize) {
        if (k == 0 || static_cast<uint8_t>(sendings[at + 1]) != static_cast<uint8_t>(k)) ++k;
        std::string data = image.substr(std::min(image.size(), (k - 1) * 1024), 1024);
        data.resize(1024, '\x1A');
        const std::string header = {kStx, static_cast<char>(k), static_cast<char>(0xFF - k)};
        if (sendings.compare(at, 3, header) != 0 || sendings.compare(at + 3, 1024, data) != 0) {
            ADD_FAILURE() << "sending " << at / kBlockSize + 1 << " is not block " << k;
            break;
        }
    }
    return k;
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
    EXPECT_EQ(ExpectBlocksOf(blocks, files.image), count);
    EXPECT_EQ(blocks.back(), kEot);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LoadToBootLoader,
    // An empty file never reaches the line: image_check_test.cpp.
    testing::Values(LoadCase{"OneByteIntoASecondBlock", 1025, {}, "UPDATE 0401\r\n", "UPDATE 0401"},
                    LoadCase{"Svec", 6656, {"--svec"}, "UPDB 1A00\r\n", "UPDB 1A00"},
                    // Logged without the two bytes that lead the line.
                    LoadCase{"Changhong",
                             1025,
                             {"--changhong", "1FCE0000"},
                             std::string("\x0F\x00", 2) + "CHDATAIMG 1FCE0000 0401\r\n",
                             "CHDATAIMG 1FCE0000 0401"},
                    LoadCase{"BlockNumberWraps", kLarge, {}, "UPDATE 4B000\r\n", "UPDATE 4B000"}),
    [](const auto& info) { return std::string(info.param.name); });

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

// The boot loader takes every block and EOT, then says that its flash write failed: the log
// shows its text as it came, and the load is a failure in the exit status, the summary and the
// record.
TEST(Load, AFlashWriteThatFailsIsAFailure) {
    ImageFiles files(8000);
    const std::string state = files.dir.File("state");
    SimProcess sim({"--esc", "0", "--flash-fails"});
    CliResult r = RunCli({"load", "--state-dir", state, "--port", sim.PtyPath(), files.in});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    const Lines closing = {"Wait until flash write", "", "Writing flash... FAILED ?", ">"};
    const Lines lines = r.Lines();
    ASSERT_GE(lines.size(), closing.size()) << r.out;
    EXPECT_EQ(Lines(lines.end() - closing.size(), lines.end()), closing);
    EXPECT_TRUE(r.err.starts_with("Load failed after 8000 of 8000 bytes in ")) << r.err;
    const auto records = RecordedJobs(state);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("result"), "failed");
    EXPECT_EQ(records[0].at("why"), "Writing flash... FAILED ?");
    EXPECT_EQ(records[0].at("bytes"), "8000");
}

// "load --init" is two jobs, as in the window: Init boot, then Load to IRD.
TEST(Load, WithInitRecordsTheInitBootToo) {
    ImageFiles files(3000);
    const std::string state = files.dir.File("state");
    SimProcess sim({"--esc", "3"});
    CliResult r =
        RunCli({"load", "--init", "--state-dir", state, "--port", sim.PtyPath(), files.in});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const auto records = RecordedJobs(state);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("operation"), "Init boot");
    EXPECT_EQ(records[1].at("operation"), "Load to IRD");
    for (const auto& row : records) {
        EXPECT_EQ(row.at("port"), sim.PtyPath());
        EXPECT_EQ(row.at("result"), "ok");
    }
}

// A boot loader with a fault of real devices: the load either stores the file byte for byte
// and exits 0, or ends by itself with a line that says why, exits 1 and sends no EOT. Either way
// a refused block goes again as it was, and each refusal but a last one is logged.
struct FaultCase {
    const char* name;
    std::vector<std::string> fault;
    size_t sendings;   // blocks on the line, each sending counted
    long retries;      // "ERROR in CRC.. Retrie" lines
    std::string line;  // the line that ends a load that gives up; empty: it completes
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadFault : public testing::TestWithParam<FaultCase> {};

TEST_P(LoadFault, EndsWithTheWholeFileOrALineThatSaysWhy) {
    const FaultCase& c = GetParam();
    ImageFiles files(8000);  // 8 blocks
    std::vector<std::string> args = {"--esc", "0", "--log", files.log, "--out", files.out};
    args.insert(args.end(), c.fault.begin(), c.fault.end());
    SimProcess sim(args);
    CliResult r = RunCli({"load", "--port", sim.PtyPath(), files.in});
    const Lines lines = r.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ERROR in CRC.. Retrie"), c.retries) << r.out;
    if (c.line.empty()) {
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        sim.WaitForLine("stored", kEventTimeout);
        EXPECT_TRUE(ReadWholeFile(files.out) == files.image) << "the stored image differs";
        const std::string blocks =
            AfterCommand(LineBytes(sim, files.log, "prompt"), "UPDATE 1F40\r\n");
        ASSERT_EQ(blocks.size(), c.sendings * kBlockSize + 1) << "the blocks, then EOT";
        EXPECT_EQ(ExpectBlocksOf(blocks, files.image), 8u);
        EXPECT_EQ(blocks.back(), kEot);
        return;
    }
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(lines.back(), c.line) << r.out;
    // The sim still waits for a block when the test's ESC comes.
    const std::string blocks =
        AfterCommand(LineBytes(sim, files.log, "load-aborted"), "UPDATE 1F40\r\n");
    EXPECT_EQ(blocks.size(), c.sendings * kBlockSize) << "whole blocks, then nothing: no EOT";
    ExpectBlocksOf(blocks, files.image);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LoadFault,
    testing::Values(FaultCase{"NakOnce", {"--nak-block", "2"}, 9, 1, ""},
                    // Block 2's second ACK must not count for block 3: then block 4's NAK would
                    // count for block 5, and block 4 would be skipped.
                    FaultCase{"StrayAck", {"--double-ack", "2", "--nak-block", "4"}, 9, 1, ""},
                    FaultCase{"ThirtyBadChecksums", {"--bad-crcs", "30"}, 38, 30, ""},
                    FaultCase{"GarbledAnswer",
                              {"--garble-block", "2"},
                              2,
                              0,
                              "Unexpected answer 0x58 ('X') to block 2; transfer stopped"},
                    FaultCase{"NakForever",
                              {"--nak-forever"},
                              10,
                              9,
                              "Block 1 refused 10 times in a row (NAK); transfer stopped"}),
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
    EXPECT_TRUE(r.err.starts_with("Load stopped after ")) << r.err;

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
