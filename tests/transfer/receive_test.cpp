// Receiving an image from a source receiver: against the virtual receiver in its source role,
// and against an in-test source where the answers to single lines matter.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>

#include "support/pty_pair.h"
#include "support/sim_process.h"
#include "transfer/receive_file.h"
#include "transfer_fixture.h"

using namespace std::chrono_literals;

namespace {

class ReceiveTest : public TransferFixture {
  protected:
    // A source receiver running "Transfer programm" with the image bytes.
    void StartSource(const std::string& bytes, const std::vector<std::string>& options = {}) {
        WriteWholeFile(dir.File("source.img"), bytes);
        std::vector<std::string> args{"--role", "source", "--once", "--in", dir.File("source.img")};
        args.insert(args.end(), options.begin(), options.end());
        sim = std::make_unique<SimProcess>(args);
        ASSERT_TRUE(OpenPort(port, sim->PtyPath(), timeouts, settings));
        file.Assign(dir.File("saved.img"));
    }

    bool Receive() { return ReceiveFile(port, file.Name(), report); }
    std::string Saved() { return ReadWholeFile(dir.File("saved.img")); }

    std::unique_ptr<SimProcess> sim;
};

}  // namespace

TEST_F(ReceiveTest, TakesTheAnnouncedImageForEachCommandForm) {
    struct Case {
        size_t size;
        std::vector<std::string> options;
        std::string accepted;
        std::vector<uint32_t> progress;
    };
    for (const Case& c : {
             Case{6656,
                  {"--command", "updb", "--noise"},
                  "Ack Tranfer SVEC mode: UPDB 1A00",
                  {1024, 2048, 3072, 4096, 5120, 6144, 6656}},
             Case{1025,
                  {"--command", "chdataimg", "--base", "1FCE0000"},
                  "Ack Tranfer CHANGHONG mode: 1FCE0000 0401",
                  {1024, 1025}},
             Case{0, {}, "Ack Tranfer SVEC mode: UPDATE 0000", {}},
         }) {
        SCOPED_TRACE(c.accepted);
        report.Clear();
        const std::string bytes = PatternBytes(c.size);
        StartSource(bytes, c.options);
        ASSERT_TRUE(file.CreateEmpty());
        EXPECT_TRUE(Receive());
        EXPECT_EQ(sim->WaitForLine("RESULT", 10s), "RESULT OK");
        EXPECT_EQ(Saved(), bytes);
        EXPECT_EQ(report.announced, c.size);
        EXPECT_EQ(report.ProgressCounts(), c.progress);

        auto lines = report.Lines();
        std::vector<std::string> expected{"Ack Connect", "Ack IDENT", "Ack Version",
                                          c.accepted,    "START",     "Done"};
        // The noise lines are logged as they came, line breaks included.
        if (lines.size() == expected.size() + 2) expected.insert(expected.begin() + 1, 2, "");
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            if (expected[i].empty()) {
                EXPECT_EQ(lines[i].substr(lines[i].size() - 2), "\r\n");
            } else {
                EXPECT_EQ(lines[i], expected[i]);
            }
        }
        ClosePort(port);
    }
}

