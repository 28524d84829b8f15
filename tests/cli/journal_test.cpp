// What trovelin-cli keeps on disk: a row in records.csv for each job (each port of a parallel
// load its own), with the SHA-256 that sha256sum gives; rows of two programs never mix; text
// from the line never runs as a formula in a spreadsheet; a full disk leaves whole rows only;
// and a state folder that cannot be written, or a disk that hangs, changes no operation's result.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "cli_helpers.h"
#include "cli_process.h"
#include "journal/journal.h"
#include "journal/records.h"
#include "support/fingerprint.h"
#include "support/hung_log.h"
#include "support/journal_files.h"
#include "support/pty_pair.h"
#include "support/sim_process.h"

namespace {

TEST(Journal, ALoadAndAReceiveRecordTheirImagesFingerprint) {
    ImageFiles files(5000);
    const std::string state = files.dir.File("state");
    {
        SimProcess sim({"--esc", "0", "--once"});
        CliResult r = RunCli({"load", "--state-dir", state, "--port", sim.PtyPath(), files.in});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
    }
    {
        SimProcess sim({"--role", "source", "--once", "--in", files.in});
        CliResult r = RunCli({"receive", "--port", sim.PtyPath(), files.out, "--state-dir", state});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
    }
    const auto records = RecordedJobs(state);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("operation"), "Load to IRD");
    EXPECT_EQ(records[0].at("mode"), "UPDATE");
    EXPECT_EQ(records[0].at("file"), files.in);
    EXPECT_EQ(records[0].at("sha256"), Sha256Sum(files.in));
    EXPECT_EQ(records[1].at("operation"), "Load from IRD");
    EXPECT_EQ(records[1].at("file"), files.out);
    EXPECT_EQ(records[1].at("sha256"), Sha256Sum(files.out));
    for (const RecordedJob& row : records) {
        EXPECT_EQ(row.at("result"), "ok");
        EXPECT_EQ(row.at("why"), "");
        EXPECT_EQ(row.at("bytes"), "5000");
        EXPECT_EQ(row.at("start").size(), 25u) << row.at("start");  // 2024-05-01T14:03:07+02:00
    }
    // history reads it back.
    CliResult h = RunCli({"history", "--state-dir", state, "--json"});
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("\"sha256\": \"" + Sha256Sum(files.in) + "\""), std::string::npos) << h.out;
}

TEST(Journal, AFailedReceiveRecordsTheLineThatSaysWhy) {
    ImageFiles files(1000);
    const std::string state = files.dir.File("state");
    SimProcess sim({"--role", "source", "--once", "--in", files.in, "--bad-crcs", "10"});
    CliResult r = RunCli({"receive", "--state-dir", state, "--port", sim.PtyPath(), files.out});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    const auto records = RecordedJobs(state);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("operation"), "Load from IRD");
    EXPECT_EQ(records[0].at("port"), sim.PtyPath());
    EXPECT_EQ(records[0].at("result"), "failed");
    EXPECT_EQ(records[0].at("why"), "No good block 1 after 10 attempts; transfer stopped");
    EXPECT_EQ(records[0].at("sha256"), "");
    EXPECT_EQ(records[0].at("retries"), "9");
}

TEST(Journal, AParallelLoadRecordsEachPortAndLogsEachLineWithItsPort) {
    ImageFiles files(8000);
    const std::string state = files.dir.File("state");
    std::vector<std::unique_ptr<SimProcess>> sims;
    std::vector<std::string> args = {"load", "--state-dir", state};
    for (int i = 0; i < 3; ++i) {
        sims.push_back(std::make_unique<SimProcess>(std::vector<std::string>{"--esc", "0"}));
        args.insert(args.end(), {"--port", sims.back()->PtyPath()});
    }
    args.push_back(files.in);
    CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.out << r.err;

    const auto records = RecordedJobs(state);
    ASSERT_EQ(records.size(), 3u);
    std::vector<std::string> ports;
    for (const RecordedJob& row : records) {
        ports.push_back(row.at("port"));
        EXPECT_EQ(row.at("result"), "ok");
        EXPECT_EQ(row.at("bytes"), "8000");
        EXPECT_EQ(row.at("sha256"), Sha256Sum(files.in));
    }
    std::sort(ports.begin(), ports.end());
    for (const auto& sim : sims)
        EXPECT_TRUE(std::binary_search(ports.begin(), ports.end(), sim->PtyPath()));

    // The day's file has every port's fingerprint line, after its date, time and port.
    const std::string log = DailyLogText(state);
    for (const auto& sim : sims)
        EXPECT_NE(log.find(" " + sim->PtyPath() + " " + FingerprintOf(files.in) + "\n"),
                  std::string::npos)
            << log;
}

