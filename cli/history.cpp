#include "cli/history.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "cli/port_listing.h"
#include "cli/text_table.h"
#include "journal/image_history.h"
#include "journal/records.h"
#include "journal/state_folder.h"
#include "text/translate.h"

namespace fs = std::filesystem;

namespace {

// The columns of the table, by the names in the file; the rest is in the file and in the JSON.
// The table's header says them in the language.
const char* const Shown[] = {TrNoop("History", "start"),   TrNoop("History", "operation"),
                             TrNoop("History", "mode"),    TrNoop("History", "port"),
                             TrNoop("History", "result"),  TrNoop("History", "bytes"),
                             TrNoop("History", "seconds"), TrNoop("History", "file"),
                             TrNoop("History", "sha256"),  TrNoop("History", "why")};

bool Numeric(const std::string& column) {
    return column == "bytes" || column == "seconds" || column == "rate" || column == "retries";
}

// Fields that are null in JSON when empty, as in "ports --json": nothing is known of them.
bool NullWhenEmpty(const std::string& column) {
    return column == "adapter_maker" || column == "adapter_model" || column == "adapter_serial" ||
           Numeric(column);
}

// A number as JSON has it: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool JsonNumber(const std::string& text) {
    size_t i = 0;
    const auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    const size_t whole = digits();
    if (whole == 0 || (whole > 1 && text[i - whole] == '0')) return false;
    if (i < text.size() && text[i] == '.' && (++i, digits() == 0)) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// One job: a row and the header of the file it came from.
struct Job {
    const CsvRowFields* header;
    CsvRowFields row;

    // The field of the column named; nothing when the file has no such column or the row ends
    // before it.
    std::optional<std::string> Field(const std::string& name) const {
        const auto at = std::find(header->begin(), header->end(), name);
        const size_t c = at - header->begin();
        if (at == header->end() || c >= row.size()) return std::nullopt;
        return row[c];
    }
    std::string Text(const std::string& name) const { return Field(name).value_or(""); }
};

std::string JsonValue(const std::string& column, const std::optional<std::string>& value) {
    if (!value || (value->empty() && NullWhenEmpty(column))) return "null";
    // A hand edit may have put anything into a number's column ("65,536", "ok").
    return Numeric(column) && JsonNumber(*value) ? *value : JsonString(*value);
}

std::string Json(const std::vector<Job>& jobs) {
    std::string text = "[";
    for (size_t j = 0; j < jobs.size(); ++j) {
        text += j > 0 ? ",\n {" : "\n {";
        const CsvRowFields& header = *jobs[j].header;
        for (size_t c = 0; c < header.size(); ++c) {
            text += (c > 0 ? ", " : "") + JsonString(header[c]) + ": " +
                    JsonValue(header[c], jobs[j].Field(header[c]));
        }
        text += "}";
    }
    return text + (jobs.empty() ? "]\n" : "\n]\n");
}

std::string Table(const std::vector<Job>& jobs) {
    TableRow header;
    for (const char* name : Shown)
        header.push_back(Tr("History", name));
    std::vector<TableRow> table = {header};
    for (const Job& job : jobs) {
        TableRow shown;
        for (const char* name : Shown)
            shown.push_back(job.Text(name));
        table.push_back(shown);
    }
    return TextTable(table, [](size_t c) { return Numeric(Shown[c]); });
}

// The jobs of the file at path, appended to jobs with headers kept in headers.
bool ReadRecordsFile(const std::string& path, std::deque<CsvRowFields>& headers,
                     std::vector<Job>& jobs, std::string& why) {
    std::ifstream in(PathOf(path), std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        why = Fill(Tr("History", "cannot read \"%1\""), {path});
        return false;
    }
    std::vector<CsvRowFields> rows = ParseCsv(text.str());
    if (rows.empty()) return true;
    headers.push_back(std::move(rows.front()));
    for (size_t r = 1; r < rows.size(); ++r) {
        // A second header, where two files were put together.
        if (rows[r] != headers.back()) jobs.push_back({&headers.back(), std::move(rows[r])});
    }
    return true;
}

// Every job of the record in folder, in the order of the files; false, with why set, when the
// record cannot be read. found tells whether there is a record at all.
bool ReadRecord(const std::string& folder, std::deque<CsvRowFields>& headers,
                std::vector<Job>& jobs, bool& found, std::string& why) {
    found = false;
    for (int number = 1; number <= LastRecordsFile; ++number) {
        const std::string path = RecordsFile(folder, number);
        std::error_code error;
        const fs::file_status status = fs::status(PathOf(path), error);
        if (error == std::errc::no_such_file_or_directory) {
            // records.csv moved away leaves the files beside it.
            if (number == 1) continue;
            break;
        }
        if (error) {
            why = Fill(Tr("History", "cannot read \"%1\": %2"), {path, error.message()});
            return false;
        }
        if (fs::is_directory(status)) {
            why = Fill(Tr("History", "cannot read \"%1\": it is a folder"), {path});
            return false;
        }
        found = true;
        if (!ReadRecordsFile(path, headers, jobs, why)) return false;
    }
    return true;
}

// Oldest first by start, the instant that the start names whatever its offset from UTC. A row
// whose start cannot be read stays after the row that came before it.
void OrderByStart(std::vector<Job>& jobs) {
    std::vector<std::pair<WallClock::time_point, Job>> keyed;
    WallClock::time_point last = WallClock::time_point::min();
    for (Job& job : jobs) {
        if (const auto start = InstantOf(job.Text("start"))) last = *start;
        keyed.emplace_back(last, std::move(job));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t j = 0; j < jobs.size(); ++j)
        jobs[j] = std::move(keyed[j].second);
}

// wanted: the SHA-256 of --sha256, empty when all images are asked for.
bool Chosen(const Job& job, const Arguments& a, const std::string& wanted) {
    if (const auto since = DayOf(a.since)) {
        const auto day = DayOf(job.Text("start").substr(0, 10));
        if (!day || *day < *since) return false;
    }
    if (!wanted.empty() && !SameImage(job.Text("sha256"), wanted)) return false;
    if (!a.historyPort.empty()) {
        // As typed, or as the full path kept beside it.
        const std::string port = job.Text("port"), path = job.Text("port_path");
        if (port != a.historyPort && path != a.historyPort && path != FullPortPath(a.historyPort))
            return false;
    }
    return true;
}

}  // namespace

