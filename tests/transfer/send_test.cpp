// Sending a file to a boot loader: against the virtual receiver, and against an in-test peer
// where the exact bytes of a block matter.
#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "support/await_pending.h"
#include "support/pty_pair.h"
#include "support/sim_process.h"
#include "transfer/load_command.h"
#include "transfer/send_file.h"
#include "transfer/transfer_block.h"
#include "transfer_fixture.h"

using namespace std::chrono_literals;

namespace {

// Whether a line of lines contains word.
bool Has(const std::vector<std::string>& lines, const std::string& word) {
    for (const auto& line : lines) {
        if (line.find(word) != std::string::npos) return true;
    }
    return false;
}

class SendTest : public TransferFixture {
  protected:
    // A boot loader already at its prompt.
    void StartSim(const std::vector<std::string>& faults = {}) {
        std::vector<std::string> args{
            "--esc", "0", "--out", dir.File("stored.img"), "--log", dir.File("line.log")};
        args.insert(args.end(), faults.begin(), faults.end());
        sim = std::make_unique<SimProcess>(args);
        ASSERT_TRUE(OpenPort(port, sim->PtyPath(), timeouts, settings));
    }

    // Announces and sends bytes as "Load to IRD" does.
    bool Send(const std::string& bytes, LoadMode mode = LoadMode::Update) {
        UseAsInput(bytes);
        const auto size = static_cast<uint32_t>(bytes.size());
        commandLine = LoadCommandLine(mode, "1FC10000", size);
        PortWriteText(port, commandLine);
        return SendFile(port, file, size, report);
    }

    std::string LineLog() { return ReadWholeFile(dir.File("line.log")); }

    std::unique_ptr<SimProcess> sim;
    std::string commandLine;
};

}  // namespace