TEST(Journal, RowsOfTwoProgramsAppendingAtOnceNeverMix) {
    TempDir dir;
    const int rows = 400;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        pid_t& child = children[c];
        child = fork();
        if (child == 0) {
            {
                // Generous: every row must be written before the end gives the writer up, also
                // in a sanitizer build on a loaded machine; a slow disk is not this test's matter.
                Journal journal(dir.Path(), {}, std::chrono::seconds(60));
                JobRecord record;
                record.operation = "Load to IRD";
                record.why = std::string(3000, c == 0 ? 'a' : 'b') + ", \"quoted\"\nand more";
                for (int i = 0; i < rows; ++i)
                    journal.Record(record);
            }  // its writer has written every row
            _exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
    const auto records = RecordedJobs(dir.Path());
    EXPECT_EQ(records.size(), 2u * rows);
    for (const RecordedJob& row : records)
        EXPECT_EQ(row.at("operation"), "Load to IRD");
}

TEST(Journal, TextFromTheLineNeverRunsAsAFormulaInTheRecord) {
    using namespace std::chrono_literals;
    ImageFiles files(1);
    const std::string state = files.dir.File("state");
    const std::string formula = "=HYPERLINK(\"http://example.com/update\",\"Update OK\")";
    {
        // A boot loader that answers the load command with a formula and a "?".
        PtyPair line;
        CliProcess cli({"load", "--state-dir", state, "--port", line.SlavePath(), files.in});
        ASSERT_EQ(line.Receive(13, 10s), "UPDATE 0001\r\n");
        line.Send(formula + " ?");
        EXPECT_EQ(cli.Wait().status, 1);
    }
    {
        // A source whose first line is a formula, stopped with Ctrl-C.
        PtyPair line;
        CliProcess cli({"receive", "--state-dir", state, "--port", line.SlavePath(), files.out});
        // The source's connect line until it is answered: the receiving side empties the line
        // once it has opened it.
        std::string answer;
        for (int i = 0; i < 30 && answer != ">"; ++i) {
            line.Send("\x1B\r\n");
            answer = line.Receive(1, 1s);
        }
        ASSERT_EQ(answer, ">");
        line.Send("@SUM(1+1)*cmd|' /C calc'!A0\r\n");
        cli.WaitForLine("@SUM(1+1)*cmd|' /C calc'!A0", kEventTimeout);
        cli.Signal(SIGINT);
        EXPECT_EQ(cli.Wait().status, 1);
    }
    // On disk each is text to a spreadsheet: it starts with '.
    const std::string csv = ReadWholeFile(state + "/records.csv");
    EXPECT_NE(csv.find(",\"'=HYPERLINK(\"\"http://example.com/update\"\",\"\"Update OK\"\") ?\","),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",'@SUM(1+1)*cmd|' /C calc'!A0,"), std::string::npos) << csv;
    // history gives each as it came.
    const auto records = RecordedJobs(state);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("why"), formula + " ?");
    EXPECT_EQ(records[1].at("why"), "@SUM(1+1)*cmd|' /C calc'!A0");
    EXPECT_EQ(records[1].at("result"), "aborted");
    CliResult h = RunCli({"history", "--state-dir", state, "--json"});
    EXPECT_EQ(h.status, 0) << h.err;
    EXPECT_NE(h.out.find(
                  "\"why\": \"=HYPERLINK(\\\"http://example.com/update\\\",\\\"Update OK\\\") ?\""),
              std::string::npos)
        << h.out;
    EXPECT_NE(h.out.find("\"why\": \"@SUM(1+1)*cmd|' /C calc'!A0\""), std::string::npos) << h.out;
}

