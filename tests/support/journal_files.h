// What a program under test kept in its state folder: the record of jobs, row by row, and the
// daily log's text. For tests that link the journal.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "journal/csv.h"
#include "journal/records.h"
#include "journal/state_folder.h"
#include "support/files.h"

// One row of records.csv by the header's names.
using RecordedJob = std::map<std::string, std::string>;

// The rows of the state folder's records.csv; the header must be the first row and come once.
inline std::vector<RecordedJob> RecordedJobs(const std::string& stateFolder) {
    const auto rows = ParseCsv(ReadWholeFile(RecordsFile(stateFolder)));
    std::vector<RecordedJob> records;
    if (rows.empty()) return records;
    EXPECT_EQ(rows[0], RecordFields());
    for (size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].size(), RecordFields().size()) << "row " << r;
        RecordedJob row;
        for (size_t c = 0; c < rows[r].size() && c < RecordFields().size(); ++c)
            row[RecordFields()[c]] = rows[r][c];
        records.push_back(row);
    }
    return records;
}

// Every daily log file of the state folder, one after the other.
inline std::string DailyLogText(const std::string& stateFolder) {
    std::string log;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(LogFolder(stateFolder), error))
        log += ReadWholeFile(entry.path().string());
    return log;
}
