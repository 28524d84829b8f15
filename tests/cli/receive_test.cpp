// "receive" against the sim's source receiver: the program plays the receiver being loaded,
// answers the dialogue, stores the image, and copes with broken blocks, a load command it
// cannot read, the operator's abort, and each kind of file it may be pointed at.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/fingerprint.h"
#include "support/pty_pair.h"
#include "support/receive_targets.h"
#include "support/sim_process.h"
#include "transfer/transfer_block.h"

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

// A source with a fault of real devices: the receive either stores the image byte for byte
// and exits 0, or ends by itself with a line that says why and exits 1, never with "Done", and
// the file keeps the image it held, with nothing left beside it.
struct FaultCase {
    const char* name;
    std::vector<std::string> fault;
    size_t size;
    std::string line;  // the line that ends a receive that gives up; empty: it completes
    int retries = 0;   // the "Retrie" lines of one that completes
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
    CliResult r = RunCli({"receive", "--port", sim.PtyPath(), files.out});
    if (c.line.empty()) {
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(r.Lines().back(), FingerprintOf(files.out)) << r.out;
        EXPECT_TRUE(r.HasLine("Done")) << r.out;
        const Lines lines = r.Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Retrie"), c.retries) << r.out;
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

// Each fault of a source is tried in the transfer's own tables (tests/transfer/receive_test.cpp);
// here, one that the receive gets through with a block asked for again, one it gets through
// without, and one that ends it, for what the command line makes of them.
INSTANTIATE_TEST_SUITE_P(
    Cli, ReceiveFault,
    testing::Values(FaultCase{"CorruptBlock", {"--corrupt-block", "3"}, 6656, "", 1},
                    FaultCase{"LostAck", {"--lose-ack", "2"}, 4000, ""},
                    FaultCase{"SourceCancels",
                              {"--cancel-at-block", "3"},
                              4000,
                              "The source receiver cancelled the transfer (CAN CAN)"}),
    [](const auto& info) { return std::string(info.param.name); });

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

// A receive cleans up only after receives that are gone: the part file of one that still runs
// in the same folder stays, and that receive ends as it would have.
TEST(Receive, LeavesThePartFileOfAReceiveThatStillRuns) {
    TempDir folder, sources;
    WriteWholeFile(sources.File("image"), PatternBytes(20000));
    SimProcess hanging({"--role", "source", "--in", sources.File("image"), "--hang-at-block", "3"});
    CliProcess running({"receive", "--port", hanging.PtyPath(), folder.File("first.img")});
    hanging.WaitForLine("hang 3", kEventTimeout);
    const Lines part = folder.Names();
    ASSERT_EQ(part.size(), 1u);

    SimProcess good({"--role", "source", "--once", "--in", sources.File("image")});
    const CliResult second =
        RunCli({"receive", "--port", good.PtyPath(), folder.File("second.img")});
    EXPECT_EQ(second.status, 0) << second.out << second.err;
    EXPECT_EQ(folder.Names(), (Lines{part[0], "second.img"}));

    running.Signal(SIGINT);
    const CliResult first = running.Wait();
    EXPECT_EQ(first.status, 1) << first.out << first.err;
    EXPECT_TRUE(first.HasLine("Read aborted")) << first.out;
    EXPECT_EQ(folder.Names(), (Lines{"second.img"}));
}

// All blocks came, and then the image cannot take the chosen name (a folder took it meanwhile):
// the whole image stays, under a name of its own that the log gives, with exit status 1 and no
// "Done"; a later receive into the folder leaves it there. The test plays the source.
TEST(Receive, AnImageThatCannotBePutInPlaceIsKeptForGood) {
    TempDir folder, sources;
    const std::string chosen = folder.File("saved.img");
    PtyPair line;
    CliProcess cli({"receive", "--port", line.SlavePath(), chosen});
    // Connect lines until one is answered, as a source sends them: the program empties the line
    // before it listens.
    std::string answers;
    const auto giveUp = std::chrono::steady_clock::now() + kEventTimeout;
    while (answers.find('>') == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
        line.Send("\x1B\r\n");
        answers += line.Receive(1, std::chrono::seconds(1));
    }
    line.Send("UPDATE 0400\r\n");
    while (!answers.ends_with("\r\n\r\nC") && std::chrono::steady_clock::now() < giveUp)
        answers += line.Receive(1, std::chrono::seconds(1));
    ASSERT_TRUE(answers.ends_with("\r\n\r\nC")) << answers;
    ASSERT_EQ(mkdir(chosen.c_str(), 0755), 0);
    const std::string image = PatternBytes(TransferBufferSize);
    std::copy(image.begin(), image.end(), TransferBuffer);
    const TransferBlock block = MakeTransferBlock(1);
    line.Send(std::string(block.begin(), block.end()));
    EXPECT_EQ(line.Receive(1, kEventTimeout), "\x06");

    const CliResult r = cli.Wait();
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    const Lines lines = r.Lines();
    ASSERT_GE(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[lines.size() - 3], "Cannot put the received image in place as \"" + chosen +
                                           "\": Is a directory; transfer stopped");
    const std::string opening = "The whole image is kept as \"", keptLine = lines[lines.size() - 2];
    ASSERT_EQ(keptLine.rfind(opening, 0), 0u) << r.out;
    const std::string kept = keptLine.substr(opening.size(), keptLine.size() - opening.size() - 1);
    EXPECT_EQ(lines.back(), "The file \"" + chosen + "\" is left unchanged");
    EXPECT_FALSE(r.HasLine("Done")) << r.out;
    EXPECT_TRUE(ReadWholeFile(kept) == image) << "the kept file is not the image";

    WriteWholeFile(sources.File("image"), PatternBytes(3000));
    SimProcess sim({"--role", "source", "--once", "--in", sources.File("image")});
    const CliResult next = RunCli({"receive", "--port", sim.PtyPath(), folder.File("next.img")});
    EXPECT_EQ(next.status, 0) << next.out << next.err;
    EXPECT_EQ(folder.Names(),
              (Lines{"next.img", "saved.img", kept.substr(folder.Path().size() + 1)}));
    EXPECT_TRUE(ReadWholeFile(kept) == image) << "the kept file was changed";
}

// Each kind of file a bench has, named to receive: the image stored byte for byte (exit 0), a
// stop that says why (exit 1) or a refusal before the port is opened (exit 2); nothing else
// changes.
class ReceiveInto : public testing::TestWithParam<ReceiveTarget> {};

TEST_P(ReceiveInto, StoresStopsOrRefusesAndChangesNothingElse) {
    const ReceiveTarget& target = GetParam();
    if ((target.needsRoot || target.asNobody) && geteuid() != 0) GTEST_SKIP() << "needs root";
    TargetScene scene(target);
    TempDir source;
    WriteWholeFile(source.File("image"), TargetImage());
    SimProcess sim({"--role", "source", "--once", "--in", source.File("image")});
    std::vector<std::string> args{"receive", "--port", sim.PtyPath(), scene.made.chosen};
    std::string program = TROVELIN_CLI_PATH;
    if (target.asNobody) {
        const std::string id = std::to_string(NobodyId);
        args.insert(args.begin(), {"--reuid=" + id, "--regid=" + id, "--clear-groups", program});
        program = "/usr/bin/setpriv";
    }
    const CliResult r = CliProcess(args, program).Wait();
    const std::string& chosen = scene.made.chosen;
    switch (target.outcome) {
        case ReceiveTarget::Outcome::Stored:
            EXPECT_EQ(r.status, 0) << r.out << r.err;
            EXPECT_TRUE(r.HasLine("Done")) << r.out;
            EXPECT_EQ(sim.WaitForLine("RESULT", kEventTimeout), "RESULT OK");
            break;
        case ReceiveTarget::Outcome::Stopped:
            EXPECT_EQ(r.status, 1) << r.out << r.err;
            EXPECT_TRUE(r.HasLine(target.why(chosen))) << r.out;
            EXPECT_FALSE(r.HasLine("Done")) << r.out;
            break;
        case ReceiveTarget::Outcome::Refused:
            EXPECT_EQ(r.status, 2) << r.out << r.err;
            EXPECT_NE(r.err.find("trovelin-cli: " + target.why(chosen) + "\n"), std::string::npos)
                << r.err;
            EXPECT_EQ(r.out, "");
            break;
    }
    scene.Check();
}

INSTANTIATE_TEST_SUITE_P(Cli, ReceiveInto, testing::ValuesIn(ReceiveTargets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
