#include "journal/daily_log.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "journal/append_write.h"
#include "journal/state_folder.h"

namespace fs = std::filesystem;
using std::chrono::days;
using std::chrono::sys_days;

const char* const DailyLogFirstLine = "Trovelin's daily log";

namespace {

// The part of a day's first line after its time: "2024-05-01 14:03:07" then this.
std::string AfterFirstStamp() {
    return std::string(" - ") + DailyLogFirstLine;
}

// Whether the file of day starts with the first line that this program gives its files.
bool WrittenByUs(const fs::path& path, const std::string& day) {
    const std::string after = AfterFirstStamp();
    std::string head(19 + after.size(), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in.gcount() == static_cast<std::streamsize>(head.size()) &&
           head.compare(0, day.size() + 1, day + " ") == 0 &&
           head.compare(19, after.size(), after) == 0;
}

}  // namespace

bool DailyLog::Write(const std::string& port, const std::string& text, WallClock::time_point when,
                     std::string& why) {
    const std::string day = DateText(when);
    if (day != day_) {
        std::error_code error;
        fs::create_directories(PathOf(folder_), error);
        if (error) {
            why = "cannot create \"" + folder_ + "\": " + error.message();
            return false;
        }
        day_ = day;
        RemoveOldFiles(when);
    }
    const std::string prefix = StampText(when) + " " + (port.empty() ? "-" : port) + " ";
    std::string entry;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        entry += prefix + text.substr(start, end - start) + "\n";
    entry += prefix + text.substr(start) + "\n";
    const auto compose = [&](const FileAtHand& file) {
        if (file.Regular() && file.Size() == 0)
            return StampText(when) + AfterFirstStamp() + "\n" + entry;
        // A file that someone ended without a line break: the entry still gets lines of its own.
        return (file.EndsLine() ? "" : "\n") + entry;
    };
    return AppendWhole(TextOf(PathOf(folder_) / (day + ".log")), compose, why);
}

// A file goes only when it is ours (a day's name and our first line; a folder chosen with
// --state-dir may hold another program's logs) and when both the day in its name and its time
// are more than KeepDays old. The days are counted up to the day after the last earlier day that
// has a log, not up to the clock's day: a clock set years ahead once removes nothing, and a
// folder that was copied (new file times) or left for a while keeps its days.
void DailyLog::RemoveOldFiles(WallClock::time_point now) {
    const auto today = DayOf(DateText(now));
    if (!today) return;
    struct DayFile {
        fs::path path;
        sys_days date;
    };
    std::vector<DayFile> files;
    std::optional<sys_days> lastEarlier;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(PathOf(folder_), error)) {
        const std::string name = TextOf(entry.path().filename());
        const auto date =
            name.size() == 14 && name.ends_with(".log") ? DayOf(name.substr(0, 10)) : std::nullopt;
        if (!date || !entry.is_regular_file(error) ||
            !WrittenByUs(entry.path(), name.substr(0, 10)))
            continue;
        files.push_back({entry.path(), *date});
        if (*date < *today && (!lastEarlier || *date > *lastEarlier)) lastEarlier = *date;
    }
    if (!lastEarlier) return;
    const sys_days oldest = *lastEarlier + days(1) - days(KeepDays);
    for (const DayFile& file : files) {
        if (file.date >= oldest) continue;
        const auto changed = fs::last_write_time(file.path, error);
        if (!error && std::chrono::file_clock::to_sys(changed) < oldest)
            fs::remove(file.path, error);
    }
}