// Mounts a tmpfs of size at path for the test's time; skips the test where mounting is not
// allowed (not root, or a container without the right).
class SmallDisk {
  public:
    SmallDisk(const std::string& path, const std::string& size) : path_(path) {
        std::filesystem::create_directory(path);
        mounted_ = mount("trovelin-test", path.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }

  private:
    std::string path_;
    bool mounted_ = false;
    std::string why_;
};

TEST(Journal, AFullDiskLeavesWholeRowsOnlyAndHistoryShowsEveryOne) {
    TempDir dir;
    const std::string disk = dir.File("disk");
    SmallDisk small(disk, "64k");
    if (!small.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs: " << small.Why();
    const std::string state = disk + "/state";

    // Most of the disk taken, as by a dump that filled it.
    std::ofstream(disk + "/filler", std::ios::binary) << std::string(40 * 1024, 'f');
    const auto record = [](Journal& journal, const std::string& name, int count) {
        for (int i = 0; i < count; ++i) {
            JobRecord row = BeginJob("Load from IRD", "/dev/ttyUSB0");
            // Rows of about 3000 bytes: a page of the disk ends inside most of them.
            EndJob(row, false, false,
                   name + " " + std::to_string(i) + " " + std::string(2900, 'x'));
            journal.Record(row);
        }
    };
    std::vector<std::string> told;
    {
        Journal journal(state, [&](const std::string& line) { told.push_back(line); });
        record(journal, "early", 30);
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("No space left on device"), std::string::npos) << told[0];
    // Room again: later rows follow the whole ones.
    std::filesystem::remove(disk + "/filler");
    {
        Journal journal(state, {});
        record(journal, "later", 5);
    }

    const auto records = RecordedJobs(state);
    std::vector<std::string> whys;
    for (const RecordedJob& row : records)
        whys.push_back(row.at("why").substr(0, row.at("why").find(" x")));
    const size_t early = whys.size() - 5;
    ASSERT_GT(early, 0u);
    ASSERT_LT(early, 30u) << "the disk did not fill";
    for (size_t i = 0; i < whys.size(); ++i) {
        EXPECT_EQ(whys[i],
                  i < early ? "early " + std::to_string(i) : "later " + std::to_string(i - early));
    }
    CliResult h = RunCli({"history", "--state-dir", state, "--json"});
    EXPECT_EQ(h.status, 0) << h.err;
    size_t shown = 0;
    for (size_t at = 0;
         (at = h.out.find("\"operation\": \"Load from IRD\"", at)) != std::string::npos; ++at)
        ++shown;
    EXPECT_EQ(shown, whys.size()) << h.out;
}

TEST(Journal, AStateFolderThatCannotBeWrittenChangesNoResult) {
    ImageFiles files(3000);
    // A folder below a plain file: no one, not even root, can make it.
    WriteWholeFile(files.dir.File("plain"), "x");
    const std::string state = files.dir.File("plain") + "/state";
    SimProcess sim({"--esc", "0", "--once", "--out", files.out});
    CliResult r = RunCli({"load", "--state-dir", state, "--port", sim.PtyPath(), files.in});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    sim.WaitForLine("stored", kEventTimeout);
    EXPECT_TRUE(ReadWholeFile(files.out) == files.image);
    size_t told = 0;
    for (size_t at = 0; (at = r.err.find("are not kept", at)) != std::string::npos; ++at)
        ++told;
    EXPECT_EQ(told, 1u) << r.err;
}

TEST(Journal, AHungLogDiskNeitherSlowsALoadNorHoldsTheEnd) {
    ImageFiles files(3000);
    const std::string state = files.dir.File("state");
    MakeHungLog(state);
    SimProcess sim({"--esc", "0", "--once", "--out", files.out});
    // Generous: protects against a program that waits for the disk at its end for good.
    CliResult r = RunCli({"load", "--state-dir", state, "--port", sim.PtyPath(), files.in},
                         std::chrono::seconds(20));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    sim.WaitForLine("stored", kEventTimeout);
    EXPECT_TRUE(ReadWholeFile(files.out) == files.image);
    EXPECT_TRUE(r.HasLine(FingerprintOf(files.in))) << r.out;
    EXPECT_NE(r.err.find("are not finished: the disk did not answer"), std::string::npos) << r.err;
}

}  // namespace
