// "load" into several receivers at once: every port gets the image byte for byte unless its own
// receiver fails, a failing or vanishing receiver disturbs no other, each log line names its
// port, and the closing table and the exit status give each port's outcome.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <regex>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/fingerprint.h"
#include "support/sim_process.h"

namespace {

using Lines = std::vector<std::string>;

// Receivers on their own pseudo-terminals, each storing what it is loaded with.
struct Bench {
    explicit Bench(const std::vector<std::vector<std::string>>& faults, size_t size = 8000)
        : files(size) {
        for (size_t i = 0; i < faults.size(); ++i) {
            stored.push_back(files.dir.File("stored" + std::to_string(i)));
            std::vector<std::string> args = {"--out", stored.back()};
            args.insert(args.end(), faults[i].begin(), faults[i].end());
            sims.push_back(std::make_unique<SimProcess>(args));
        }
    }
    const std::string& Port(size_t i) const { return sims[i]->PtyPath(); }
    // The arguments of a load into every receiver.
    std::vector<std::string> Load(std::vector<std::string> options = {}) const {
        std::vector<std::string> args = {"load"};
        for (const auto& sim : sims)
            args.insert(args.end(), {"--port", sim->PtyPath()});
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(files.in);
        return args;
    }
    void ExpectStored(size_t i) {
        sims[i]->WaitForLine("stored", kEventTimeout);
        EXPECT_TRUE(ReadWholeFile(stored[i]) == files.image) << "receiver " << i << " differs";
    }

    ImageFiles files;
    std::vector<std::string> stored;
    std::vector<std::unique_ptr<SimProcess>> sims;
};

// The lines that carry the port's prefix ("PORT: text", or "PORT:" for an empty line),
// without it.
Lines LinesOf(const CliResult& r, const std::string& port) {
    Lines lines;
    for (const auto& line : r.Lines()) {
        if (line == port + ":") lines.push_back("");
        if (line.starts_with(port + ": ")) lines.push_back(line.substr(port.size() + 2));
    }
    return lines;
}

// The row of the closing table for port: its result, bytes, retries and why (its time and rate
// vary from run to run; they only have to be there).
Lines RowOf(const CliResult& r, const std::string& port) {
    for (const auto& line : r.Lines()) {
        if (!line.starts_with(port + " ")) continue;
        static const std::regex row(
            R"((\S+) +(ok|FAILED) +(\d+) +([\d.]+ s) +(\d+ B/s) +(\d+)(?:  (.*))?)");
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            ADD_FAILURE() << "not a table row: " << line;
            return {};
        }
        return {m[2], m[3], m[6], m[7]};
    }
    ADD_FAILURE() << "no row for " << port << " in:\n" << r.out;
    return {};
}

TEST(ParallelLoad, OneReceiverThatRefusesEveryBlockLeavesTheOthersWhole) {
    // Each boot loader needs "init" first: each port runs its own.
    Bench bench(
        {{"--esc", "3"}, {"--esc", "3", "--nak-forever"}, {"--esc", "3", "--nak-block", "2"}});
    CliResult r = RunCli(bench.Load({"--init"}));
    EXPECT_EQ(r.status, 1) << r.out << r.err;

    bench.ExpectStored(0);
    bench.ExpectStored(2);
    const Lines opening = {"PowerOn IRD", "Waiting 10sec to connect", "Connect OK :)",
                           FingerprintOf(bench.files.in), "UPDATE 1F40", "", "START"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Lines lines = LinesOf(r, bench.Port(i));
        ASSERT_GE(lines.size(), opening.size()) << r.out;
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + opening.size()), opening);
    }
    EXPECT_EQ(LinesOf(r, bench.Port(0)).back(), ">");
    EXPECT_EQ(LinesOf(r, bench.Port(1)).back(),
              "Block 1 refused 10 times in a row (NAK); transfer stopped");
    const Lines third = LinesOf(r, bench.Port(2));
    EXPECT_EQ(std::count(third.begin(), third.end(), "ERROR in CRC.. Retrie"), 1);

    // The table: a header, then one row a port in the order given.
    const Lines all = r.Lines();
    const auto header =
        std::find_if(all.begin(), all.end(), [](const auto& l) { return l.starts_with("port "); });
    ASSERT_NE(header, all.end()) << r.out;
    EXPECT_TRUE(
        std::regex_match(*header, std::regex("port +result +bytes +time +rate +retries +why")))
        << *header;
    ASSERT_EQ(all.end() - header, 4) << r.out;
    EXPECT_TRUE(header[1].starts_with(bench.Port(0) + " "));
    EXPECT_TRUE(header[3].starts_with(bench.Port(2) + " "));

    EXPECT_EQ(RowOf(r, bench.Port(0)), (Lines{"ok", "8000", "0", ""}));
    EXPECT_EQ(
        RowOf(r, bench.Port(1)),
        (Lines{"FAILED", "0", "9", "Block 1 refused 10 times in a row (NAK); transfer stopped"}));
    EXPECT_EQ(RowOf(r, bench.Port(2)), (Lines{"ok", "8000", "1", ""}));
    // The table is the summary; standard error stays quiet when all ports opened.
    EXPECT_EQ(r.err, "");
}

