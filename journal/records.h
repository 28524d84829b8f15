// The record of every job: one row in records.csv for each Init boot, ERASE, Restart, Load to
// IRD and Load from IRD, appended once the job has ended, whole or not at all, so that rows of
// two programs never mix and a full disk leaves no half row. The header row comes first in a
// new file (CSV, UTF-8), and the file opens in a spreadsheet as it is.
//
// A file whose header differs from this version's (a newer version's, a hand edit) is never
// given rows that misalign: when records.csv has every column of this version, rows go under
// its own columns by name; else they go into records-2.csv beside it (or -3, ...: the first
// whose header is this version's or that does not exist yet).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "journal/csv.h"
#include "journal/local_time.h"

struct JobRecord {
    WallClock::time_point start;
    WallClock::time_point end;
    std::chrono::steady_clock::time_point began;  // the start, for the job's length
    double seconds = 0;     // the job's length, whatever the wall clock did meanwhile
    std::string operation;  // "Init boot", "ERASE", "Restart", "Load to IRD", "Load from IRD"
    std::string mode;       // UPDATE, UPDB, "CHDATAIMG 1FC10000"; empty for the console's jobs
    std::string port;       // as the operator typed or chose it
    std::string portPath;   // the same as a full path, found again from anywhere
    std::string maker;      // the adapter, as the port list knows it
    std::string model;
    std::string serialNumber;
    std::string file;
    uint64_t bytes = 0;  // sent and acknowledged, or received
    std::string sha256;  // of the image loaded, or of the file stored
    std::string result;  // "ok", "failed", "aborted"
    std::string why;     // the line that says why, when not ok
    double rate = 0;     // bytes a second while the blocks ran
    unsigned retries = 0;
};

// The header row's field names.
const CsvRowFields& RecordFields();
// The record's fields, in the order of RecordFields.
CsvRowFields RecordRow(const JobRecord& record);

// Appends the row to the record in stateFolder (which must exist), in the file that takes this
// version's rows. False, with why set, when it could not. note is set to what the operator is
// to learn about the file (its header differs from this version's), else left as it is.
bool AppendRecord(const std::string& stateFolder, const CsvRowFields& row, std::string& note,
                  std::string& why);
// The files beside records.csv that AppendRecord may have chosen: records-2.csv up to this.
constexpr int LastRecordsFile = 99;

// The port as a full path: a path typed relative to the folder the program ran in, made
// absolute; on Windows a device name (COM3) as it is.
std::string FullPortPath(const std::string& port);

// A job on port begins now: its record with the start, the operation, the port and its adapter.
JobRecord BeginJob(const std::string& operation, const std::string& port);
// The job has ended now: ok, aborted (by the operator), or else failed for the reason why.
void EndJob(JobRecord& record, bool ok, bool aborted, const std::string& why);

// Fills in the adapter behind port from the port list, which opens no port. Nothing when the
// port is not listed (a pseudo-terminal) or the list cannot be read.
void DescribeAdapter(JobRecord& record);
