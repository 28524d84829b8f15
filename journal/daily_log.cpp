#include "journal/daily_log.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "journal/append_write.h"
#include "journal/state_folder.h"
#include "text/language.h"
#include "text/translate.h"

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

// The language that a line of the file names ("... - Language: Русский (ru)", in any language:
// its native name and code end it); empty when it names none.
std::string LanguageOfLine(std::string_view line) {
    const std::string_view mark = " - ";
    if (line.size() < 19 + mark.size() || line.substr(19, mark.size()) != mark) return {};
    for (const LanguageInfo& language : Languages()) {
        const std::string end = std::string(language.nativeName) + " (" + language.code + ")";
        if (line.ends_with(end)) return language.code;
    }
    return {};
}

// The language that the file's last language line names; empty when none does. Read from the
// end back, a larger piece each time, since the line is usually near the end.
std::string LastNamedLanguage(const FileAtHand& file) {
    const uint64_t size = file.Size();
    for (uint64_t piece = 16 * 1024;; piece *= 4) {
        const uint64_t from = size > piece ? size - piece : 0;
        const std::string text = file.Read(from, static_cast<size_t>(size - from));
        // The piece's first line is whole only at the file's start.
        const size_t first = from == 0 ? 0 : text.find('\n') + 1;
        for (size_t end = text.size(); end > first && end != std::string::npos;) {
            const size_t start = text.rfind('\n', end - 1);
            const size_t begin = start == std::string::npos ? 0 : start + 1;
            if (begin < first) break;
            const std::string named =
                LanguageOfLine(std::string_view(text).substr(begin, end - begin));
            if (!named.empty()) return named;
            if (start == std::string::npos) break;
            end = start;
        }
        if (from == 0) return {};
    }
}

std::string LanguageLine() {
    const std::string& code = CurrentLanguage();
    for (const LanguageInfo& language : Languages()) {
        if (code == language.code)
            return Fill(Tr("Journal", "Language: %1 (%2)"), {language.nativeName, language.code});
    }
    return {};
}

}  // namespace

bool DailyLog::Write(const std::string& port, const std::string& text, WallClock::time_point when,
                     std::string& why) {
    const std::string day = DateText(when);
    if (day != day_) {
        std::error_code error;
        fs::create_directories(PathOf(folder_), error);
        if (error) {
            why = Fill(Tr("Journal", "cannot create \"%1\": %2"), {folder_, error.message()});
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
    // The file names the language of the entries that follow whenever it changes: several
    // programs, each in its own language, may write the day's file.
    const std::string& language = CurrentLanguage();
    uint64_t end = 0;
    const auto compose = [&](const FileAtHand& file) {
        std::string text;
        if (file.Regular() && file.Size() == 0) {
            text = StampText(when) + AfterFirstStamp() + "\n";
        } else if (!file.EndsLine()) {
            // A file that someone ended without a line break: the entry still gets lines of its
            // own.
            text = "\n";
        }
        // A FIFO or a device gets the entries only, as it gets no first line. Where what this
        // program wrote last still ends the file, the language it named is the last.
        if (file.Regular()) {
            const std::string named = file.Size() == end_ && day == namedDay_ ? named_
                                      : file.Size() > 0 ? LastNamedLanguage(file)
                                                        : "";
            if (named != language) text += StampText(when) + " - " + LanguageLine() + "\n";
        }
        text += entry;
        end = file.Size() + text.size();
        return text;
    };
    if (!AppendWhole(TextOf(PathOf(folder_) / (day + ".log")), compose, why)) {
        namedDay_.clear();
        return false;
    }
    named_ = language;
    namedDay_ = day;
    end_ = end;
    return true;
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
