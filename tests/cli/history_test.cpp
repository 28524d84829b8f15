// trovelin-cli history on what a technician's records.csv really holds: a file that a
// spreadsheet saved back (a byte order mark), hand edits, rows in the order their jobs ended, a
// port typed as a relative path; and dates and folders that it must refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "cli_helpers.h"
#include "cli_process.h"
#include "journal/csv.h"
#include "journal/records.h"
#include "support/sim_process.h"

namespace {

// A row of records.csv from the fields named; the others empty.
std::string RowOf(const std::map<std::string, std::string>& fields) {
    CsvRowFields row;
    for (const std::string& name : RecordFields())
        row.push_back(fields.count(name) ? fields.at(name) : "");
    return CsvRow(row);
}

// The table's rows after its header: the first column (the start) of each.
std::vector<std::string> Starts(const CliResult& r) {
    std::vector<std::string> starts;
    const auto lines = r.Lines();
    for (size_t i = 1; i < lines.size(); ++i)
        starts.push_back(lines[i].substr(0, lines[i].find(' ')));
    return starts;
}

}  // namespace

TEST(History, ReadsAFileThatASpreadsheetSavedAndHandEditsOldestFirst) {
    TempDir dir;
    // Saved as "CSV UTF-8"; edited by hand; the rows in the order their jobs ended. Across the
    // end of summer time the text of a start sorts otherwise than its instant.
    const std::string later = "2026-10-25T02:10:00+01:00", earlier = "2026-10-25T02:30:00+02:00";
    const std::string dayBefore = "2026-10-24T09:00:00+02:00";
    WriteWholeFile(dir.File("records.csv"),
                   "\xEF\xBB\xBF" + CsvRow(RecordFields()) +
                       RowOf({{"start", later},
                              {"operation", "ERASE"},
                              {"port", "/dev/ttyUSB0"},
                              {"port_path", "/dev/ttyUSB0"},
                              {"bytes", "0"},
                              {"result", "failed"},
                              {"why", "=1+1"},
                              {"seconds", "3.0"},
                              {"rate", "0"},
                              {"retries", "0"}}) +
                       RowOf({{"start", earlier},
                              {"operation", "Load to IRD"},
                              {"port", "ird"},
                              {"port_path", "/bench/ird"},
                              {"adapter_maker", "FTDI"},
                              {"bytes", "65,536"},
                              {"result", "ok"},
                              {"seconds", "1.5"},
                              {"retries", "ok"}}) +
                       RowOf({{"start", dayBefore}, {"operation", "Restart"}, {"bytes", "-"}}));

    CliResult all = RunCli({"history", "--state-dir", dir.Path()});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(Starts(all), (std::vector<std::string>{dayBefore, earlier, later})) << all.out;
    CliResult since = RunCli({"history", "--state-dir", dir.Path(), "--since", "2026-10-25"});
    EXPECT_EQ(Starts(since), (std::vector<std::string>{earlier, later})) << since.out;

    // Whatever a number's column holds, the JSON stays JSON: a string, or null when empty; an
    // adapter field that is not known is null, as in "ports --json".
    CliResult json =
        RunCli({"history", "--state-dir", dir.Path(), "--json", "--port", "/bench/ird"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out,
              "[\n {\"start\": \"" + earlier +
                  "\", \"end\": \"\", \"operation\": \"Load to IRD\", "
                  "\"mode\": \"\", \"port\": \"ird\", \"port_path\": \"/bench/ird\", "
                  "\"adapter_maker\": \"FTDI\", \"adapter_model\": null, \"adapter_serial\": null, "
                  "\"file\": \"\", \"bytes\": \"65,536\", \"sha256\": \"\", \"result\": \"ok\", "
                  "\"why\": \"\", \"seconds\": 1.5, \"rate\": null, \"retries\": \"ok\"}\n]\n");
    CliResult erase = RunCli({"history", "--state-dir", dir.Path(), "--json", "--since",
                              "2026-10-25", "--port", "/dev/ttyUSB0"});
    EXPECT_NE(erase.out.find("\"bytes\": 0, \"sha256\": \"\", \"result\": \"failed\", \"why\": "
                             "\"=1+1\", \"seconds\": 3.0, \"rate\": 0, \"retries\": 0}"),
              std::string::npos)
        << erase.out;
}

TEST(History, FindsAPortTypedAsARelativePathByEitherName) {
    TempDir dir;
    const std::string state = dir.File("state");
    const std::string link = dir.File("ird");
    SimProcess sim({"--esc", "0", "--once", "--link", link});
    const std::string typed =
        std::filesystem::path(link).lexically_relative(std::filesystem::current_path()).string();
    ASSERT_NE(typed[0], '/');
    CliResult r = RunCli({"restart", "--state-dir", state, "--port", typed});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& port : {typed, link}) {
        CliResult h = RunCli({"history", "--state-dir", state, "--json", "--port", port});
        EXPECT_NE(h.out.find("\"port\": \"" + typed + "\", \"port_path\": \"" + link + "\""),
                  std::string::npos)
            << port << ": " << h.out;
    }
    CliResult other = RunCli({"history", "--state-dir", state, "--json", "--port", "/dev/ttyUSB9"});
    EXPECT_EQ(other.out, "[]\n");
}

TEST(History, RefusesADateThatIsNoRealDayNamingIt) {
    for (const std::string date : {"2026-13-45", "2026--1-01", "----------", "2026-02-29",
                                   "2026-04-31", "2026-00-10", "2026-1-1", "yesterday"}) {
        CliResult r = RunCli({"history", "--since", date});
        EXPECT_EQ(r.status, 2) << date;
        EXPECT_TRUE(r.err.starts_with("trovelin-cli history: --since: ")) << r.err;
        EXPECT_NE(r.err.find("\"" + date + "\""), std::string::npos) << r.err;
    }
    TempDir dir;
    EXPECT_EQ(RunCli({"history", "--state-dir", dir.Path(), "--since", "2028-02-29"}).status, 0);
}

TEST(History, SaysWhyTheRecordCannotBeReadInsteadOfNoJobYet) {
    TempDir dir;
    WriteWholeFile(dir.File("plain"), "x");
    std::filesystem::create_directories(dir.File("folder/records.csv"));
    const std::string cannot = "trovelin-cli: the record of jobs cannot be read: ";
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    for (const Case& c : {
             // No HOME, no TROVELIN_STATE_DIR, no XDG_STATE_HOME: no folder at all.
             Case{{"-u", "HOME", "-u", "TROVELIN_STATE_DIR", "-u", "XDG_STATE_HOME",
                   TROVELIN_CLI_PATH, "history"},
                  cannot + "no folder for it (neither HOME nor TROVELIN_STATE_DIR is set)"},
             Case{
                 {TROVELIN_CLI_PATH, "history", "--state-dir", dir.File("plain")},
                 cannot + "cannot read \"" + dir.File("plain") + "/records.csv\": Not a directory"},
             Case{
                 {TROVELIN_CLI_PATH, "history", "--json", "--state-dir", dir.File("folder")},
                 cannot + "cannot read \"" + dir.File("folder") + "/records.csv\": it is a folder"},
         }) {
        CliResult r = CliProcess(c.args, "/usr/bin/env").Wait();
        EXPECT_EQ(r.status, 1) << c.said;
        EXPECT_EQ(r.err, c.said + "\n");
        EXPECT_EQ(r.out, "");
    }
    // A folder with no record yet is no error.
    CliResult none = RunCli({"history", "--state-dir", dir.File("new")});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.err,
              "trovelin-cli: no job recorded yet in \"" + dir.File("new/records.csv") + "\"\n");
}
