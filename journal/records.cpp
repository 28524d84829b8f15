#include "journal/records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "journal/append_write.h"
#include "journal/state_folder.h"
#include "serial/port_info.h"
#include "text/translate.h"

namespace {

// Enough for the header row of this version and of one with many more columns; a file whose
// first line is longer has no header of ours.
const size_t HeaderLimit = 64 * 1024;

std::string Decimal(double value, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

bool SamePort(const PortInfo& info, const std::string& port) {
    if (info.path == port || (!info.stableName.empty() && info.stableName == port)) return true;
    std::error_code error;
    return std::filesystem::equivalent(PathOf(info.path), PathOf(port), error);
}

// The file's header row: its first line. Empty when it has none that ends within HeaderLimit.
// Only that line is read and parsed, for every row appended.
CsvRowFields HeaderOf(const FileAtHand& file) {
    for (const size_t limit : {size_t{1024}, HeaderLimit}) {
        std::string head = file.Head(limit);
        const size_t end = head.find('\n');
        if (end != std::string::npos) {
            head.resize(end + 1);
        } else if (head.size() == limit) {
            continue;
        }
        const std::vector<CsvRowFields> rows = ParseCsv(head);
        return rows.empty() ? CsvRowFields() : rows.front();
    }
    return {};
}

bool HasEvery(const CsvRowFields& names, const CsvRowFields& wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& name) {
        return std::count(names.begin(), names.end(), name) == 1;
    });
}

// The row's fields under header's columns, matched by name; a column of header's own is left
// empty.
CsvRowFields UnderColumns(const CsvRowFields& header, const CsvRowFields& row) {
    const CsvRowFields& names = RecordFields();
    CsvRowFields placed;
    for (const std::string& column : header) {
        const auto at = std::find(names.begin(), names.end(), column);
        placed.push_back(at == names.end() ? std::string() : row[at - names.begin()]);
    }
    return placed;
}

// The columns of the versions before the port's full path was kept: a record they started goes
// on under its own columns, without a word, and without that path.
const CsvRowFields& EarlierRecordFields() {
    static const CsvRowFields fields = [] {
        CsvRowFields fields = RecordFields();
        fields.erase(std::find(fields.begin(), fields.end(), "port_path"));
        return fields;
    }();
    return fields;
}

}  // namespace

const CsvRowFields& RecordFields() {
    static const CsvRowFields fields = {
        "start",         "end",           "operation",      "mode", "port",   "port_path",
        "adapter_maker", "adapter_model", "adapter_serial", "file", "bytes",  "sha256",
        "result",        "why",           "seconds",        "rate", "retries"};
    return fields;
}

CsvRowFields RecordRow(const JobRecord& r) {
    return {IsoTime(r.start), IsoTime(r.end), r.operation, r.mode, r.port, r.portPath, r.maker,
            r.model, r.serialNumber, r.file, std::to_string(r.bytes), r.sha256, r.result, EnglishOf(r.why),
            Decimal(r.seconds, 1), std::to_string(std::llround(r.rate)),
            std::to_string(r.retries)};
}

bool AppendRecord(const std::string& stateFolder, const CsvRowFields& row, std::string& note,
                  std::string& why) {
    const std::string first = RecordsFile(stateFolder);
    for (int number = 1; number <= LastRecordsFile; ++number) {
        const std::string path = RecordsFile(stateFolder, number);
        bool elsewhere = false;
        const auto compose = [&](const FileAtHand& file) -> std::string {
            if (!file.Regular()) return CsvRow(row);
            if (file.Size() == 0) return CsvRow(RecordFields()) + CsvRow(row);
            // A file that a hand edit left without its last line break: a row of its own.
            const char* const start = file.EndsLine() ? "" : "\r\n";
            const CsvRowFields header = HeaderOf(file);
            if (header == RecordFields()) return CsvRow(row).insert(0, start);
            if (header == EarlierRecordFields())
                return CsvRow(UnderColumns(header, row)).insert(0, start);
            if (HasEvery(header, RecordFields()) && number == 1) {
                note = Fill(Tr("Journal",
                               "\"%1\" has other columns than this version of Trovelin "
                               "writes: the jobs are recorded under its columns"),
                            {first});
                return CsvRow(UnderColumns(header, row)).insert(0, start);
            }
            elsewhere = true;
            return {};
        };
        if (!AppendWhole(path, compose, why)) return false;
        if (elsewhere) continue;
        if (number > 1) {
            note = Fill(Tr("Journal",
                           "\"%1\" has other columns than this version of Trovelin "
                           "writes: the jobs are recorded in \"%2\" beside it"),
                        {first, path});
        }
        return true;
    }
    why = Fill(Tr("Journal",
                  "\"%1\" and the files beside it up to \"%2\" all have other columns "
                  "than this version of Trovelin writes"),
               {first, RecordsFile(stateFolder, LastRecordsFile)});
    return false;
}

std::string FullPortPath(const std::string& port) {
#ifdef _WIN32
    return port;
#else
    std::error_code error;
    const auto full = std::filesystem::absolute(port, error);
    return port.empty() || error ? port : full.lexically_normal().string();
#endif
}

JobRecord BeginJob(const std::string& operation, const std::string& port) {
    JobRecord record;
    record.start = WallClock::now();
    record.began = std::chrono::steady_clock::now();
    record.operation = operation;
    record.port = port;
    record.portPath = FullPortPath(port);
    DescribeAdapter(record);
    return record;
}

void EndJob(JobRecord& record, bool ok, bool aborted, const std::string& why) {
    record.end = WallClock::now();
    // By the steady clock: a wall clock set back during the job must not give it a negative
    // length, which a spreadsheet would read as a formula's start.
    using std::chrono::steady_clock;
    if (record.began != steady_clock::time_point())
        record.seconds = std::chrono::duration<double>(steady_clock::now() - record.began).count();
    // The file as found again later, from anywhere: the full path.
    std::error_code error;
    const auto full = std::filesystem::absolute(PathOf(record.file), error);
    if (!record.file.empty() && !error) record.file = TextOf(full);
    record.result = ok ? "ok" : aborted ? "aborted" : "failed";
    record.why = ok ? "" : why;
}

void DescribeAdapter(JobRecord& record) {
    try {
        for (const PortInfo& info : ListPortInfo()) {
            if (!SamePort(info, record.port)) continue;
            record.maker = info.maker;
            record.model = info.model;
            record.serialNumber = info.serialNumber;
            return;
        }
    } catch (const std::exception&) {
        // No list, no adapter: the record goes without it.
    }
}