std::string SinceDateProblem(const std::string& text) {
    if (DayOf(text)) return {};
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                        std::all_of(text.begin(), text.end(),
                                    [](unsigned char c) { return std::isdigit(c) || c == '-'; });
    return Fill(shaped ? Tr("History", "\"%1\" is not a real date")
                       : Tr("History", "expected a date as YYYY-MM-DD, got \"%1\""),
                {text});
}

int PrintHistory(const Arguments& a, Output& out) {
    const std::string folder = StateFolder(a.stateDir);
    std::string wanted;
    if (a.sha256) {
        std::string why;
        wanted = WantedSha256(*a.sha256, why);
        if (wanted.empty()) {
            out.Error("trovelin-cli: " + why);
            return ExitCannotOpen;
        }
    }
    const std::string cannot = Tr("History", "the record of jobs cannot be read: %1");
    if (folder.empty()) {
        out.Error("trovelin-cli: " +
                  Fill(cannot, {Fill(Tr("History", "no folder for it (%1)"), {NoStateFolderReason()})}));
        return ExitFailed;
    }
    std::deque<CsvRowFields> headers;  // the jobs point into it
    std::vector<Job> jobs;
    bool found = false;
    std::string why;
    if (!ReadRecord(folder, headers, jobs, found, why)) {
        out.Error("trovelin-cli: " + Fill(cannot, {why}));
        return ExitFailed;
    }
    if (!found) {
        if (a.json)
            out.Text("[]\n");
        else
            out.Error("trovelin-cli: " +
                      Fill(Tr("History", "no job recorded yet in \"%1\""), {RecordsFile(folder)}));
        return ExitOk;
    }
    OrderByStart(jobs);
    std::vector<Job> chosen;
    for (Job& job : jobs) {
        if (Chosen(job, a, wanted)) chosen.push_back(std::move(job));
    }
    out.Text(a.json ? Json(chosen) : Table(chosen));
    return ExitOk;
}
