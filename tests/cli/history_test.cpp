// trovelin-cli history on what a technician's records.csv really holds: a file that a
// spreadsheet saved back (a byte order mark), hand edits, rows in the order their jobs ended, a
// port typed as a relative path; and dates and folders that it must refuse. And what a load and
// a receive tell from the record of the image they carry, and the jobs of one image.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "cli_helpers.h"
#include "cli_process.h"
#include "journal/csv.h"
#include "journal/records.h"
#include "support/fingerprint.h"
#include "support/sim_process.h"

namespace {

// A row of records.csv from the fields named; the others empty.
std::string RowOf(const std::map<std::string, std::string>& fields) {
    CsvRowFields row;
    // Walking RecordFields rather than the map keeps every row in the header's column order with
    // the header's count of columns, and drops any name the record does not have: {{"start", x}}
    // gives x followed by empty fields.
    for (const std::string& name : RecordFields())
        row.push_back(fields.count(name) ? fields.at(name) : "");
    return CsvRow(row);
}

// The table's rows after its header: the first column (the start) of each.
std::vector<std::string> Starts(const CliResult& r) {
    // Index 0 is the table's header, so the rows start at 1. A row with no space yields the whole
    // line, since find gives npos and substr then takes all of it. An empty output yields no
    // starts.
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
    // Offsets decide the order: later is 01:10 UTC and earlier is 00:30 UTC, though "02:10" sorts
    // before "02:30" as text. The rows are written newest first, so only a sort by instant gives
    // dayBefore, earlier, later.
    const std::string dayBefore = "2026-10-24T09:00:00+02:00";
    // The three bytes before the header are the mark a spreadsheet writes; the header must still
    // be recognised with them in front.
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
    // --since keeps both starts dated 2026-10-25 and drops dayBefore, which is on the 24th.
    CliResult since = RunCli({"history", "--state-dir", dir.Path(), "--since", "2026-10-25"});
    EXPECT_EQ(Starts(since), (std::vector<std::string>{earlier, later})) << since.out;

    // Whatever a number's column holds, the JSON stays JSON: a string, or null when empty; an
    // adapter field that is not known is null, as in "ports --json".
    CliResult json =
        RunCli({"history", "--state-dir", dir.Path(), "--json", "--port", "/bench/ird"});
    EXPECT_EQ(json.status, 0) << json.err;
    // The numeric columns are checked value by value. "65,536" and "ok" are not numbers, so they
    // stay strings. seconds "1.5" becomes the number 1.5. The empty rate becomes null, and so does
    // the empty adapter_model. Text columns such as end and file stay "" when empty.
    EXPECT_EQ(json.out,
              "[\n {\"start\": \"" + earlier +
                  "\", \"end\": \"\", \"operation\": \"Load to IRD\", "
                  "\"mode\": \"\", \"port\": \"ird\", \"port_path\": \"/bench/ird\", "
                  "\"adapter_maker\": \"FTDI\", \"adapter_model\": null, \"adapter_serial\": null, "
                  "\"file\": \"\", \"bytes\": \"65,536\", \"sha256\": \"\", \"result\": \"ok\", "
                  "\"why\": \"\", \"seconds\": 1.5, \"rate\": null, \"retries\": \"ok\"}\n]\n");
    // Only the ERASE row is on /dev/ttyUSB0 and dated the 25th. Its "0" and "3.0" come out as bare
    // numbers, and "=1+1" is kept as written.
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
    // The sim offers its line at link, which the program is then given under a relative name.
    SimProcess sim({"--esc", "0", "--once", "--link", link});
    // typed is link as seen from the test's working directory, and may contain "..". The assertion
    // makes sure the case really uses a relative path.
    const std::string typed =
        std::filesystem::path(link).lexically_relative(std::filesystem::current_path()).string();
    ASSERT_NE(typed[0], '/');
    CliResult r = RunCli({"restart", "--state-dir", state, "--port", typed});
    ASSERT_EQ(r.status, 0) << r.err;
    // The record keeps the name as typed in port and the full path in port_path. --port must find
    // the job by either one, and the row must show both.
    for (const std::string& port : {typed, link}) {
        CliResult h = RunCli({"history", "--state-dir", state, "--json", "--port", port});
        EXPECT_NE(h.out.find("\"port\": \"" + typed + "\", \"port_path\": \"" + link + "\""),
                  std::string::npos)
            << port << ": " << h.out;
    }
    // A port with no job gives an empty JSON array, not an error and not a message in place of
    // JSON.
    CliResult other = RunCli({"history", "--state-dir", state, "--json", "--port", "/dev/ttyUSB9"});
    EXPECT_EQ(other.out, "[]\n");
}

TEST(History, RefusesADateThatIsNoRealDayNamingIt) {
    // Among these dates, 2026 is no leap year, April has 30 days, and "2026-1-1" lacks its zero
    // padding. Each must be refused with status 2, and the message must quote the text as given.
    for (const std::string date : {"2026-13-45", "2026--1-01", "----------", "2026-02-29",
                                   "2026-04-31", "2026-00-10", "2026-1-1", "yesterday"}) {
        CliResult r = RunCli({"history", "--since", date});
        EXPECT_EQ(r.status, 2) << date;
        EXPECT_TRUE(r.err.starts_with("trovelin-cli history: --since: ")) << r.err;
        EXPECT_NE(r.err.find("\"" + date + "\""), std::string::npos) << r.err;
    }
    TempDir dir;
    // 2028 is a leap year, so its 29 February is accepted. The empty folder then has no record,
    // which is still status 0.
    EXPECT_EQ(RunCli({"history", "--state-dir", dir.Path(), "--since", "2028-02-29"}).status, 0);
}

TEST(History, SaysWhyTheRecordCannotBeReadInsteadOfNoJobYet) {
    TempDir dir;
    // "plain" is a file, so records.csv under it fails with ENOTDIR. "folder/records.csv" is made
    // as a directory to give the other failure.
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
        // /usr/bin/env runs the program so that the first case can remove variables with -u. Each
        // case must exit with 1, write only the message to standard error, and write nothing to
        // standard output.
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

namespace {

using Lines = std::vector<std::string>;

// A well-formed digest of 64 hexadecimal digits that the test's images do not have.
const std::string kOther(64, 'a');  // an image that is not the one under test

std::string Upper(std::string text) {
    // The cast to unsigned char keeps bytes above 0x7F from reaching toupper as negative values.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void WriteRecord(const std::string& folder, const std::vector<std::map<std::string, std::string>>& rows) {
    std::filesystem::create_directories(folder);
    std::string text = CsvRow(RecordFields());
    for (const auto& row : rows)
        text += RowOf(row);
    WriteWholeFile(folder + "/records.csv", text);
}

// The record in the folder: none at all, or rows of which "%s" in a sha256 field is the image
// ("%S" the same in capitals).
struct RecordCase {
    const char* name;
    bool record;
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;  // what the load or receive tells of it; empty: nothing
};

// GoogleTest calls this to print a parameter, so failures show the case's name rather than its
// bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

// Replaces what the folder held.
void WriteCase(const RecordCase& c, const std::string& folder, const std::string& sha256) {
    // The folder is emptied first, so a case without a record leaves no folder at all. It also
    // undoes what an earlier run in the same folder added.
    std::filesystem::remove_all(folder);
    if (!c.record) return;
    auto rows = c.rows;
    for (auto& row : rows) {
        // operator[] adds an empty sha256 to a row that has none. That is harmless, since RowOf
        // writes an empty field for it anyway.
        if (row["sha256"] == "%s") row["sha256"] = sha256;
        if (row["sha256"] == "%S") row["sha256"] = Upper(sha256);
    }
    WriteRecord(folder, rows);
}

// One successful load of the image. Cases derive their rows from it through With, changing only
// the fields that matter.
const std::map<std::string, std::string> kLoadOk = {{"start", "2026-05-01T14:03:07+02:00"},
                                                     {"operation", "Load to IRD"},
                                                     {"port", "/dev/ttyUSB0"},
                                                     {"adapter_maker", "FTDI"},
                                                     {"adapter_model", "FT232R USB UART"},
                                                     {"file", "/bench/fw_2024.bin"},
                                                     {"sha256", "%s"},
                                                     {"result", "ok"}};

// row is taken by value, so kLoadOk is never changed. A name in changes that the row lacks is
// added.
std::map<std::string, std::string> With(std::map<std::string, std::string> row,
                                        const std::map<std::string, std::string>& changes) {
    for (const auto& [name, value] : changes)
        row[name] = value;
    return row;
}

class LoadRecordLine : public testing::TestWithParam<RecordCase> {};

// One port and each of several: the line comes right after the fingerprint.
TEST_P(LoadRecordLine, FollowsTheFingerprintOnEveryPort) {
    const RecordCase& c = GetParam();
    // 3000 bytes is 0x0BB8, the size the program's "UPDATE 0BB8" line gives.
    ImageFiles files(3000);
    const std::string state = files.dir.File("state");
    WriteCase(c, state, Sha256Sum(files.in));
    SimProcess one({"--esc", "0"}), two({"--esc", "0"});
    Lines expected = {FingerprintOf(files.in), "UPDATE 0BB8"};
    // The record's line, when there is one, goes between the fingerprint and the UPDATE line.
    if (!c.line.empty()) expected.insert(expected.begin() + 1, c.line);

    CliResult single = RunCli({"load", "--state-dir", state, "--port", one.PtyPath(), files.in});
    EXPECT_EQ(single.status, 0) << single.out << single.err;
    const Lines lines = single.Lines();
    // Only the first lines are compared. The min keeps the range inside a shorter output, and the
    // size mismatch then fails the comparison.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + std::min(lines.size(), expected.size())), expected);

    // Each port's lines after its own port's name; the record as it was before the load above.
    WriteCase(c, state, Sha256Sum(files.in));
    // The record is rewritten first because the single load above may have added its own row. Left
    // in place, that row would change the line this run expects.
    CliResult both = RunCli(
        {"load", "--state-dir", state, "--port", one.PtyPath(), "--port", two.PtyPath(), files.in});
    EXPECT_EQ(both.status, 0) << both.out << both.err;
    for (const std::string& port : {one.PtyPath(), two.PtyPath()}) {
        Lines own;
        for (const std::string& line : both.Lines()) {
            // With two ports, each line carries its port's name and ": " in front. Stripping those
            // lets each port's lines be compared with the single-port expectation.
            if (line.starts_with(port + ": ")) own.push_back(line.substr(port.size() + 2));
        }
        EXPECT_EQ(Lines(own.begin(), own.begin() + std::min(own.size(), expected.size())), expected)
            << port;
    }
}

// In LoadedBefore, the capital-letter digest counts as the same image and the "Load from IRD" row
// does not count as a load into the receiver. That leaves 2 loads, the last on 05-01. In
// LastLoadFailed, the newer failed row is reported over the older ok row. The last argument names
// each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cli, LoadRecordLine,
    testing::Values(
        RecordCase{"NoRecord", false, {}, ""},
        RecordCase{"OtherImagesOnly", true, {With(kLoadOk, {{"sha256", kOther}})}, "not loaded before"},
        // The digest in capitals, as a hand edit may leave it, is the same image.
        RecordCase{"LoadedBefore",
                   true,
                   {With(kLoadOk, {{"start", "2026-04-30T09:00:00+02:00"}, {"sha256", "%S"}}),
                    With(kLoadOk, {{"operation", "Load from IRD"}}), kLoadOk},
                   "loaded 2 times before, last on 2026-05-01 14:03 into FTDI FT232R USB UART: ok"},
        RecordCase{"LastLoadFailed",
                   true,
                   {kLoadOk, With(kLoadOk, {{"start", "2026-05-02T08:15:00+02:00"},
                                            {"result", "failed"},
                                            {"why", "No answer to block 2 for 10 s; transfer stopped"}})},
                   "a load of this image failed on 2026-05-02 08:15: No answer to block 2 for 10 "
                   "s; transfer stopped"}),
    [](const auto& info) { return std::string(info.param.name); });

class ReceiveRecordLine : public testing::TestWithParam<RecordCase> {};

TEST_P(ReceiveRecordLine, FollowsTheStoredImagesFingerprint) {
    const RecordCase& c = GetParam();
    ImageFiles files(3000);
    const std::string state = files.dir.File("state");
    WriteCase(c, state, Sha256Sum(files.in));
    // The sim acts as the source and sends files.in once. files.out is what the program stores, so
    // its digest is the one written in the record.
    SimProcess sim({"--role", "source", "--once", "--in", files.in});
    CliResult r = RunCli({"receive", "--state-dir", state, "--port", sim.PtyPath(), files.out});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    Lines expected = {"Done", FingerprintOf(files.out)};
    if (!c.line.empty()) expected.push_back(c.line);
    const Lines lines = r.Lines();
    ASSERT_GE(lines.size(), expected.size()) << r.out;
    // The receive prints more lines before "Done"; only the tail is fixed: Done, the fingerprint,
    // then the record's line if any.
    EXPECT_EQ(Lines(lines.end() - expected.size(), lines.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ReceiveRecordLine,
    testing::Values(
        RecordCase{"NoRecord", false, {}, ""},
        RecordCase{"Unknown", true, {With(kLoadOk, {{"sha256", kOther}})},
                   "an image the record of jobs does not know: no load or receive of it is recorded"},
        RecordCase{"Loaded", true, {kLoadOk, With(kLoadOk, {{"result", "failed"}, {"file", "/bench/old.bin"},
                                                            {"start", "2026-06-01T10:00:00+02:00"}})},
                   "the same image as fw_2024.bin, loaded on 2026-05-01 14:03"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Given as the digest in either case or as a file, which is hashed; with the other filters.
TEST(History, ListsTheJobsOfOneImage) {
    TempDir dir;
    const std::string image = dir.File("fw_2024.bin");
    WriteWholeFile(image, PatternBytes(2000));
    const std::string sha256 = Sha256Sum(image);
    // Three jobs: the image at 05-01, another image at 05-02, and the image with its digest in
    // capitals at 05-03 on /dev/ttyUSB1.
    WriteRecord(dir.Path(), {With(kLoadOk, {{"sha256", sha256}}),
                             With(kLoadOk, {{"start", "2026-05-02T10:00:00+02:00"}, {"sha256", kOther}}),
                             With(kLoadOk, {{"start", "2026-05-03T10:00:00+02:00"},
                                            {"operation", "Load from IRD"},
                                            {"port", "/dev/ttyUSB1"},
                                            {"sha256", Upper(sha256)}})});
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> starts;
    };
    for (const Case& c : {
             // Given in either case, or as a path that is hashed, --sha256 matches both rows of
             // the image. It narrows further with --port and --since; nothing starts on or after
             // 05-04, so that case finds no rows.
             Case{{"--sha256", Upper(sha256)}, {"2026-05-01T14:03:07+02:00", "2026-05-03T10:00:00+02:00"}},
             Case{{"--sha256", image}, {"2026-05-01T14:03:07+02:00", "2026-05-03T10:00:00+02:00"}},
             Case{{"--sha256", kOther}, {"2026-05-02T10:00:00+02:00"}},
             Case{{"--sha256", image, "--port", "/dev/ttyUSB1"}, {"2026-05-03T10:00:00+02:00"}},
             Case{{"--sha256", image, "--since", "2026-05-04"}, {}},
         }) {
        std::vector<std::string> args = {"history", "--state-dir", dir.Path()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // Every case gives its image as its second option, so options[1] says which filter failed.
        EXPECT_EQ(Starts(r), c.starts) << c.options[1] << "\n" << r.out;
    }
    CliResult json = RunCli({"history", "--state-dir", dir.Path(), "--json", "--sha256", kOther});
    EXPECT_TRUE(json.out.starts_with("[\n {\"start\": \"2026-05-02T10:00:00+02:00\"")) << json.out;
    // Each job is one object in the array. None of these rows holds a brace in its text, so
    // counting braces counts rows.
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '{'), 1) << json.out;

    // 63 digits, a folder and a missing file are each neither a digest nor a readable file. Each
    // must fail with status 2, quote the argument, and print no table.
    for (const std::string& wrong : {sha256.substr(1), dir.Path(), dir.File("missing.bin")}) {
        CliResult r = RunCli({"history", "--state-dir", dir.Path(), "--sha256", wrong});
        EXPECT_EQ(r.status, 2) << wrong;
        EXPECT_EQ(r.err, "trovelin-cli: \"" + wrong +
                             "\" is neither a SHA-256 (64 hexadecimal digits) nor a file\n");
        EXPECT_EQ(r.out, "");
    }
}
