#include "journal/journal.h"

#include <filesystem>

#include "journal/append_write.h"
#include "journal/state_folder.h"

namespace {
const char* const NoFolder = "no folder for them (neither HOME nor TROVELIN_STATE_DIR is set)";
}

Journal::Journal(std::string folder, Problem problem)
    : folder_(std::move(folder)), problem_(std::move(problem)), log_(LogFolder(folder_)) {}

void Journal::Log(const std::string& port, const std::string& text) {
    std::string why;
    {
        std::lock_guard lock(mutex_);
        if (folder_.empty()) why = NoFolder;
        else if (log_.Write(port, text, WallClock::now(), why)) return;
    }
    Failed(why);
}

void Journal::Record(const JobRecord& record) {
    const std::string row = RecordRow(record);
    const std::string path = RecordsFile(folder_);
    std::string why;
    {
        std::lock_guard lock(mutex_);
        std::error_code error;
        if (folder_.empty()) {
            why = NoFolder;
        } else if (std::filesystem::create_directories(folder_, error); error) {
            why = "cannot create \"" + folder_ + "\": " + error.message();
        } else if (CreateWhole(path, RecordHeader(), why) && AppendOnce(path, row, why)) {
            return;
        }
    }
    Failed(why);
}

void Journal::Failed(const std::string& why) {
    {
        std::lock_guard lock(mutex_);
        if (told_) return;
        told_ = true;
    }
    if (problem_) problem_("The log file and the record of jobs are not kept: " + why);
}