// Faults of real sources that a receive gets through: the image arrives byte for byte, and the
// log shows what happened (line, times).
namespace {

struct RecoveryCase {
    const char* name;
    std::vector<std::string> fault;
    size_t size;
    std::string line;  // logged count times
    size_t count;
};

void PrintTo(const RecoveryCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class ReceiveThroughFault : public ReceiveTest, public testing::WithParamInterface<RecoveryCase> {};

TEST_P(ReceiveThroughFault, StoresEachBlockOnceInItsPlace) {
    const RecoveryCase& c = GetParam();
    const std::string bytes = PatternBytes(c.size);
    StartSource(bytes, c.fault);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Receive());
    // A broken block costs one quiet wait, not a read time-out for each byte it lacks (about
    // 17 minutes for a whole block); generous for the thirty waits of the slowest case.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 120s);
    EXPECT_TRUE(Saved() == bytes) << "the received file differs";
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"saved.img", "source.img"}));
    EXPECT_EQ(report.Lines().back(), "Done");
    EXPECT_EQ(report.Count(c.line), c.count);
    std::vector<uint32_t> stored;  // each block once, in order
    for (uint32_t end = 1024; end < c.size + 1024; end += 1024)
        stored.push_back(std::min<uint32_t>(end, c.size));
    EXPECT_EQ(report.ProgressCounts(), stored);
    EXPECT_EQ(sim->WaitForLine("RESULT", 10s), "RESULT OK");
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, ReceiveThroughFault,
    testing::Values(
        // A silence of 1.5 s before each block is no reason to ask again.
        RecoveryCase{"PauseBeforeEveryBlock", {"--pause-before-blocks", "1500"}, 4000, "Retrie", 0},
        RecoveryCase{"CorruptBlock", {"--corrupt-block", "2"}, 4000, "Retrie", 1},
        // Half a block, then nothing: asked for again once the line is quiet.
        RecoveryCase{"HalfABlock", {"--stall-in-block", "2"}, 4000, "Retrie", 1},
        // The NAK waits until the rest of the block has come, so it never crosses it. The stall
        // must outlast the port's interval time-out (500 ms), which ends the read short, and
        // end before the quiet wait after it can (an empty read of about a second more): a
        // second leaves about half a second on either side to a loaded machine.
        RecoveryCase{"StallThatResumes", {"--pause-in-block", "2:1000"}, 4000, "Retrie", 1},
        RecoveryCase{"LostAck",
                     {"--lose-ack", "2"},
                     4000,
                     "Block 2 came again; acknowledged, not stored twice",
                     1},
        RecoveryCase{"ThirtyBadChecksums", {"--bad-crcs", "30"}, 8000, "Retrie", 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Faults that no receive gets through: it ends by itself with a line that says why, never with
// "Done", and the file holds the image that was there before, with nothing beside it.
namespace {

struct GiveUpCase {
    const char* name;
    std::vector<std::string> fault;
    size_t size;
    std::string line;
    std::chrono::seconds takes;  // at least; the limit that the fault runs into
};

void PrintTo(const GiveUpCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class ReceiveGivesUp : public ReceiveTest, public testing::WithParamInterface<GiveUpCase> {};

TEST_P(ReceiveGivesUp, EndsWithALineThatSaysWhy) {
    const GiveUpCase& c = GetParam();
    const std::string bytes = PatternBytes(c.size);
    StartSource(bytes, c.fault);
    const std::string before = PatternBytes(c.size + 3000).substr(3000);
    WriteWholeFile(dir.File("saved.img"), before);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Receive());
    const auto took = std::chrono::steady_clock::now() - start;
    const auto lines = report.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], c.line);
    EXPECT_EQ(lines.back(), "The file \"" + dir.File("saved.img") + "\" is left unchanged");
    EXPECT_FALSE(report.Logged("Done"));
    EXPECT_GE(took, c.takes) << "gave up before its limit";
    EXPECT_TRUE(Saved() == before) << "the earlier image was changed";
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"saved.img", "source.img"}));
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, ReceiveGivesUp,
    testing::Values(GiveUpCase{"BlocksOutOfOrder",
                               {"--swap-blocks", "2"},
                               4000,
                               "Block number 3 came where 2 was expected; transfer stopped",
                               0s},
                    GiveUpCase{"SourceCancels",
                               {"--cancel-at-block", "3"},
                               4000,
                               "The source receiver cancelled the transfer (CAN CAN)",
                               0s},
                    // Nine NAKs, each after a quiet second, then the tenth failure ends it.
                    GiveUpCase{"TenFailedAttempts",
                               {"--bad-crcs", "10"},
                               1000,
                               "No good block 1 after 10 attempts; transfer stopped",
                               9s},
                    // A source stuck on a block it was answered for.
                    GiveUpCase{"SameBlockForEver",
                               {"--repeat-block", "2"},
                               4000,
                               "No good block 3 after 10 attempts; transfer stopped",
                               0s},
                    GiveUpCase{"SilenceForGood",
                               {"--hang-at-block", "2"},
                               4000,
                               "No byte from the source for 60 s; transfer stopped",
                               60s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceiveTest, ASecondImageReplacesALongerFirstOneWhole) {
    const std::string bytes = PatternBytes(1500);
    StartSource(bytes);
    WriteWholeFile(dir.File("saved.img"), std::string(5000, 'x'));
    EXPECT_TRUE(Receive());
    EXPECT_EQ(Saved(), bytes);
}

TEST_F(ReceiveTest, ASizeItCannotTakeIsLoggedWithTheLine) {
    for (const std::string size : {"1A00 ", "", "XYZ", "80000000"}) {
        SCOPED_TRACE(size);
        report.Clear();
        StartSource(PatternBytes(10), {"--size", size});
        ASSERT_TRUE(file.CreateEmpty());
        EXPECT_FALSE(Receive());
        const auto lines = report.Lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], "Load command not understood: \"UPDATE " + size + "\"");
        EXPECT_EQ(lines.back(), "The file \"" + dir.File("saved.img") + "\" is left unchanged");
        EXPECT_EQ(sim->WaitForLine("answer", 10s), "answer none");
        ClosePort(port);
    }
}

TEST_F(ReceiveTest, AFileThatCannotBeWrittenIsNeverDone) {
    StartSource(PatternBytes(2000));
    file.Assign(dir.File("no-such-dir/saved.img"));
    EXPECT_FALSE(Receive());
    EXPECT_FALSE(report.Logged("Done"));
    EXPECT_EQ(report.Lines().back(), "Cannot create a file in the folder of \"" +
                                         dir.File("no-such-dir/saved.img") +
                                         "\": No such file or directory; nothing is stored");
}

