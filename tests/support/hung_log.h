// A state folder whose daily log hangs every write, as a workshop share that stops answering
// does: today's and tomorrow's log files are FIFOs that nobody reads, so opening one for
// writing blocks for good. records.csv stays an ordinary file.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "journal/local_time.h"
#include "journal/state_folder.h"

// The day's log file in stateFolder, for the day of when.
inline std::string DayLogFile(const std::string& stateFolder, WallClock::time_point when) {
    return LogFolder(stateFolder) + "/" + DateText(when) + ".log";
}

// Makes stateFolder, with the hung log files in it. Tomorrow's too: a test that runs across
// midnight still finds its log hung.
inline void MakeHungLog(const std::string& stateFolder) {
    std::filesystem::create_directories(LogFolder(stateFolder));
    const auto now = WallClock::now();
    for (auto day : {now, now + std::chrono::hours(24)}) {
        if (mkfifo(DayLogFile(stateFolder, day).c_str(), 0644) != 0)
            throw std::runtime_error("cannot make a FIFO in " + stateFolder);
    }
}
