// What the record of jobs tells of an image by its SHA-256, from a records file made here: how
// often it was loaded and how the last load ended, whether an image taken out of a receiver is
// one loaded (or received) before, and the jobs of one image. Text from the line in a field
// stays one line, and a record that cannot be read gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "journal/csv.h"
#include "journal/image_history.h"
#include "journal/records.h"
#include "journal/state_folder.h"
#include "support/files.h"
#include "text/language.h"

namespace {

const std::string A(64, 'a'), B = std::string(63, 'b') + "0", C(64, 'c'), Unknown(64, 'd');

// A row of the record with the fields given by column name, the rest empty.
CsvRowFields Row(const std::map<std::string, std::string>& fields,
                 const CsvRowFields& columns = RecordFields()) {
    CsvRowFields row(columns.size());
    for (const auto& [name, value] : fields)
        row[std::find(columns.begin(), columns.end(), name) - columns.begin()] = value;
    return row;
}

CsvRowFields Load(const char* start, const std::string& sha256, const char* result,
                  const char* file = "/bench/fw_2024.bin", const char* why = "") {
    return Row({{"start", start}, {"operation", "Load to IRD"}, {"mode", "UPDATE"},
                {"port", "/dev/ttyUSB0"}, {"adapter_maker", "FTDI"},
                {"adapter_model", "FT232R USB UART"}, {"file", file}, {"sha256", sha256},
                {"result", result}, {"why", why}});
}

std::string Rows(const std::vector<CsvRowFields>& rows) {
    std::string text;
    for (const CsvRowFields& row : rows)
        text += CsvRow(row);
    return text;
}

// A row without its closing CR LF.
std::string Unended(const CsvRowFields& row) {
    const std::string text = CsvRow(row);
    return text.substr(0, text.size() - 2);
}

// Another program's columns (records.csv's header differed, so rows went beside it).
const CsvRowFields Reversed(RecordFields().rbegin(), RecordFields().rend());

// A record: records.csv, and records-2.csv with the columns in another order.
struct Record {
    TempDir folder;
    Record() {
        const std::string why =
            "Boot loader answered \"?\"\r\nERROR %2 \x1B[31m\xC2\x9B" "2J =cmd|' /C calc'!A0";
        WriteWholeFile(
            RecordsFile(folder.Path()),
            Rows({RecordFields(),
                  Load("2026-03-01T10:00:00+01:00", A, "ok"),
                  Row({{"start", "2026-03-01T10:05:00+01:00"}, {"operation", "Init boot"},
                       {"result", "ok"}}),
                  // A hand edit, or another tool, wrote the SHA-256 in upper case.
                  Load("2026-03-02T10:00:00+01:00", std::string(64, 'A'), "aborted"),
                  Load("2026-03-04T08:00:00+01:00", B, "ok", "/bench/fw_b.bin"),
                  Load("2026-03-05T11:00:00+01:00", B, "failed", "/bench/fw_b.bin", why.c_str()),
                  Row({{"start", "2026-03-06T12:00:00+01:00"}, {"operation", "Load from IRD"},
                       {"file", "/bench/out.img"}, {"sha256", C}, {"result", "ok"}})}) +
                // Another program is appending this row now: all but its line break is there.
                Unended(Load("2026-03-07T10:00:00+01:00", A, "ok")));
        CsvRowFields last = Row({{"start", "2026-03-03T09:15:00+02:00"},
                                 {"operation", "Load to IRD"}, {"port", "COM3"},
                                 {"adapter_maker", "Prolific"}, {"adapter_model", "PL2303"},
                                 {"file", "C:\\bench\\fw_2024.bin"}, {"sha256", A},
                                 {"result", "ok"}},
                                Reversed);
        WriteWholeFile(RecordsFile(folder.Path(), 2), Rows({Reversed, last}));
    }
    std::vector<RecordedJob> Jobs() const {
        const auto jobs = ReadRecordedJobs(folder.Path());
        EXPECT_TRUE(jobs.has_value());
        return jobs.value_or(std::vector<RecordedJob>{});
    }
};

}  // namespace

