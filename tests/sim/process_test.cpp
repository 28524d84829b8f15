// The sim as a process: its link to the terminal, and a clean end on each stop signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "support/files.h"
#include "support/sim_process.h"
#include "terminal.h"

namespace {

// Ten seconds is a bound on a hung sim, not the time the sim is expected to take.
constexpr milliseconds kWait{10000};

TEST(Checksum, TestsOwnChecksumHasTheStandardCheckValue) {
    // 0x31C3 is the standard check value of CRC-16/XMODEM over "123456789". This pins the tests'
    // checksum to a fixed standard rather than to the sim's own code.
    EXPECT_EQ(TestCrc("123456789"), 0x31C3);
}

class StopSignal : public testing::TestWithParam<int> {};

TEST_P(StopSignal, EndsCleanlyAndRemovesTheLink) {
    TempDir dir;
    const std::string link = dir.File("port");
    // The link points nowhere before the sim starts, and the sim must replace it with a link to
    // its pseudo-terminal.
    std::filesystem::create_symlink("/nonexistent", link);  // a stale link is replaced
    SimProcess sim({"--link", link});
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), sim.PtyPath());
    {
        Terminal line(link);
        // Three escapes that get the ">" prompt back show that the link leads to a live sim.
        line.Send("\x1B\x1B\x1B");
        EXPECT_TRUE(line.ReadUntil(">", kWait).ends_with(">"));
    }
    sim.Signal(GetParam());
    // Each of SIGTERM, SIGINT and SIGHUP must end the sim with status 0 and take the link away.
    EXPECT_EQ(sim.WaitForExit(kWait), 0);
    EXPECT_FALSE(std::filesystem::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(Sim, StopSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(Sim, RefusesToReplaceAFileWithItsLink) {
    TempDir dir;
    const std::string path = dir.File("port");
    WriteWholeFile(path, "keep me");
    // A regular file at the link path makes the sim fail to start, and the file must keep its
    // content.
    EXPECT_THROW(SimProcess({"--link", path}), std::runtime_error);
    EXPECT_EQ(ReadWholeFile(path), "keep me");
}

}  // namespace
