#include "journal/daily_log.h"

#include <filesystem>
#include <regex>

#include "journal/append_write.h"

namespace fs = std::filesystem;

bool DailyLog::Write(const std::string& port, const std::string& text, WallClock::time_point when,
                     std::string& why) {
    const std::string day = DateText(when);
    if (day != day_) {
        std::error_code error;
        fs::create_directories(folder_, error);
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
    return AppendOnce((fs::path(folder_) / (day + ".log")).string(), entry, why);
}

// By the date in the name, not the file's time: a copied folder keeps its days.
void DailyLog::RemoveOldFiles(WallClock::time_point today) {
    const std::string oldest = DateText(today - std::chrono::hours(24 * KeepDays));
    static const std::regex dayFile(R"(\d{4}-\d{2}-\d{2}\.log)");
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, dayFile) && name.substr(0, 10) < oldest)
            fs::remove(entry.path(), error);
    }
}
