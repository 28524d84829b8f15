/*
 * Reads the record of jobs from the numbered CSV files in the state folder and turns it into
 * one-line summaries of an image's history. ReadRecordedJobs gathers the rows of every file, in
 * number order, into RecordedJob values. ReadRecordedJobsWithin runs that read on a detached
 * thread and gives up after a time limit. Jobs match an image by their SHA-256 text, compared
 * without regard to case, and the history lines look for the last matching job from the end of the
 * list. Every field taken from the file passes through Shown before it reaches a line.
 */
#include "journal/image_history.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "journal/csv.h"
#include "journal/quiet_thread.h"
#include "journal/records.h"
#include "journal/sha256.h"
#include "journal/state_folder.h"
#include "text/translate.h"

namespace fs = std::filesystem;

namespace {

bool HexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A SHA-256 in hex is exactly 64 digits of either case; anything else, an empty field included, is
// not one.
bool Sha256Text(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), HexDigit);
}

std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A field as a line may show it: what came from a receiver or a hand edit (a line break, an
// escape sequence, a C1 control) becomes a blank, so that the line stays one line and the
// terminal carries nothing out.
std::string Shown(const std::string& field) {
    std::string text = field;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Control bytes and DEL become a blank in place: "a\nb" gives "a b".
        if (c < 0x20 || c == 0x7F) {
            text[i] = ' ';
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // In UTF-8 a C1 control is C2 followed by 80 to 9F. Both bytes become one blank, so
            // the text gets shorter and the next step of i lands on the byte after them.
            text.replace(i, 2, " ");
        }
    }
    return text;
}

// "2024-05-01 14:03" of the record's "2024-05-01T14:03:07+02:00": the time where the job was
// done; a start of another form as it is.
std::string When(const std::string& start) {
    // Date and minute are taken only when there are at least 16 characters and the 11th is T;
    // seconds and offset are dropped.
    if (start.size() >= 16 && start[10] == 'T') return start.substr(0, 10) + " " + start.substr(11, 5);
    return Shown(start);
}

// The file's name without its folder, either system's.
std::string NameOf(const std::string& path) {
    // Both separators are looked for, since a recorded path may come from either system; a name
    // with neither is taken whole.
    const size_t slash = path.find_last_of("/\\");
    return Shown(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string AdapterOf(const RecordedJob& job) {
    std::string adapter = job.maker;
    // Maker and model are joined by a blank, and a model alone stands without one; with neither,
    // the port names the adapter.
    if (!job.model.empty()) adapter += (adapter.empty() ? "" : " ") + job.model;
    return Shown(adapter.empty() ? job.port : adapter);
}

std::string ResultWord(const std::string& result) {
    if (result == "ok") return Tr("ImageHistory", "ok");
    if (result == "failed") return Tr("ImageHistory", "failed");
    if (result == "aborted") return Tr("ImageHistory", "aborted");
    // Any other result, such as one from a hand edit, is shown as written, once cleaned.
    return Shown(result);
}

// The file's rows whose line has ended (one that another program is appending is left out),
// taken under its header's columns. False when it cannot be read.
bool ReadRecordsFile(const std::string& path, std::vector<RecordedJob>& jobs) {
    std::ifstream in(PathOf(path), std::ios::binary);
    std::ostringstream read;
    if (in) read << in.rdbuf();
    if (!in || in.bad()) return false;
    std::string text = read.str();
    // Only the text up to the last line break is kept, so a row still being appended is dropped:
    // "h\r\na\r\nb" parses as the header and a.
    const size_t ended = text.find_last_of('\n');
    text.resize(ended == std::string::npos ? 0 : ended + 1);
    std::vector<CsvRowFields> rows = ParseCsv(text);
    // An empty file, or one without a whole line, adds no jobs and still counts as read.
    if (rows.empty()) return true;
    const CsvRowFields& header = rows.front();
    // A column the file does not have is empty in every row.
    const auto column = [&](const char* name) -> size_t {
        const auto at = std::find(header.begin(), header.end(), name);
        // Gives npos for a missing column; field then returns empty for it, since npos lies beyond
        // every row.
        return at == header.end() ? std::string::npos : at - header.begin();
    };
    const size_t start = column("start"), operation = column("operation"), port = column("port"),
                 maker = column("adapter_maker"), model = column("adapter_model"),
                 file = column("file"), sha256 = column("sha256"), result = column("result"),
                 why = column("why");
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRowFields& row = rows[r];
        if (row == header) continue;  // a second header, where two files were put together
        const auto field = [&](size_t c) { return c < row.size() ? row[c] : std::string(); };
        jobs.push_back({field(start), field(operation), field(port), field(maker), field(model),
                        field(file), field(sha256), field(result), field(why)});
    }
    return true;
}

bool Load(const RecordedJob& job) {
    return job.operation == "Load to IRD";
}

const RecordedJob* LastOf(const std::vector<RecordedJob>& jobs, const std::string& sha256,
                          const std::string& operation, bool okOnly) {
    const auto found = std::find_if(jobs.rbegin(), jobs.rend(), [&](const RecordedJob& job) {
        return job.operation == operation && SameImage(job.sha256, sha256) &&
               (!okOnly || job.result == "ok");
    });
    // The search runs from the end, so the job last in the order read wins.
    return found == jobs.rend() ? nullptr : &*found;
}

}  // namespace

