// A stop signal that comes while trovelin-cli ends: the program has done its work, closed its
// port and stopped watching for signals, and must end as it would have without the signal,
// touching nothing that is already gone (the sanitizer build shows a use after free in the
// standard error, a crash or the signal's default action shows in the status).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "cli_process.h"
#include "journal/local_time.h"
#include "support/files.h"
#include "support/hung_log.h"
#include "support/open_watch.h"
#include "support/pty_pair.h"

namespace {

using namespace std::chrono_literals;

TEST(CliExit, AStopSignalWhileTheProgramEndsChangesNothing) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        TempDir dir;
        const std::string state = dir.File("state");
        // The program's end waits for its log, which hangs: for up to 2 s (the journal's drain
        // time) it stays in its end, where the signal is sent as soon as the port is closed.
        MakeHungLog(state);
        PtyPair line;
        OpenWatch port(line.SlavePath());
        CliProcess cli({"restart", "--state-dir", state, "--port", line.SlavePath()});
        ASSERT_EQ(line.Receive(9, 10s), "RESTART\r\n");
        ASSERT_TRUE(port.AwaitClosedAgain(10s)) << "the program never closed its port";
        cli.Signal(signal);
        // The log is read at last, so that the end finishes without a word: an end that had
        // given up on the log would say so, and would have come before the signal. The readers
        // stay until the program has ended, so that no write of its meets a closed pipe.
        std::vector<int> readers;
        const auto now = WallClock::now();
        for (auto day : {now, now + std::chrono::hours(24)})
            readers.push_back(open(DayLogFile(state, day).c_str(), O_RDONLY | O_NONBLOCK));
        CliResult r = cli.Wait();
        for (int reader : readers) {
            EXPECT_GE(reader, 0);
            if (reader >= 0) close(reader);
        }
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
