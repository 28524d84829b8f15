// The command line itself: listing, help, wrong usage, and ports and files that cannot be
// opened. None of these may touch the line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/pty_pair.h"

namespace {

using std::chrono::milliseconds;

constexpr int kExitOk = 0;
constexpr int kExitCannotOpen = 2;

// Each port's line starts with its path; what else is known of it is on the same line or on
// an indented line below. The machine's own ports, whatever they are.
TEST(Usage, PortsListsEachPortByItsPath) {
    CliResult r = RunCli({"ports"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    for (const auto& line : r.Lines())
        EXPECT_TRUE(line.starts_with("/") || line.starts_with(" ")) << line;
    CliResult json = RunCli({"ports", "--json"});
    EXPECT_EQ(json.status, kExitOk) << json.err;
    EXPECT_TRUE(json.out.starts_with("[") && json.out.ends_with("]\n")) << json.out;
    EXPECT_EQ(json.err, "");
}

TEST(Usage, HelpForEveryCommandAndTheVersion) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--help"}, "Usage: trovelin-cli [OPTIONS] SUBCOMMAND"},
        {{"-h"}, "Usage: trovelin-cli [OPTIONS] SUBCOMMAND"},
        {{"ports", "--help"}, "Usage: trovelin-cli ports [OPTIONS]"},
        {{"init", "--help"}, "Usage: trovelin-cli init [OPTIONS]"},
        {{"erase", "--help"}, "Usage: trovelin-cli erase [OPTIONS]"},
        {{"restart", "--help"}, "Usage: trovelin-cli restart [OPTIONS]"},
        {{"load", "--help"}, "Usage: trovelin-cli load [OPTIONS] FILE"},
        {{"receive", "--help"}, "Usage: trovelin-cli receive [OPTIONS] FILE"},
        {{"--version"}, "trovelin-cli " TROVELIN_VERSION "\n"},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(args.front());
        CliResult r = RunCli(args);
        EXPECT_EQ(r.status, kExitOk);
        EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    }
    // The default of --timeout is stated where it is offered.
    EXPECT_NE(RunCli({"load", "--help"}).out.find("default: wait until Ctrl-C"), std::string::npos);
    EXPECT_NE(RunCli({"erase", "--help"}).out.find("default 30"), std::string::npos);
}

TEST(Usage, WrongUsageExitsTwoWithTheReasonAndTheUsageOnStderr) {
    // A port that does not exist: usage must be judged before anything is opened.
    const std::string port = "/nonexistent/ttyUSB0";
    TempDir dir;
    const std::string noPorts = dir.File("no-ports");
    WriteWholeFile(noPorts, "# none today\n\n");
    struct Case {
        std::vector<std::string> args;
        std::string reason;  // the first line of standard error
    };
    const Case cases[] = {
        {{}, "trovelin-cli: a command is needed"},
        {{"frobnicate", "--port", port}, "trovelin-cli: unknown command \"frobnicate\""},
        {{"--verbose"}, "trovelin-cli: unknown option \"--verbose\""},
        {{"init"}, "trovelin-cli init: --port is required"},
        {{"init", "--port"}, "trovelin-cli init: --port: 1 required PORT missing"},
        {{"init", "--port", port, "image.img"},
         "trovelin-cli init: The following argument was not expected: image.img"},
        {{"init", "--port", port, "--port", port},
         "trovelin-cli init: --port: one port only (a load takes several)"},
        {{"erase", "--port", port, "--svec"},
         "trovelin-cli erase: The following argument was not expected: --svec"},
        {{"restart", "--port", port, "--init"},
         "trovelin-cli restart: The following argument was not expected: --init"},
        {{"restart", "--port", port, "--timeout", "5"},
         "trovelin-cli restart: The following arguments were not expected: 5 --timeout"},
        {{"receive", "--port", port}, "trovelin-cli receive: FILE is required"},
        {{"load", "a.img"}, "trovelin-cli load: --port PORT or --ports-from FILE is required"},
        {{"load", "--port", port}, "trovelin-cli load: FILE is required"},
        {{"load", "--port", port, "a.img", "b.img"},
         "trovelin-cli load: The following argument was not expected: b.img"},
        {{"load", "--port", port, "--svec", "--changhong", "1FC10000", "a.img"},
         "trovelin-cli load: --svec excludes --changhong"},
        {{"load", "--port", port, "--changhong"},
         "trovelin-cli load: --changhong: 1 required BASE missing"},
        {{"load", "--port", port, "--verbose", "a.img"},
         "trovelin-cli load: The following argument was not expected: --verbose"},
        {{"load", "--port", port, "--port", port, "a.img"},
         "trovelin-cli load: --port: \"" + port + "\" is given twice"},
        {{"load", "--ports-from", dir.File("missing"), "a.img"},
         "trovelin-cli load: --ports-from: cannot read \"" + dir.File("missing") + "\""},
        {{"load", "--ports-from", noPorts, "a.img"},
         "trovelin-cli load: --ports-from: \"" + noPorts + "\" names no port"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args)
            shown += " " + a;
        SCOPED_TRACE("trovelin-cli" + shown);
        CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, kExitCannotOpen);
        EXPECT_TRUE(r.err.starts_with(c.reason + "\n")) << r.err;
        EXPECT_NE(r.err.find("\nUsage: trovelin-cli"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// --timeout takes whole seconds, from 1 to a day.
TEST(Usage, TimeoutIsAWholeNumberOfSeconds) {
    for (const char* value : {"0", "-1", "1.5", "x", "", "86401", "1e3"}) {
        SCOPED_TRACE(value);
        CliResult r = RunCli({"receive", "--port", "/nonexistent", "--timeout", value, "a.img"});
        EXPECT_EQ(r.status, kExitCannotOpen);
        EXPECT_TRUE(r.err.starts_with(
            "trovelin-cli receive: --timeout: expected a whole number of seconds from 1 to "
            "86400, got \"" +
            std::string(value) + "\"\n"))
            << r.err;
    }
}

// The operator must learn which port failed and why.
TEST(Usage, PortThatCannotBeOpenedExitsTwoNamingPortAndReason) {
    TempDir dir;
    const std::string plainFile = dir.File("not-a-port");
    WriteWholeFile(plainFile, "");
    PtyPair held;
    int holder = open(held.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

    struct Case {
        std::string command;
        std::string port;
        std::string reason;
    };
    const Case cases[] = {
        {"init", dir.File("ttyUSB9"), std::strerror(ENOENT)},
        {"erase", plainFile, "not a serial port"},
        {"restart", held.SlavePath(), "in use by another program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command + " --port " + c.port);
        CliResult r = RunCli({c.command, "--port", c.port});
        EXPECT_EQ(r.status, kExitCannotOpen);
        EXPECT_NE(r.err.find(c.port), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    close(holder);
}

TEST(Usage, LoadFileThatCannotBeOpenedExitsTwoBeforeTheLineIsTouched) {
    TempDir dir;
    const std::string missing = dir.File("missing.img");
    PtyPair line;
    CliResult r = RunCli({"load", "--port", line.SlavePath(), "--init", missing});
    EXPECT_EQ(r.status, kExitCannotOpen);
    EXPECT_NE(r.err.find(missing), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(std::strerror(ENOENT)), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // The program has ended, so anything it wrote is already on its way to this end; the
    // limit only covers the kernel's hand-over.
    EXPECT_EQ(line.Receive(1, milliseconds(300)), "");
}

}  // namespace
