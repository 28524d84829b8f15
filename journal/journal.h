// What a program keeps on disk of its work: the daily log and the record of every job, in the
// state folder (state_folder.h). Both programs hold one Journal; any thread may use it.
//
// Nothing here may stop the work. A write that fails (a full disk, a folder that cannot be
// written) is told once, through the Problem function, and the work goes on; later writes are
// tried again quietly. A write is one small append: no file stays open, nothing is flushed to
// the disk, and nothing here runs inside a transfer's block loop.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "journal/daily_log.h"
#include "journal/records.h"

class Journal {
  public:
    using Problem = std::function<void(const std::string& line)>;

    // folder: the state folder, empty when there is none; problem: where a failure is told.
    Journal(std::string folder, Problem problem);

    // One log entry (display text) for port (empty when no port is open).
    void Log(const std::string& port, const std::string& text);
    // Appends the record's row to records.csv, the header first when the file is new.
    void Record(const JobRecord& record);

    const std::string& Folder() const { return folder_; }

  private:
    void Failed(const std::string& why);

    const std::string folder_;
    const Problem problem_;
    std::mutex mutex_;
    DailyLog log_;
    bool told_ = false;
};
