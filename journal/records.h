// The record of every job: one row in records.csv for each Init boot, ERASE, Restart, Load to
// IRD and Load from IRD, appended once the job has ended, in one write, so that rows of two
// programs never mix. The header row comes first in a new file (CSV, UTF-8), and the file opens
// in a spreadsheet as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "journal/csv.h"
#include "journal/local_time.h"

struct JobRecord {
    WallClock::time_point start;
    WallClock::time_point end;
    std::string operation;  // "Init boot", "ERASE", "Restart", "Load to IRD", "Load from IRD"
    std::string mode;       // UPDATE, UPDB, "CHDATAIMG 1FC10000"; empty for the console's jobs
    std::string port;
    std::string maker;  // the adapter, as the port list knows it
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
// The header row, CR LF included.
std::string RecordHeader();
// The record's row, CR LF included.
std::string RecordRow(const JobRecord& record);

// A job on port begins now: its record with the start, the operation, the port and its adapter.
JobRecord BeginJob(const std::string& operation, const std::string& port);
// The job has ended now: ok, aborted (by the operator), or else failed for the reason why.
void EndJob(JobRecord& record, bool ok, bool aborted, const std::string& why);

// Fills in the adapter behind port from the port list, which opens no port. Nothing when the
// port is not listed (a pseudo-terminal) or the list cannot be read.
void DescribeAdapter(JobRecord& record);
