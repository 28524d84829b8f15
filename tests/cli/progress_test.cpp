// What a load or receive shows on standard error: the progress, on a terminal only, and the
// summary line at the end, always. Standard output keeps the log lines alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/fingerprint.h"
#include "support/pty_pair.h"
#include "support/sim_process.h"
#include "support/spawn.h"

namespace {

using namespace std::chrono_literals;

// One row of the Summary test: the sim's fault options, the CLI command to run against it, and a
// regex that the whole of standard error must match.
struct SummaryCase {
    const char* name;
    std::vector<std::string> sim;
    std::string command;  // load or receive
    std::string summary;  // a pattern for the one line on standard error
};

// Lets gtest name a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

class Summary : public testing::TestWithParam<SummaryCase> {};

TEST_P(Summary, IsOneLineOnStandardErrorWhateverTheOutcome) {
    const SummaryCase& c = GetParam();
    ImageFiles files(8000);
    std::vector<std::string> sim = c.sim;
    // For receive the sim plays the sending side, so it is given that role and the image to send;
    // load needs no extra sim arguments.
    if (c.command == "receive") sim.insert(sim.end(), {"--role", "source", "--in", files.in});
    SimProcess receiver(sim);
    CliResult r = RunCli(CommandOn(c.command, receiver.PtyPath(), files));
    // regex_match must cover all of standard error, so any leftover progress text or a second line
    // fails the case; the exit status is not checked, since failing loads belong here too.
    EXPECT_TRUE(std::regex_match(r.err, std::regex(c.summary + "\n"))) << r.err;
    // Only the summary carries a rate, so "B/s" on standard output would mean figures leaked into
    // the log.
    EXPECT_EQ(r.out.find("B/s"), std::string::npos) << "the log has no figures:\n" << r.out;
}

// Time and rate vary between runs, so only their shape is checked: one decimal for seconds, a
// whole number of bytes a second.
const std::string kTime = R"(\d+\.\d s, \d+ B/s)";

// LoadNeverStarted spells its figures out, so the test demands exactly 0.0 s and 0 B/s when
// nothing was sent.
INSTANTIATE_TEST_SUITE_P(
    Cli, Summary,
    testing::Values(SummaryCase{"LoadWithARetry",
                                {"--esc", "0", "--nak-block", "2"},
                                "load",
                                "Loaded 8000 of 8000 bytes in " + kTime + ", 1 retry"},
                    SummaryCase{"LoadRefused",
                                {"--esc", "0", "--nak-forever"},
                                "load",
                                "Load failed after 0 of 8000 bytes in " + kTime + ", 9 retries"},
                    SummaryCase{"LoadNeverStarted",
                                {"--esc", "0", "--question"},
                                "load",
                                "Load failed after 0 of 8000 bytes in 0.0 s, 0 B/s, 0 retries"},
                    SummaryCase{"ReceiveWithRetries",
                                {"--bad-crcs", "3"},
                                "receive",
                                "Received 8000 of 8000 bytes in " + kTime + ", 3 retries"},
                    SummaryCase{
                        "ReceiveCancelled",
                        {"--cancel-at-block", "3"},
                        "receive",
                        "Receive failed after 2048 of 8000 bytes in " + kTime + ", 0 retries"}),
    [](const auto& info) { return std::string(info.param.name); });

// On a terminal the progress line is overwritten in place, then wiped before the summary.
TEST(Progress, OnATerminalShowsBytesPerCentRateAndTimeLeft) {
    // A larger image and a paced sim keep the load running long enough to draw progress lines.
    ImageFiles files(16 * 1024);
    SimProcess sim({"--esc", "0", "--pace", "115200", "--out", files.out});
    PtyPair terminal;
    const std::string stdoutFile = files.dir.File("stdout");
    // Standard output goes to a plain file, which is not a terminal, while standard error goes to
    // the pty slave, the one case where progress is drawn.
    const int out = open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = open(terminal.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(out, 0);
    ASSERT_GE(err, 0);
    const pid_t pid =
        Spawn(TROVELIN_CLI_PATH, {"load", "--port", sim.PtyPath(), files.in}, out, err);
    // The parent's copies are closed once the child has been spawned with them; O_CLOEXEC keeps
    // them out of any other process spawned meanwhile.
    close(out);
    close(err);
    // The pidfd is closed only when one could be opened, since a negative value holds no
    // descriptor.
    const int pidfd = OpenPidFd(pid);
    EXPECT_EQ(AwaitExit(pid, pidfd, kCliTimeout), 0);
    if (pidfd >= 0) close(pidfd);

    // The terminal's master side is read after the exit, until 300 ms pass with nothing new.
    const std::string shown = terminal.ReceiveUntilQuiet(300ms);
    const std::regex progress(R"(\r\d+ / 16384 bytes  \d+ %  \d+ B/s  \d:\d\d left)");
    EXPECT_TRUE(std::regex_search(shown, progress)) << shown;
    // Before the summary, the progress line is wiped: a carriage return, spaces over it, then
    // another carriage return so the summary starts at the line's beginning.
    const std::regex end(R"(\r +\rLoaded 16384 of 16384 bytes in \d+\.\d s, \d+ B/s, 0 retries\n)");
    EXPECT_TRUE(std::regex_search(shown, end)) << shown;
    // Nothing may follow the summary, so progress drawn after it fails here.
    EXPECT_TRUE(shown.ends_with(" retries\n")) << shown;

    // The log on standard output has neither progress nor summary.
    EXPECT_EQ(ReadWholeFile(stdoutFile),
              FingerprintOf(files.in) + "\nUPDATE 4000\n\nSTART\nWait until flash write\n\nWriting flash... OK\n>\n");
}

}  // namespace
