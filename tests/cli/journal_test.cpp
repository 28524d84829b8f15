// What trovelin-cli keeps on disk: a row in records.csv for each job (each port of a parallel
// load its own), with the SHA-256 that sha256sum gives; rows of two programs never mix; and a
// state folder that cannot be written, or a disk that hangs, changes no operation's result.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "cli_helpers.h"
#include "cli_process.h"
#include "journal/journal.h"
#include "journal/records.h"
#include "support/fingerprint.h"
#include "support/hung_log.h"
#include "support/journal_files.h"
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
                Journal journal(dir.Path(), {});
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
