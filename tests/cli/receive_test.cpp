// "receive" against the sim's source receiver: the program plays the receiver being loaded,
// answers the dialogue, stores the image, and copes with broken blocks, a load command it
// cannot read, and the operator's abort.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/fingerprint.h"
#include "support/sim_process.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kSelect = "Select in reciever menu \"Transfer programm\"";

// The source sends connect lines until it sees the prompt, so the program may answer more
// than one of them; one "Ack Connect" stands for them all here.
Lines WithOneAckConnect(Lines lines) {
    auto repeated = [](const std::string& a, const std::string& b) {
        return a == "Ack Connect" && b == a;
    };
    lines.erase(std::unique(lines.begin(), lines.end(), repeated), lines.end());
    return lines;
}

struct ReceiveCase {
    const char* name;
    size_t size;
    std::vector<std::string> command;  // the source's options that choose its load command
    std::string accepted;              // the line that accepts it
};

// Named in test listings by its name alone.
void PrintTo(const ReceiveCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveFromSource : public testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceiveFromSource, AnswersTheDialogueAndStoresTheWholeImage) {
    const ReceiveCase& c = GetParam();
    ImageFiles files(c.size);
    std::vector<std::string> args = {"--role", "source", "--in", files.in};
    args.insert(args.end(), c.command.begin(), c.command.end());
    SimProcess sim(args);

    CliResult r = RunCli({"receive", "--port", sim.PtyPath(), files.out});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(WithOneAckConnect(r.Lines()), (Lines{kSelect, "Ack Connect", "Ack IDENT",
                                                   "Ack Version", c.accepted, "START", "Done",
                                                   FingerprintOf(files.out)}));
    EXPECT_TRUE(ReadWholeFile(files.out) == files.image) << "the received file differs";
    EXPECT_EQ(sim.WaitForLine("RESULT", kEventTimeout), "RESULT OK");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ReceiveFromSource,
    testing::Values(
        ReceiveCase{"Updb", 6656, {"--command", "updb"}, "Ack Tranfer SVEC mode: UPDB 1A00"},
        ReceiveCase{"Changhong",
                    1025,
                    {"--command", "chdataimg", "--base", "1FCE0000"},
                    "Ack Tranfer CHANGHONG mode: 1FCE0000 0401"},
        ReceiveCase{"EmptyImage", 0, {}, "Ack Tranfer SVEC mode: UPDATE 0000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A block that fails its checksum, or stops halfway, is asked for again and stored once.
class ReceiveBrokenBlock : public testing::TestWithParam<const char*> {};

TEST_P(ReceiveBrokenBlock, IsAskedForAgainAndTheFileIsWhole) {
    ImageFiles files(6656);
    SimProcess sim({"--role", "source", "--in", files.in, GetParam(), "3"});
    CliResult r = RunCli({"receive", "--port", sim.PtyPath(), files.out});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const Lines lines = r.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Retrie"), 1) << r.out;
    EXPECT_TRUE(ReadWholeFile(files.out) == files.image) << "the received file differs";
    EXPECT_EQ(sim.WaitForLine("RESULT", kEventTimeout), "RESULT OK");
}

INSTANTIATE_TEST_SUITE_P(Cli, ReceiveBrokenBlock,
                         testing::Values("--corrupt-block", "--stall-in-block"),
                         [](const auto& info) {
                             return info.param == std::string("--corrupt-block") ? "Corrupt"
                                                                                 : "Half";
                         });

// A source with a fault of real devices: the receive either stores the image byte for byte
// and exits 0, or ends by itself with a line that says why and exits 1, never with "Done".
struct FaultCase {
    const char* name;
    std::vector<std::string> fault;
    size_t size;
    std::string line;  // the line that ends a receive that gives up; empty: it completes
    std::chrono::milliseconds timeout = kCliTimeout;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ReceiveFault, EndsWithTheWholeImageOrALineThatSaysWhy) {
    const FaultCase& c = GetParam();
    ImageFiles files(c.size);
    std::vector<std::string> args = {"--role", "source", "--once", "--in", files.in};
    args.insert(args.end(), c.fault.begin(), c.fault.end());
    SimProcess sim(args);
    const std::string earlier = "an earlier image";
    WriteWholeFile(files.out, earlier);
    CliResult r = RunCli({"receive", "--port", sim.PtyPath(), files.out}, c.timeout);
    if (c.line.empty()) {
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(r.Lines().back(), FingerprintOf(files.out)) << r.out;
        EXPECT_TRUE(r.HasLine("Done")) << r.out;
        EXPECT_TRUE(ReadWholeFile(files.out) == files.image) << "the received file differs";
        EXPECT_EQ(sim.WaitForLine("RESULT", kEventTimeout), "RESULT OK");
    } else {
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        const Lines lines = r.Lines();
        ASSERT_GE(lines.size(), 2u) << r.out;
        EXPECT_EQ(lines[lines.size() - 2], c.line) << r.out;
        EXPECT_EQ(lines.back(), "The file \"" + files.out + "\" is left unchanged") << r.out;
        EXPECT_FALSE(r.HasLine("Done")) << r.out;
        EXPECT_EQ(ReadWholeFile(files.out), earlier);
    }
    EXPECT_EQ(files.dir.Names(), (Lines{"in.img", "out.img"})) << "a file left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ReceiveFault,
    testing::Values(FaultCase{"PauseBeforeEveryBlock", {"--pause-before-blocks", "1500"}, 4000, ""},
                    FaultCase{"StallThatResumes", {"--pause-in-block", "2:1200"}, 4000, ""},
                    FaultCase{"LostAck", {"--lose-ack", "2"}, 4000, ""},
                    FaultCase{"ThirtyBadChecksums", {"--bad-crcs", "30"}, 8000, ""},
                    FaultCase{"BlocksOutOfOrder",
                              {"--swap-blocks", "2"},
                              4000,
                              "Block number 3 came where 2 was expected; transfer stopped"},
                    FaultCase{"SourceCancels",
                              {"--cancel-at-block", "3"},
                              4000,
                              "The source receiver cancelled the transfer (CAN CAN)"},
                    FaultCase{"TenFailedAttempts",
                              {"--bad-crcs", "10"},
                              1000,
                              "No good block 1 after 10 attempts; transfer stopped"},
                    FaultCase{"SameBlockForEver",
                              {"--repeat-block", "2"},
                              4000,
                              "No good block 3 after 10 attempts; transfer stopped"},
                    FaultCase{"SilenceForGood",
                              {"--hang-at-block", "2"},
                              4000,
                              "No byte from the source for 60 s; transfer stopped",
                              std::chrono::seconds(120)}),
    [](const auto& info) { return std::string(info.param.name); });

// A good receive, then one into the same file that the source cancels part-way: the file
// still holds the first image, byte for byte.
TEST(Receive, AFailedReceiveLeavesTheEarlierImageWhole) {
    ImageFiles files(6656);
    SimProcess good({"--role", "source", "--once", "--in", files.in});
    ASSERT_EQ(RunCli({"receive", "--port", good.PtyPath(), files.out}).status, 0);
    ASSERT_TRUE(ReadWholeFile(files.out) == files.image);

    std::string other = PatternBytes(9000);
    for (char& c : other)
        c = static_cast<char>(~c);  // no block of it equals one of the first image
    const std::string otherIn = files.dir.File("other.img");
    WriteWholeFile(otherIn, other);
    SimProcess failing({"--role", "source", "--once", "--in", otherIn, "--cancel-at-block", "4"});
    CliResult r = RunCli({"receive", "--port", failing.PtyPath(), files.out});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(r.HasLine("The source receiver cancelled the transfer (CAN CAN)")) << r.out;
    EXPECT_EQ(r.Lines().back(), "The file \"" + files.out + "\" is left unchanged") << r.out;
    EXPECT_TRUE(ReadWholeFile(files.out) == files.image) << "the first image was changed";
    EXPECT_EQ(files.dir.Names(), (Lines{"in.img", "other.img", "out.img"}));
}

// A size that is not hexadecimal, or too large, ends the receive at once and says so; the
// source hears nothing more.
class ReceiveInvalidSize : public testing::TestWithParam<const char*> {};

TEST_P(ReceiveInvalidSize, IsRefusedWithTheCommandLogged) {
    ImageFiles files(16);
    SimProcess sim({"--role", "source", "--in", files.in, "--size", GetParam()});
    CliResult r = RunCli({"receive", "--port", sim.PtyPath(), files.out});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    const std::string command = "UPDATE " + std::string(GetParam());
    bool said = false;
    for (const auto& line : r.Lines()) {
        said = said || (line.find("not understood") != std::string::npos &&
                        line.find(command) != std::string::npos);
    }
    EXPECT_TRUE(said) << "no line says that \"" << command << "\" was not understood:\n" << r.out;
    EXPECT_FALSE(r.HasLine("START")) << r.out;
    // The source reports what came back within 3 s of its command: nothing is right.
    EXPECT_EQ(sim.WaitForLine("RESULT", kEventTimeout), "RESULT OK");
}

INSTANTIATE_TEST_SUITE_P(Cli, ReceiveInvalidSize, testing::Values("1A00 ", "1A0G", "100000000"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Ctrl-C and SIGTERM act as the window's Abort.
class ReceiveAbort : public testing::TestWithParam<int> {};

TEST_P(ReceiveAbort, DuringTheBlocksLogsReadAborted) {
    ImageFiles files(300 * 1024);
    SimProcess sim({"--role", "source", "--in", files.in});
    CliProcess cli({"receive", "--port", sim.PtyPath(), files.out});
    sim.WaitForLine("block 3 ack", kEventTimeout);
    cli.Signal(GetParam());
    CliResult r = cli.Wait();
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(r.HasLine("Read aborted")) << r.out;
    EXPECT_FALSE(r.HasLine("Done")) << r.out;
}

// A source that never speaks holds the program in the dialogue until the operator aborts.
TEST_P(ReceiveAbort, DuringTheDialogueEndsWithoutALineOfItsOwn) {
    TempDir dir;
    SimProcess mute({"--silent"});
    CliProcess cli({"receive", "--port", mute.PtyPath(), dir.File("received.img")});
    cli.WaitForLine(kSelect, kEventTimeout);
    cli.Signal(GetParam());
    CliResult r = cli.Wait();
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.Lines(), (Lines{kSelect}));
}

INSTANTIATE_TEST_SUITE_P(Cli, ReceiveAbort, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
