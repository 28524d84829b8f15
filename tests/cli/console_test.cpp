// The boot-loader console from the shell: init, erase and restart against the sim's boot
// loader, with what they log, their exit status and the exact bytes they put on the line.
#include <gtest/gtest.h>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/sim_process.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Lines = std::vector<std::string>;

TEST(Init, ConnectsWhenTheBootLoaderAnswersItsEsc) {
    SimProcess sim({"--esc", "3"});
    CliResult r = RunCli({"init", "--port", sim.PtyPath()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Lines(), (Lines{"PowerOn IRD", "Waiting 10sec to connect", "Connect OK :)"}));
}

TEST(Init, GivesUpAfterTenSecondsWithoutAnswer) {
    SimProcess sim({"--silent"});
    CliResult r = RunCli({"init", "--port", sim.PtyPath()});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.Lines(),
              (Lines{"PowerOn IRD", "Waiting 10sec to connect", "Not Connect or TimeOut :("}));
    // The wait is 10 s: it must not end early, and must end (the upper bound only allows for
    // a slow, busy machine).
    EXPECT_GE(r.elapsed, milliseconds(9500));
    EXPECT_LE(r.elapsed, seconds(30));
}

TEST(Erase, ReportsTheAnswerAndSendsExactlyTheEraseCommand) {
    TempDir dir;
    const std::string log = dir.File("line.log");
    // A receiver takes seconds to erase; its answer must come after the program's 2 s pause,
    // with room to spare for a slow start of the program.
    SimProcess sim({"--esc", "0", "--erase-delay", "6000", "--log", log});
    CliResult r = RunCli({"erase", "--port", sim.PtyPath()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Lines(), (Lines{"Wait max 30s..", "Erased"}));
    sim.WaitForLine("erase-answered", kEventTimeout);
    EXPECT_EQ(LineBytes(sim, log, "prompt"), "ERASEALL\r\n");
}

TEST(Restart, SendsExactlyTheRestartCommand) {
    TempDir dir;
    const std::string log = dir.File("line.log");
    SimProcess sim({"--esc", "0", "--log", log});
    CliResult r = RunCli({"restart", "--port", sim.PtyPath()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Lines(), (Lines{"Restarting.."}));
    sim.WaitForLine("restart", kEventTimeout);
    // With --esc 0 the sim is back at its prompt at once and answers the test's ESC there.
    EXPECT_EQ(LineBytes(sim, log, "prompt"), "RESTART\r\n");
}

}  // namespace
