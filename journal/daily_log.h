// The log kept on disk: every line the window or trovelin-cli logs goes, with its date, time
// and port, into the day's file log/YYYY-MM-DD.log, each entry in one write at the file's end
// (several programs may log at once). A day's file starts with a line of its own that says it
// is Trovelin's, then a line that names the language of the entries (again wherever the language
// changes: each program writes in the language it shows; a FIFO or a device gets neither line);
// a day's first entry removes the files of ours older than KeepDays.
// Not thread-safe: only the Journal's writer thread uses it.
#pragma once

#include <cstdint>
#include <string>

#include "journal/local_time.h"

constexpr int KeepDays = 90;

// The first line of a day's file, after its stamp and the port's "-".
extern const char* const DailyLogFirstLine;

class DailyLog {
  public:
    explicit DailyLog(std::string folder) : folder_(std::move(folder)) {}

    // Writes text (display text; a line break starts a further line, stamped again) for port.
    // False, with why set, when it could not.
    bool Write(const std::string& port, const std::string& text, WallClock::time_point when,
               std::string& why);

  private:
    void RemoveOldFiles(WallClock::time_point now);

    std::string folder_;
    std::string day_;  // the day of the last entry
    // The day's file as this program left it: it ended at end_, after a line or an entry in
    // named_. namedDay_ is empty when that is not known.
    std::string namedDay_;
    std::string named_;
    uint64_t end_ = 0;
};