// Files of every size, and faults of real boot loaders that a load gets through: the file is
// stored byte for byte, each block counted once it is acknowledged, each NAK logged.
namespace {

struct RecoveryCase {
    const char* name;
    std::vector<std::string> fault;
    size_t size;
    size_t naks;  // "ERROR in CRC.. Retrie" lines
};

void PrintTo(const RecoveryCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class SendThroughFault : public SendTest, public testing::WithParamInterface<RecoveryCase> {};

TEST_P(SendThroughFault, StoresTheFileWhole) {
    const RecoveryCase& c = GetParam();
    StartSim(c.fault);
    const std::string bytes = PatternBytes(c.size);
    EXPECT_TRUE(Send(bytes));
    sim->WaitForLine("stored", 10s);
    EXPECT_TRUE(ReadWholeFile(dir.File("stored.img")) == bytes) << "the stored image differs";

    std::vector<uint32_t> progress;
    for (size_t sent = 1024; sent < c.size + 1024; sent += 1024) {
        progress.push_back(static_cast<uint32_t>(std::min(sent, c.size)));
    }
    EXPECT_EQ(report.ProgressCounts(), progress);
    std::vector<std::string> lines{"START"};
    lines.insert(lines.end(), c.naks, "ERROR in CRC.. Retrie");
    lines.insert(lines.end(), {"Wait until flash write", "\r\nWriting flash... OK\r\n>"});
    EXPECT_EQ(report.Lines(), lines);
    EXPECT_FALSE(Has(sim->Lines(), "unexpected")) << "a block was skipped or sent out of turn";
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, SendThroughFault,
    testing::Values(
        // No block; one filled block; one block without fill; a second block of one byte.
        RecoveryCase{"EmptyFile", {}, 0, 0}, RecoveryCase{"OneByte", {}, 1, 0},
        RecoveryCase{"OneWholeBlock", {}, 1024, 0},
        RecoveryCase{"OneByteIntoASecondBlock", {}, 1025, 0},
        RecoveryCase{"BlockNumberWraps", {}, 300 * 1024 + 7, 0},  // 301 blocks
        RecoveryCase{"BlockRefusedOnce", {"--nak-block", "2"}, 3000, 1},
        // The second ACK of block 2 is no answer to block 3; with it, the NAK of block 4 would
        // be taken for block 5's, and block 4 skipped.
        RecoveryCase{"StrayAck", {"--double-ack", "2", "--nak-block", "4"}, 6000, 1},
        RecoveryCase{"ThirtyBadChecksums", {"--bad-crcs", "30"}, 8000, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendTest, ABootLoaderThatRefusesEveryBlockIsGivenUpWithoutEot) {
    StartSim({"--nak-forever"});
    EXPECT_FALSE(Send(PatternBytes(3000)));
    EXPECT_EQ(report.Lines().back(), "Block 1 refused 10 times in a row (NAK); transfer stopped");
    EXPECT_EQ(report.Count("ERROR in CRC.. Retrie"), 9u);
    // The sim logs what it has read: ten sendings of block 1 are in before its tenth NAK.
    sim->WaitForLine("block 1 nak", 10s);
    EXPECT_EQ(LineLog().size(), commandLine.size() + 10 * TransferBlockSize) << "no EOT";
}

TEST_F(SendTest, AQuestionMarkBeforeTheStartRequestEndsTheSend) {
    StartSim({"--question"});
    EXPECT_FALSE(Send(PatternBytes(100)));
    auto lines = report.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find('?'), std::string::npos);
    EXPECT_EQ(LineLog(), commandLine);  // not a byte of the file went out
}

TEST_F(SendTest, AWrongOrMissingReplyStopsTheTransferWithoutEot) {
    // A garbled reply is named; a missing one is waited for, never taken for an ACK.
    struct Case {
        std::string fault;
        std::string line;
    };
    for (const Case& c :
         {Case{"--garble-block", "Unexpected answer 0x58 ('X') to block 2; transfer stopped"},
          Case{"--drop-reply", "No answer to block 2 for 10 s; transfer stopped"}}) {
        SCOPED_TRACE(c.fault);
        report.Clear();
        StartSim({c.fault, "2"});
        EXPECT_FALSE(Send(PatternBytes(5000)));
        EXPECT_EQ(report.Lines().back(), c.line);
        // Exactly the command and two blocks: no third block, no repeat, no EOT.
        EXPECT_EQ(LineLog().size(), commandLine.size() + 2 * TransferBlockSize);
        ClosePort(port);
    }
}

TEST_F(SendTest, AbortDuringTheBlocksLogsAndSendsNothingMore) {
    StartSim({"--stall-block", "2"});
    auto sending = std::async(std::launch::async, [&] { return Send(PatternBytes(5000)); });
    sim->WaitForLine("block 2 stalled", 10s);
    report.Stop(port);
    EXPECT_FALSE(sending.get());
    EXPECT_EQ(report.Lines().back(), "Downloading Aborted");
    EXPECT_EQ(LineLog().size(), commandLine.size() + 2 * TransferBlockSize);
}

namespace {

// An in-test boot loader, for the exact bytes of a block and the end of a transfer.
class SendPeerTest : public TransferFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(OpenPort(port, line.SlavePath(), timeouts, settings)); }

    std::future<bool> StartSend(const std::string& bytes, uint32_t announced) {
        UseAsInput(bytes);
        return std::async(std::launch::async,
                          [this, announced] { return SendFile(port, file, announced, report); });
    }

    PtyPair line;
};

}  // namespace

TEST_F(SendPeerTest, OneByteTravelsInAFilledBlockThenEot) {
    struct Case {
        char eotReply;
        bool completed;
        std::vector<std::string> log;
    };
    for (const Case& c :
         {Case{'\x06', true, {"START", "Wait until flash write", "flashing\r\nok\r\n>"}},
          Case{'X', false, {"START", "Done, but maby error"}}}) {
        report.Clear();
        auto sending = StartSend("A", 1);
        line.Send("UPDATE 0001\r\nC");  // what comes before the start request is not logged

        std::string expected = std::string("\x02\x01\xFE", 3) + "A" + std::string(1023, '\x1A');
        uint16_t crc = Crc16Xmodem(reinterpret_cast<const uint8_t*>(expected.data()) + 3, 1024);
        expected += static_cast<char>(crc >> 8);
        expected += static_cast<char>(crc & 0xFF);
        EXPECT_EQ(line.Receive(TransferBlockSize, 10s), expected);
        line.Send("\x06");
        EXPECT_EQ(line.Receive(1, 10s), "\x04");
        line.Send(std::string(1, c.eotReply) + "flashing\r\nok\r\n>");
        EXPECT_EQ(sending.get(), c.completed);
        EXPECT_EQ(report.Lines(), c.log);
        EXPECT_EQ(report.ProgressCounts(), std::vector<uint32_t>{1});
        line.ReceiveUntilQuiet(100ms);
    }
}

// After EOT the boot loader writes the flash and then shows its prompt; one that never does
// is waited for only so long.
TEST_F(SendPeerTest, AClosingTextWithoutPromptEndsAt64KiB) {
    auto sending = StartSend("", 0);
    line.Send("\r\nC");
    EXPECT_EQ(line.Receive(1, 10s), "\x04");
    const std::string endless(70 * 1024, '.');
    line.Send("\x06" + endless);
    EXPECT_FALSE(sending.get());
    EXPECT_EQ(
        report.Lines(),
        (std::vector<std::string>{
            "START", "Wait until flash write", endless.substr(0, 64 * 1024),
            "The boot loader's closing text passed 64 KiB without its prompt; stopped waiting"}));
}

// A boot loader that talks without end before its start request is kept to the start of its
// text and its last bytes, as a line of the dialogue is.
TEST_F(SendPeerTest, ALongTextBeforeTheStartRequestIsKeptBounded) {
    auto sending = StartSend(PatternBytes(10), 10);
    const std::string text = std::string(100 * 1024, '.') + "Unknown command?";
    line.Send(text);
    EXPECT_FALSE(sending.get());
    EXPECT_EQ(report.Lines(),
              std::vector<std::string>{text.substr(0, 4096) + "[... " +
                                       std::to_string(text.size() - 4096 - 16) +
                                       " more bytes ...]" + text.substr(text.size() - 16)});
}

TEST_F(SendPeerTest, AClosingTextWithoutPromptEndsAfterTwoSilentMinutes) {
    auto sending = StartSend("", 0);
    line.Send("\r\nC");
    EXPECT_EQ(line.Receive(1, 10s), "\x04");
    const auto start = std::chrono::steady_clock::now();
    line.Send("\x06Writing flash...");
    EXPECT_FALSE(sending.get());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 120s) << "gave up before its limit";
    EXPECT_EQ(report.Lines(),
              (std::vector<std::string>{
                  "START", "Wait until flash write", "Writing flash...",
                  "No prompt from the boot loader: nothing came for 120 s; stopped waiting"}));
}

