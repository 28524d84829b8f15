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

TEST(Usage, PortsListsAbsolutePathsOnly) {
    CliResult r = RunCli({"ports"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.err, "");
    for (const auto& line : r.Lines())
        EXPECT_TRUE(line.starts_with("/")) << "not an absolute path: \"" << line << "\"";
}

TEST(Usage, HelpSucceeds) {
    CliResult r = RunCli({"--help"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_TRUE(r.out.starts_with("Usage: trovelin-cli")) << r.out;
}

TEST(Usage, WrongUsageExitsTwoWithTheUsageOnStderr) {
    // A port that does not exist: usage must be judged before anything is opened.
    const std::string port = "/nonexistent/ttyUSB0";
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate", "--port", port},
        {"init"},
        {"init", "--port"},
        {"init", "--port", port, "image.img"},
        {"erase", "--port", port, "--svec"},
        {"restart", "--port", port, "--init"},
        {"receive", "--port", port},
        {"load", "--port", port},
        {"load", "--port", port, "a.img", "b.img"},
        {"load", "--port", port, "--svec", "--changhong", "1FC10000", "a.img"},
        {"load", "--port", port, "--changhong"},
        {"load", "--port", port, "--verbose", "a.img"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args)
            shown += " " + a;
        SCOPED_TRACE("trovelin-cli" + shown);
        CliResult r = RunCli(args);
        EXPECT_EQ(r.status, kExitCannotOpen);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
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
