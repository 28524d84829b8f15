// The boot-loader console without a window: the handshake, erase and restart, with the bytes
// on the line and the log lines.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

#include "console/boot_console.h"
#include "console/plain_host.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "support/files.h"
#include "support/pty_pair.h"
#include "support/sim_process.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

class ConsoleTest : public ::testing::Test {
  protected:
    void Open(const std::string& path) { ASSERT_TRUE(OpenPort(port, path, timeouts, settings)); }
    void TearDown() override { ClosePort(port); }

    bool NormalTimeoutsInForce() {
        CommTimeouts t{};
        GetCommTimeouts(port, t);
        return t.ReadIntervalTimeout == 500 && t.ReadTotalTimeoutConstant == 1000 &&
               t.ReadTotalTimeoutMultiplier == 1 && t.WriteTotalTimeoutConstant == 500 &&
               t.WriteTotalTimeoutMultiplier == 1;
    }

    int port = InvalidHandle;
    CommTimeouts timeouts{};
    LineSettings settings{};
    std::vector<std::string> log;
    PlainConsoleHost host{[this](const std::string& line) { log.push_back(line); }};
};

// A receiver being switched on: after `escapes` ESC bytes it says `answer`, then listens.
std::future<std::string> Receiver(PtyPair& line, int escapes, const std::string& answer) {
    return std::async(std::launch::async, [&line, escapes, answer] {
        std::string received;
        int seen = 0;
        while (seen < escapes) {
            std::string byte = line.Receive(1, 20s);
            if (byte.empty()) break;
            received += byte;
            seen += byte == "\x1B";
        }
        line.Send(answer);
        return received;
    });
}

}  // namespace

TEST_F(ConsoleTest, InitBootStopsAtThePromptWhereverItComes) {
    // The prompt alone, and a ">" inside other text; a raised flag from an earlier expiry
    // must not cut the wait short.
    for (const std::string answer : {">", "Boot 1.2\r\nready>x"}) {
        PtyPair line;
        Open(line.SlavePath());
        log.clear();
        TimeoutFlag = -1;
        auto receiver = Receiver(line, 4, answer);
        EXPECT_TRUE(InitBoot(port, host));
        // The wake-up line, then one ESC a pass. Each pass after the answer reads one byte
        // of it, so at most one ESC goes out for each byte before the prompt (and one for a
        // slow pass); none after it, although the receiver stays silent. The purge after the
        // prompt may discard some of them, so there is no lower bound.
        std::string received = receiver.get();
        ASSERT_EQ(received.substr(0, 3), "\x1B\r\n");
        EXPECT_EQ(received.find_first_not_of('\x1B', 3), std::string::npos);
        std::string after = line.ReceiveUntilQuiet(300ms);
        EXPECT_EQ(after.find_first_not_of('\x1B'), std::string::npos);
        EXPECT_LE(after.size(), answer.find('>') + 1);
        EXPECT_EQ(log, (std::vector<std::string>{"PowerOn IRD", "Waiting 10sec to connect",
                                                 "Connect OK :)"}));
        EXPECT_TRUE(NormalTimeoutsInForce());
        ClosePort(port);
    }
}

TEST_F(ConsoleTest, InitBootGivesUpAfterTenSecondsOfSilence) {
    SimProcess sim({"--silent"});
    Open(sim.PtyPath());
    auto start = Clock::now();
    EXPECT_FALSE(InitBoot(port, host));
    auto elapsed = Clock::now() - start;
    EXPECT_GE(elapsed, 9500ms);
    EXPECT_LT(elapsed, 30s);
    EXPECT_EQ(log.back(), "Not Connect or TimeOut :(");
    EXPECT_EQ(TimeoutFlag, 0);
    EXPECT_TRUE(NormalTimeoutsInForce());
}

