// Rows appended to records.csv as the file is found: a new or empty file gets the header first,
// a file ended by hand without a line break still gets whole rows, a spreadsheet's byte order
// mark changes nothing, and a header that differs from this version's never gets rows that
// misalign. The folder has a name outside ASCII: on Windows it is reached by the wide calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include "journal/journal.h"
#include "journal/state_folder.h"
#include "support/files.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(PathOf(path), std::ios::binary) << bytes;
}

JobRecord Job(const std::string& why) {
    JobRecord record = BeginJob("Load to IRD", "/dev/ttyUSB0");
    record.mode = "UPDATE";
    record.file = "/tmp/firmware.img";
    record.bytes = 65536;
    EndJob(record, false, false, why);
    return record;
}

std::string Header(const CsvRowFields& fields = RecordFields()) {
    return CsvRow(fields);
}

// The columns in reverse, and one of a hand edit's own in front: its name in the header, front
// in a row.
CsvRowFields OtherOrder(const CsvRowFields& fields, const std::string& front) {
    CsvRowFields reversed(fields.rbegin(), fields.rend());
    reversed.insert(reversed.begin(), front);
    return reversed;
}

// A header or row as the versions before the port's full path wrote it.
CsvRowFields WithoutPortPath(CsvRowFields fields = RecordFields()) {
    const auto& names = RecordFields();
    fields.erase(fields.begin() + (std::find(names.begin(), names.end(), "port_path") - names.begin()));
    return fields;
}

}  // namespace

TEST(Records, RowsGoUnderTheColumnsTheFileHasOrBesideIt) {
    const JobRecord first = Job("=HYPERLINK(\"http://x\",\"Update OK\")"),
                    second = Job("No answer");
    const std::string rows = CsvRow(RecordRow(first)) + CsvRow(RecordRow(second));
    const std::string byHand = Header() + "2024-05-01T14:03:07+02:00,by hand";
    const std::string older = Header(WithoutPortPath()) + "2024-05-01T14:03:07+02:00\r\n";
    const std::string semicolons = "start;end;operation\r\n";
    const std::string toldOther = "\" has other columns than this version of Trovelin writes: ";
    struct Case {
        const char* what;
        bool exists;
        std::string found, records, beside;
        std::string told;  // after the records file's path
    };
    for (const Case& c : {
             Case{"none yet", false, "", Header() + rows, "", ""},
             Case{"an empty file", true, "", Header() + rows, "", ""},
             Case{"ended without a line break", true, byHand, byHand + "\r\n" + rows, "", ""},
             Case{"saved as CSV UTF-8", true, "\xEF\xBB\xBF" + Header(),
                  "\xEF\xBB\xBF" + Header() + rows, "", ""},
             Case{"its own columns", true, Header(OtherOrder(RecordFields(), "notes")),
                  Header(OtherOrder(RecordFields(), "notes")) +
                      CsvRow(OtherOrder(RecordRow(first), "")) +
                      CsvRow(OtherOrder(RecordRow(second), "")),
                  "", toldOther + "the jobs are recorded under its columns"},
             Case{"an earlier version's", true, older,
                  older + CsvRow(WithoutPortPath(RecordRow(first))) +
                      CsvRow(WithoutPortPath(RecordRow(second))),
                  "", ""},
             Case{"a spreadsheet's semicolons", true, semicolons, semicolons, Header() + rows,
                  toldOther + "the jobs are recorded in \"{2}\" beside it"},
         }) {
        TempDir dir;
        const std::string folder = dir.File("Журнал заданий");
        std::filesystem::create_directory(PathOf(folder));
        const std::string records = RecordsFile(folder), beside = RecordsFile(folder, 2);
        if (c.exists) Write(records, c.found);
        std::mutex mutex;
        std::vector<std::string> told;
        {
            Journal journal(folder, [&](const std::string& line) {
                std::lock_guard lock(mutex);
                told.push_back(line);
            });
            journal.Record(first);
            journal.Record(second);
        }  // its writer has written both
        EXPECT_EQ(Read(records), c.records) << c.what;
        EXPECT_EQ(std::filesystem::exists(PathOf(beside)), !c.beside.empty()) << c.what;
        if (!c.beside.empty()) {
            EXPECT_EQ(Read(beside), c.beside) << c.what;
        }
        std::string expected = c.told;
        if (const auto at = expected.find("{2}"); at != std::string::npos)
            expected.replace(at, 3, beside);
        if (c.told.empty()) {
            EXPECT_TRUE(told.empty()) << c.what << ": " << told.front();
        } else {
            EXPECT_EQ(told, std::vector<std::string>{"\"" + records + expected}) << c.what;
        }
    }
}
