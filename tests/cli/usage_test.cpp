// The command line itself: listing, help, wrong usage, and ports and files that cannot be
// opened. None of these may touch the line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/journal_files.h"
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
    // What every command shares (the state folder, the exit status ...) is said once, in the
    // program's help; a command's help ends with where to find it.
    const std::string common = "Exit status: 0 success, 1 the operation did not succeed";
    EXPECT_NE(RunCli({"--help"}).out.find(common), std::string::npos);
    for (const char* command : {"ports", "init", "erase", "restart", "load", "receive", "history", "doctor"}) {
        SCOPED_TRACE(command);
        const std::string help = RunCli({command, "--help"}).out;
        EXPECT_EQ(help.find(common), std::string::npos) << help;
        EXPECT_EQ(help.find("state folder is"), std::string::npos) << help;
        EXPECT_TRUE(help.ends_with(
            "\nThe port names, the log, the state folder and the exit status: \"trovelin-cli --help\".\n"))
            << help;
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
        {{},
         "trovelin-cli: a command is needed (ports, init, erase, restart, load, receive, history "
         "or doctor)"},
        {{"frobnicate", "--port", port}, "trovelin-cli: unknown command \"frobnicate\""},
        {{"--verbose"}, "trovelin-cli: unknown option \"--verbose\""},
        {{"--verbose", "init", "--port", port}, "trovelin-cli init: unknown option \"--verbose\""},
        {{"--state-dir"}, "trovelin-cli: --state-dir: 1 required DIR missing"},
        // The command was taken for the folder.
        {{"--state-dir", "init", "--port", port},
         "trovelin-cli: --state-dir: 1 required DIR missing"},
        {{"init", "--port", port, "--state-dir"},
         "trovelin-cli init: --state-dir: 1 required DIR missing"},
        {{"init"}, "trovelin-cli init: --port is required"},
        {{"init", "--port"}, "trovelin-cli init: --port: 1 required PORT missing"},
        {{"init", "--port", port, "image.img"},
         "trovelin-cli init: The following argument was not expected: image.img"},
        {{"init", "--port", port, "--port", port},
         "trovelin-cli init: --port: one port only (a load takes several)"},
        {{"erase", "--port", port, "--svec"}, "trovelin-cli erase: unknown option \"--svec\""},
        {{"restart", "--port", port, "--init"}, "trovelin-cli restart: unknown option \"--init\""},
        {{"restart", "--port", port, "--timeout", "5"},
         "trovelin-cli restart: unknown option \"--timeout\""},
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
         "trovelin-cli load: unknown option \"--verbose\""},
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

// The operator must learn which port or folder failed and why, on standard error and, as the
// window's log would have it, in the daily log.
TEST(Usage, APortOrFolderThatCannotBeUsedExitsTwoNamingItAndIsLogged) {
    TempDir dir;
    const std::string plainFile = dir.File("not-a-port");
    WriteWholeFile(plainFile, "");
    PtyPair held;
    int holder = open(held.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

    struct Case {
        std::vector<std::string> args;
        std::string port;
        std::string named;   // what the line names: the port or the file
        std::string reason;  // the system's
        std::string finding;  // the start of the doctor's line after it, or empty for none
    };
    const std::string missing = dir.File("ttyUSB9");
    // A folder below a plain file: no one, not even root, can make it.
    const std::string unwritable = plainFile + "/image.img";
    const Case cases[] = {
        {{"init", "--port", missing}, missing, missing, std::strerror(ENOENT),
         "There is no " + missing + ". Mend: "},
        {{"erase", "--port", plainFile}, plainFile, plainFile, "not a serial port", ""},
        {{"restart", "--port", held.SlavePath()},
         held.SlavePath(),
         held.SlavePath(),
         "in use by another program",
         held.SlavePath() + " is in use by cli_test (process " + std::to_string(getpid()) +
             "). Mend: "},
        {{"receive", "--port", missing, unwritable}, missing, unwritable, std::strerror(ENOTDIR), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " --port " + c.port);
        const std::string state = dir.File("state-" + c.args.front());
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--state-dir", state});
        CliResult r = RunCli(args);
        EXPECT_EQ(r.status, kExitCannotOpen);
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        // A line, which the daily log keeps for the port after its date and time; for a port
        // that is missing, what the doctor knows of it after it.
        const std::string prefix = "trovelin-cli: ";
        ASSERT_TRUE(r.err.starts_with(prefix)) << r.err;
        const std::string line = r.err.substr(prefix.size(), r.err.find('\n') - prefix.size() + 1);
        const std::string log = DailyLogText(state);
        EXPECT_NE(log.find(" " + c.port + " " + line), std::string::npos) << log;
        const std::string rest = r.err.substr(prefix.size() + line.size());
        if (c.finding.empty()) {
            EXPECT_EQ(rest, "");
        } else {
            EXPECT_TRUE(rest.starts_with(prefix + c.finding)) << r.err;
            EXPECT_NE(log.find(" " + c.port + " " + c.finding), std::string::npos) << log;
        }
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