TEST_F(ConsoleTest, EraseReportsWhetherTheReceiverReacted) {
    TempDir dir;
    struct Case {
        std::vector<std::string> sim;
        bool erased;
        std::chrono::seconds atLeast, below;
    };
    // A receiver that answers 6 s after the command: well after the 2 s pause, during which an
    // answer would not count, however late a loaded machine ends the pause. One that never
    // answers: "Error" once the pause and the 30 s wait are over.
    for (const Case& c : {Case{{"--esc", "0", "--erase-delay", "6000"}, true, 6s, 20s},
                          Case{{"--silent"}, false, 31s, 60s}}) {
        log.clear();
        std::vector<std::string> args = c.sim;
        args.insert(args.end(), {"--log", dir.File("line.log")});
        SimProcess sim(args);
        Open(sim.PtyPath());
        auto start = Clock::now();
        EXPECT_EQ(EraseAll(port, host), c.erased);
        auto elapsed = Clock::now() - start;
        EXPECT_GE(elapsed, c.atLeast);
        EXPECT_LT(elapsed, c.below);
        EXPECT_EQ(log, (std::vector<std::string>{"Wait max 30s..", c.erased ? "Erased" : "Error"}));
        EXPECT_EQ(ReadWholeFile(dir.File("line.log")), "ERASEALL\r\n");
        EXPECT_TRUE(NormalTimeoutsInForce());
        ClosePort(port);
    }
}

TEST_F(ConsoleTest, RestartSendsExactlyItsNineBytes) {
    PtyPair line;
    Open(line.SlavePath());
    RestartReceiver(port, host);
    EXPECT_EQ(line.ReceiveUntilQuiet(200ms),
              std::string("\x52\x45\x53\x54\x41\x52\x54\x0D\x0A", 9));
    EXPECT_EQ(log, std::vector<std::string>{"Restarting.."});
}

TEST_F(ConsoleTest, WithoutAPortInitLogsNothingAndTheOthersReportTheWriteError) {
    EXPECT_FALSE(InitBoot(InvalidHandle, host));
    EXPECT_TRUE(log.empty());
    for (auto operation : {&EraseAll, +[](int p, ConsoleHost&h) {
                               RestartReceiver(p, h);
                               return true;
                           }}) {
        try {
            operation(InvalidHandle, host);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Error write to com port");
        }
    }
}

namespace {

// A host that the test cancels, and that counts Timer1's expiries (Timer1Timer stops Timer1);
// it can cancel at the first one.
class CancellableHost : public PlainConsoleHost {
  public:
    explicit CancellableHost(std::vector<std::string>& log)
        : PlainConsoleHost([&log](const std::string& line) { log.push_back(line); },
                           [this] { return cancelled.load(); }) {}

    void StopTimer1() override {
        ++expiries;
        if (cancelAtExpiry) cancelled = true;
        PlainConsoleHost::StopTimer1();
    }

    std::atomic<bool> cancelled{false};
    bool cancelAtExpiry = false;
    int expiries = 0;
};

}  // namespace

// Each wait of the console ends at a cancel that comes once it has begun, not at its own end.
TEST_F(ConsoleTest, CancelEndsEveryWait) {
    struct Case {
        const char* wait;
        bool (*operation)(int, ConsoleHost&);
        std::string cancelAfter;  // the bytes on the line after which the test cancels; none:
                                  // cancel when Timer1 ends ERASE's pause
        int expiries;
    };
    for (const Case& c : {
             // Timer1's 10 s must not run out.
             Case{"InitBoot's ESC loop", &InitBoot, "\x1B\r\n\x1B", 0},
             // The 2 s pause must not run out; the peer sees the command long before.
             Case{"ERASE's pause", &EraseAll, "ERASEALL\r\n", 0},
             Case{"ERASE's wait for the receiver", &EraseAll, "", 1},
         }) {
        SCOPED_TRACE(c.wait);
        PtyPair line;
        Open(line.SlavePath());
        CancellableHost cancellable(log);
        cancellable.cancelAtExpiry = c.cancelAfter.empty();
        auto peer = std::async(std::launch::async, [&] {
            if (c.cancelAfter.empty()) return true;
            const bool seen = line.Receive(c.cancelAfter.size(), 10s) == c.cancelAfter;
            cancellable.cancelled = seen;
            return seen;
        });
        auto start = Clock::now();
        EXPECT_FALSE(c.operation(port, cancellable));
        EXPECT_LT(Clock::now() - start, 20s);  // the wait for the receiver lasts 30 s
        EXPECT_TRUE(peer.get()) << "the line did not show the wait beginning";
        EXPECT_EQ(cancellable.expiries, c.expiries);
        EXPECT_TRUE(NormalTimeoutsInForce());
        ClosePort(port);
    }
}