TEST_F(ReceiveTest, AbortDuringTheBlocksBeepsAndSaysSo) {
    StartSource(PatternBytes(100 * 1024), {"--hang-at-block", "3"});
    ASSERT_TRUE(file.CreateEmpty());
    auto receiving = std::async(std::launch::async, [&] { return Receive(); });
    sim->WaitForLine("hang 3", 20s);
    report.Stop(port);
    EXPECT_FALSE(receiving.get());
    EXPECT_TRUE(report.Logged("Read aborted"));
    EXPECT_EQ(report.Lines().back(),
              "The file \"" + dir.File("saved.img") + "\" is left unchanged");
    EXPECT_EQ(report.beeps, 1);
}

namespace {

class ReceivePeerTest : public TransferFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(OpenPort(port, line.SlavePath(), timeouts, settings));
        file.Assign(dir.File("saved.img"));
        receiving =
            std::async(std::launch::async, [this] { return ReceiveFile(port, file.Name(), report); });
        ASSERT_TRUE(AwaitRead());  // the receiver clears the line before it listens
    }
    void TearDown() override {
        report.Stop(port);
        if (receiving.valid()) receiving.wait();
        TransferFixture::TearDown();
    }

    // Whether the receiver's read is pending on the port within a generous bound.
    bool AwaitRead() {
        auto end = std::chrono::steady_clock::now() + 10s;
        while (PendingRequests(port) == 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::yield();
        }
        return PendingRequests(port) > 0;
    }

    // Sends a line and returns what came back: the answer expected, once it is whole, and
    // anything after it until the line went quiet. Returns once the report holds the line's
    // log, the loggedLines-th; the bounds are generous, for a loaded machine.
    std::string Ask(const std::string& text, const std::string& answer, size_t loggedLines = 0) {
        line.Send(text);
        std::string got = line.Receive(answer.size(), 10s);
        got += line.ReceiveUntilQuiet(300ms);
        auto end = std::chrono::steady_clock::now() + 10s;
        while (report.Lines().size() < loggedLines && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        return got;
    }

    PtyPair line;
    std::future<bool> receiving;
};

}  // namespace

TEST_F(ReceivePeerTest, AnswersEachDialogueLineByItsFirstMatchingTest) {
    struct Case {
        std::string sent, answer, logged;
    };
    size_t logged = report.Lines().size();
    for (const Case& c : {
             Case{"\x1B\r\n", ">", "Ack Connect"},
             Case{"IDENT\r\n", "NEC EMMA2L Ref  \r\n>", "Ack IDENT"},
             Case{"VER\r\n", "081302\r\n>", "Ack Version"},
             Case{"IDENT VER\r\n", "NEC EMMA2L Ref  \r\n>", "Ack IDENT"},
             Case{"VER UPDB 1A00\r\n", "081302\r\n>", "Ack Version"},  // no transfer starts
             Case{"\x1B\x1B\x1Bhello\r\n", "", "\x1B\x1B\x1Bhello\r\n"},
             // A line far longer than is kept: a query at its end still counts.
             Case{std::string(100000, 'x') + "IDENT\r\n", "NEC EMMA2L Ref  \r\n>", "Ack IDENT"},
         }) {
        EXPECT_EQ(Ask(c.sent, c.answer, ++logged), c.answer) << c.sent.substr(0, 20);
        EXPECT_EQ(report.Lines().back(), c.logged);
    }
    EXPECT_EQ(report.Lines().size(), 7u);
}

TEST_F(ReceivePeerTest, APortThatGoesAwayIsSaidInPlainWords) {
    WriteWholeFile(dir.File("saved.img"), "");
    EXPECT_EQ(Ask("UPDATE 0800\r\n", "\r\n\r\nC"), "\r\n\r\nC");
    line.Send(std::string("\x02\x01\xFE", 3) + std::string(500, 'x'));
    line.CloseMaster();
    EXPECT_FALSE(receiving.get());
    EXPECT_TRUE(report.Logged("The serial port went away (adapter unplugged?); transfer stopped"));
    EXPECT_EQ(report.portGone, 1);
}

TEST_F(ReceivePeerTest, AbortDuringTheDialogueEndsWithoutALine) {
    EXPECT_EQ(Ask("\x1B\r\n", ">", 1), ">");
    ASSERT_TRUE(AwaitRead());
    report.Stop(port);
    EXPECT_FALSE(receiving.get());
    EXPECT_EQ(report.Lines(), std::vector<std::string>{"Ack Connect"});
    EXPECT_EQ(report.beeps, 0);
}