TEST_F(SendPeerTest, APortThatGoesAwayIsSaidInPlainWords) {
    auto sending = StartSend(PatternBytes(3000), 3000);
    line.Send("\r\nC");
    EXPECT_EQ(line.Receive(TransferBlockSize, 10s).size(), TransferBlockSize);
    line.CloseMaster();
    EXPECT_FALSE(sending.get());
    EXPECT_EQ(report.Lines().back(),
              "The serial port went away (adapter unplugged?); transfer stopped");
    EXPECT_EQ(report.portGone, 1);
}

TEST_F(SendPeerTest, AFileThatEndsEarlySendsNoByteItDidNotRead) {
    auto sending = StartSend(PatternBytes(1500), 2048);
    line.Send("\r\nC");
    EXPECT_EQ(line.Receive(TransferBlockSize, 10s).size(), TransferBlockSize);
    line.Send("\x06");
    EXPECT_FALSE(sending.get());
    EXPECT_EQ(line.ReceiveUntilQuiet(300ms), "");
    EXPECT_EQ(report.Lines().back(),
              "Cannot read \"" + dir.File("in.img") + "\": it ended early; transfer stopped");
}

TEST_F(SendPeerTest, AbortWhileWaitingForTheStartRequestEndsWithoutALine) {
    auto sending = StartSend(PatternBytes(10), 10);
    line.Send("UPDATE 000A\r\n");
    AwaitPending(port);
    report.Stop(port);
    EXPECT_FALSE(sending.get());
    EXPECT_TRUE(report.Lines().empty());
    EXPECT_EQ(line.ReceiveUntilQuiet(100ms), "");
}