TEST(ImageHistory, BeforeALoadTheLinesOfEachImage) {
    SetLanguage("en");  // the English plural forms
    const Record record;
    const std::vector<RecordedJob> jobs = record.Jobs();
    EXPECT_EQ(LoadHistoryLine(jobs, A),
              "loaded 3 times before, last on 2026-03-03 09:15 into Prolific PL2303: ok");
    EXPECT_EQ(LoadHistoryLine(jobs, B),
              "a load of this image failed on 2026-03-05 11:00: Boot loader answered \"?\"  "
              "ERROR %2  [31m 2J =cmd|' /C calc'!A0");
    EXPECT_EQ(LoadHistoryLine(jobs, C), "not loaded before");  // only received
    EXPECT_EQ(LoadHistoryLine(jobs, Unknown), "not loaded before");
    const std::vector<RecordedJob> aborted = {{"2026-03-01T10:00:00+01:00", "Load to IRD",
                                                "/dev/ttyUSB0", "", "", "fw.bin", A, "aborted", ""}};
    EXPECT_EQ(LoadHistoryLine(aborted, A),
              "loaded 1 time before, last on 2026-03-01 10:00 into /dev/ttyUSB0: aborted");
}

TEST(ImageHistory, AfterAReceiveTheImageIsKnownAgain) {
    const Record record;
    const std::vector<RecordedJob> jobs = record.Jobs();
    EXPECT_EQ(ReceivedImageLine(jobs, A), "the same image as fw_2024.bin, loaded on 2026-03-03 09:15");
    // The last load of B failed; the one before it loaded the image.
    EXPECT_EQ(ReceivedImageLine(jobs, B), "the same image as fw_b.bin, loaded on 2026-03-04 08:00");
    EXPECT_EQ(ReceivedImageLine(jobs, C), "the same image as out.img, received on 2026-03-06 12:00");
    EXPECT_EQ(ReceivedImageLine(jobs, Unknown),
              "an image the record of jobs does not know: no load or receive of it is recorded");
}

TEST(ImageHistory, TheJobsOfOneImageAndTheHashAsked) {
    const Record record;
    const std::vector<RecordedJob> of = JobsOfImage(record.Jobs(), A);
    std::vector<std::string> starts;
    for (const RecordedJob& job : of)
        starts.push_back(job.start);
    EXPECT_EQ(starts, (std::vector<std::string>{"2026-03-01T10:00:00+01:00",
                                                "2026-03-02T10:00:00+01:00",
                                                "2026-03-03T09:15:00+02:00"}));
    EXPECT_TRUE(JobsOfImage(record.Jobs(), "").empty());  // the Init boot has none

    std::string why;
    EXPECT_EQ(WantedSha256(std::string(64, 'A'), why), A);
    const std::string file = record.folder.File("abc.bin");
    WriteWholeFile(file, "abc");
    EXPECT_EQ(WantedSha256(file, why),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(WantedSha256("abc12", why), "");
    EXPECT_EQ(why, "\"abc12\" is neither a SHA-256 (64 hexadecimal digits) nor a file");
}

TEST(ImageHistory, ARecordThatCannotBeReadGivesNothing) {
    TempDir folder;
    EXPECT_FALSE(ReadRecordedJobs(folder.Path()));  // no record yet
    EXPECT_FALSE(ReadRecordedJobs(""));             // no state folder
    std::filesystem::create_directory(RecordsFile(folder.Path()));
    EXPECT_FALSE(ReadRecordedJobs(folder.Path()));
#ifndef _WIN32
    // A FIFO in its place: opening it would wait for a writer for ever.
    std::filesystem::remove(RecordsFile(folder.Path()));
    ASSERT_EQ(mkfifo(RecordsFile(folder.Path()).c_str(), 0600), 0);
    EXPECT_FALSE(ReadRecordedJobs(folder.Path()));
#endif

    EXPECT_EQ(LoadHistoryLineFrom(folder.Path(), A), "");
    EXPECT_EQ(ReceivedImageLineFrom(folder.Path(), A), "");

    const Record record;
    const auto within = ReadRecordedJobsWithin(record.folder.Path());
    ASSERT_TRUE(within);
    EXPECT_EQ(within->size(), record.Jobs().size());
    EXPECT_EQ(LoadHistoryLineFrom(record.folder.Path(), C), "not loaded before");
    EXPECT_EQ(LoadHistoryLineFrom(record.folder.Path(), ""), "");  // the image was not hashed
}