// An adapter pulled out in the middle of a load: that port ends with a line that says so, the
// others go on to the end.
TEST(ParallelLoad, AReceiverThatGoesAwayLeavesTheOthersWhole) {
    const std::vector<std::string> paced = {"--esc", "0", "--pace", "115200"};
    Bench bench({paced, paced, paced}, 32 * 1024);
    const std::string pulled = bench.Port(1);
    CliProcess cli(bench.Load());
    bench.sims[1]->WaitForLine("block 3 ack", kEventTimeout);
    bench.sims[1].reset();  // the sim ends: its terminal hangs up
    CliResult r = cli.Wait();
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    bench.ExpectStored(0);
    bench.ExpectStored(2);
    const std::string gone = "The serial port went away (adapter unplugged?); transfer stopped";
    EXPECT_EQ(LinesOf(r, pulled).back(), gone) << r.out;
    const Lines row = RowOf(r, pulled);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], "FAILED");
    EXPECT_EQ(row[3], gone);
    EXPECT_EQ(RowOf(r, bench.Port(0)).at(0), "ok");
    EXPECT_EQ(RowOf(r, bench.Port(2)).at(0), "ok");
}

// The ports of a file, one a line: a port that cannot be opened is named on standard error and
// in the table, the others are loaded, and the exit status says a port could not be opened.
TEST(ParallelLoad, PortsFromAFileWithOneThatCannotBeOpened) {
    Bench bench({{"--esc", "0"}, {"--esc", "0"}});
    const std::string missing = bench.files.dir.File("ttyUSB9");
    const std::string list = bench.files.dir.File("bench.ports");
    WriteWholeFile(list, "# left to right\n" + bench.Port(0) + "\n\n" + missing + "\n");
    CliResult r = RunCli({"load", "--ports-from", list, "--port", bench.Port(1), bench.files.in});
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    bench.ExpectStored(0);
    bench.ExpectStored(1);
    const std::string why = "Cannot open port \"" + missing + "\": " + std::strerror(ENOENT);
    // Then why, as far as the doctor knows.
    EXPECT_EQ(r.err, "trovelin-cli: " + why + "\ntrovelin-cli: There is no " + missing +
                         ". Mend: Plug the adapter in, or choose a port that exists (trovelin-cli "
                         "ports lists them).\n");
    EXPECT_EQ(RowOf(r, missing), (Lines{"FAILED", "0", "0", why}));
    // --port first, then the file's ports.
    const Lines all = r.Lines();
    EXPECT_TRUE(all.end()[-3].starts_with(bench.Port(1) + " ")) << r.out;
    EXPECT_TRUE(all.end()[-2].starts_with(bench.Port(0) + " ")) << r.out;
}

// Ctrl-C and SIGTERM stop every port's load.
class ParallelAbort : public testing::TestWithParam<int> {};

TEST_P(ParallelAbort, StopsEveryPort) {
    const std::vector<std::string> paced = {"--esc", "0", "--pace", "115200"};
    Bench bench({paced, paced}, 300 * 1024);
    CliProcess cli(bench.Load());
    bench.sims[0]->WaitForLine("block 3 ack", kEventTimeout);
    bench.sims[1]->WaitForLine("block 3 ack", kEventTimeout);
    cli.Signal(GetParam());
    CliResult r = cli.Wait();
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LinesOf(r, bench.Port(i)).back(), "Downloading Aborted") << r.out;
        const Lines row = RowOf(r, bench.Port(i));
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[0], "FAILED");
        EXPECT_EQ(row[3], "stopped (Ctrl-C)");
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, ParallelAbort, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
