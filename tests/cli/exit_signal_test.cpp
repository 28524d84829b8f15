// A stop signal that comes while trovelin-cli ends: the program has done its work and must end
// as it would have without the signal, touching nothing that is already gone (the sanitizer
// build shows a use after free in the standard error, a crash shows in the status).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "cli_process.h"
#include "support/pty_pair.h"

namespace {

using namespace std::chrono_literals;

TEST(CliExit, AStopSignalWhileTheProgramEndsChangesNothing) {
    // The program ends within a millisecond or so of writing its command; the signals come
    // at moments spread over that time, a few microseconds apart from run to run.
    for (int run = 0; run < 60; ++run) {
        SCOPED_TRACE(run);
        PtyPair line;
        CliProcess cli({"restart", "--port", line.SlavePath()});
        ASSERT_EQ(line.Receive(9, 10s), "RESTART\r\n");
        const auto at = std::chrono::steady_clock::now() + std::chrono::microseconds(25 * run);
        while (std::chrono::steady_clock::now() < at) {
        }
        cli.Signal(run % 2 ? SIGINT : SIGTERM);
        CliResult r = cli.Wait();
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