std::optional<std::vector<RecordedJob>> ReadRecordedJobs(const std::string& stateFolder) {
    if (stateFolder.empty()) return std::nullopt;
    std::vector<RecordedJob> jobs;
    bool found = false;
    for (int number = 1; number <= LastRecordsFile; ++number) {
        const std::string path = RecordsFile(stateFolder, number);
        std::error_code error;
        const fs::file_status status = fs::status(PathOf(path), error);
        // A missing records.csv is passed over, but a missing later file ends the walk, so files
        // after a gap in the numbers are not read.
        if (error == std::errc::no_such_file_or_directory) {
            if (number == 1) continue;  // records.csv moved away leaves the files beside it
            break;
        }
        // A FIFO or a device is not opened: its open or its read may wait for ever.
        if (error || !fs::is_regular_file(status)) return std::nullopt;
        if (!ReadRecordsFile(path, jobs)) return std::nullopt;
        found = true;
    }
    // With no file found, the result is nullopt, the same as when a file cannot be read.
    if (!found) return std::nullopt;
    return jobs;
}

std::optional<std::vector<RecordedJob>> ReadRecordedJobsWithin(const std::string& stateFolder,
                                                               std::chrono::milliseconds limit) {
    // Shared with the reader, which may outlive the wait.
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::optional<std::vector<RecordedJob>> jobs;
    };
    // Both sides hold this state through shared_ptr, so it lasts until the reader and the waiter
    // are both done, whichever ends last.
    const auto shared = std::make_shared<Shared>();
    QuietThread([shared, stateFolder] {
        auto jobs = ReadRecordedJobs(stateFolder);
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->jobs = std::move(jobs);
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->mutex);
    // On a timeout the reader keeps running and its result is dropped; the caller gets nullopt, as
    // it would for a failed read.
    if (!shared->done.wait_for(lock, limit, [&] { return shared->finished; })) return std::nullopt;
    return std::move(shared->jobs);
}

bool SameImage(const std::string& recorded, const std::string& sha256) {
    // Case is ignored, so an upper-case recorded hash matches the lower-case one that WantedSha256
    // gives.
    return Sha256Text(recorded) && Sha256Text(sha256) && LowerCase(recorded) == LowerCase(sha256);
}

std::vector<RecordedJob> JobsOfImage(const std::vector<RecordedJob>& jobs,
                                     const std::string& sha256) {
    std::vector<RecordedJob> of;
    std::copy_if(jobs.begin(), jobs.end(), std::back_inserter(of),
                 [&](const RecordedJob& job) { return SameImage(job.sha256, sha256); });
    return of;
}

std::string WantedSha256(const std::string& given, std::string& why) {
    // Text that is a hash is taken as one, even when a file of that name exists.
    if (Sha256Text(given)) return LowerCase(given);
    std::error_code error;
    if (!fs::is_regular_file(PathOf(given), error)) {
        why = Fill(Tr("ImageHistory",
                      "\"%1\" is neither a SHA-256 (64 hexadecimal digits) nor a file"),
                   {given});
        return {};
    }
    uint64_t size = 0;
    return Sha256OfFile(given, size, why);
}

std::string LoadHistoryLine(const std::vector<RecordedJob>& jobs, const std::string& sha256) {
    const long long loads = std::count_if(jobs.begin(), jobs.end(), [&](const RecordedJob& job) {
        return Load(job) && SameImage(job.sha256, sha256);
    });
    if (loads == 0) return Tr("ImageHistory", "not loaded before");
    // loads is above 0, so LastOf finds at least that load and is never null here. The count
    // includes failed and aborted loads.
    const RecordedJob& last = *LastOf(jobs, sha256, "Load to IRD", false);
    // When the last load failed, the line tells of that failure instead of the count.
    if (last.result == "failed") {
        if (last.why.empty())
            return Fill(Tr("ImageHistory", "a load of this image failed on %1"), {When(last.start)});
        return Fill(Tr("ImageHistory", "a load of this image failed on %1: %2"),
                    {When(last.start), Shown(last.why)});
    }
    return Fill(TrN("ImageHistory", "loaded %n time(s) before, last on %1 into %2: %3", nullptr,
                    loads),
                {When(last.start), AdapterOf(last), ResultWord(last.result)});
}

std::string ReceivedImageLine(const std::vector<RecordedJob>& jobs, const std::string& sha256) {
    // A successful load is preferred to a successful receive, even when the receive came later.
    if (const RecordedJob* load = LastOf(jobs, sha256, "Load to IRD", true)) {
        return Fill(Tr("ImageHistory", "the same image as %1, loaded on %2"),
                    {NameOf(load->file), When(load->start)});
    }
    if (const RecordedJob* receive = LastOf(jobs, sha256, "Load from IRD", true)) {
        return Fill(Tr("ImageHistory", "the same image as %1, received on %2"),
                    {NameOf(receive->file), When(receive->start)});
    }
    return Tr("ImageHistory", "an image the record of jobs does not know: no load or receive of "
                              "it is recorded");
}

std::string LoadHistoryLineFrom(const std::string& stateFolder, const std::string& sha256) {
    // An empty hash gives no line; so does a record that cannot be read within the limit.
    if (sha256.empty()) return {};
    const auto jobs = ReadRecordedJobsWithin(stateFolder);
    return jobs ? LoadHistoryLine(*jobs, sha256) : std::string();
}

std::string ReceivedImageLineFrom(const std::string& stateFolder, const std::string& sha256) {
    if (sha256.empty()) return {};
    const auto jobs = ReadRecordedJobsWithin(stateFolder);
    return jobs ? ReceivedImageLine(*jobs, sha256) : std::string();
}
