#include "journal/journal.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <utility>

#include "journal/daily_log.h"
#include "journal/quiet_thread.h"
#include "journal/state_folder.h"
#include "text/translate.h"

struct Journal::Entry {
    bool isRow = false;  // a record's row, else a log line
    std::string port;
    std::string text;  // the line
    WallClock::time_point when{};
    uint64_t droppedBefore = 0;  // entries dropped just before this one, for a full queue
    CsvRowFields row;            // the record's
};

// What the writer and the Journal share. The writer holds it too, so that a writer given up
// on a hung disk uses nothing that has gone.
struct Journal::Shared {
    Shared(std::string folder, Problem problem)
        : folder(std::move(folder)), log(LogFolder(this->folder)), problem(std::move(problem)) {}

    void Run();
    void Write(const Entry& entry);
    bool WriteRow(const CsvRowFields& row, std::string& why);
    // Tells line through problem, unless the Journal has gone.
    void Tell(const std::string& line);

    const std::string folder;

    std::mutex mutex;
    std::condition_variable queued;    // an entry, or the end, for the writer
    std::condition_variable finished;  // the writer has ended, for the destructor
    std::deque<Entry> queue;
    bool busy = false;      // the writer holds an entry
    bool stopping = false;  // the Journal goes: write what is queued, then end
    bool givenUp = false;   // the Journal has gone without it: end after the entry at hand
    bool ended = false;
    uint64_t dropped = 0;  // since the last entry queued
    uint64_t droppedInAll = 0;
    bool toldBehind = false;

    // The writer's own.
    DailyLog log;
    bool toldFailed = false;
    bool toldColumns = false;

    std::mutex problemMutex;
    Problem problem;  // emptied when the Journal has gone
};

void Journal::Shared::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        queued.wait(lock, [&] { return !queue.empty() || stopping; });
        if (givenUp || queue.empty()) break;
        const Entry entry = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();
        Write(entry);
        lock.lock();
        busy = false;
    }
    ended = true;
    finished.notify_all();
}

void Journal::Shared::Write(const Entry& entry) {
    std::string why;
    bool written = !folder.empty();
    if (!written) why = Fill(Tr("Journal", "no folder for them (%1)"), {NoStateFolderReason()});
    // Whoever reads the file later learns where its gap is.
    if (written && entry.droppedBefore > 0) {
        const long long dropped = static_cast<long long>(entry.droppedBefore);
        const std::string gap =
            TrN("Journal", "%n entries were dropped here: the disk was behind", nullptr, dropped);
        written = log.Write({}, gap, entry.when, why);
    }
    if (written) {
        written = entry.isRow ? WriteRow(entry.row, why)
                              : log.Write(entry.port, entry.text, entry.when, why);
    }
    if (!written && !toldFailed) {
        toldFailed = true;
        Tell(Fill(Tr("Journal", "The log file and the record of jobs are not kept: %1"), {why}));
    }
}

bool Journal::Shared::WriteRow(const CsvRowFields& row, std::string& why) {
    std::error_code error;
    if (std::filesystem::create_directories(PathOf(folder), error); error) {
        why = Fill(Tr("Journal", "cannot create \"%1\": %2"), {folder, error.message()});
        return false;
    }
    std::string note;
    const bool written = AppendRecord(folder, row, note, why);
    if (!note.empty() && !toldColumns) {
        toldColumns = true;
        Tell(note);
    }
    return written;
}

void Journal::Shared::Tell(const std::string& line) {
    std::lock_guard lock(problemMutex);
    if (problem) problem(line);
}

Journal::Journal(std::string folder, Problem problem, std::chrono::milliseconds drainTime)
    : folder_(std::move(folder)),
      drainTime_(drainTime),
      shared_(std::make_shared<Shared>(folder_, std::move(problem))),
      writer_(QuietThread([shared = shared_] { shared->Run(); })) {}

Journal::~Journal() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->queued.notify_one();
    if (shared_->finished.wait_for(lock, drainTime_, [&] { return shared_->ended; })) {
        lock.unlock();
        writer_.join();
        return;
    }
    // A disk that does not answer must not keep the program from ending.
    shared_->givenUp = true;
    const uint64_t lost =
        shared_->queue.size() + (shared_->busy ? 1 : 0) + shared_->droppedInAll;
    lock.unlock();
    writer_.detach();
    const long long unwritten = static_cast<long long>(lost);
    shared_->Tell(TrN("Journal",
                      "The log file and the record of jobs are not finished: the disk did not "
                      "answer, %n entries are not written",
                      nullptr, unwritten));
    std::lock_guard silence(shared_->problemMutex);
    shared_->problem = nullptr;
}

void Journal::Log(const std::string& port, const std::string& text) {
    Queue({false, port, text, WallClock::now(), 0, {}});
}

void Journal::Record(const JobRecord& record) {
    Queue({true, {}, {}, WallClock::now(), 0, RecordRow(record)});
}

void Journal::Queue(Entry entry) {
    bool tellBehind = false;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->queue.size() >= QueueLimit) {
            ++shared_->dropped;
            ++shared_->droppedInAll;
            tellBehind = !std::exchange(shared_->toldBehind, true);
        } else {
            entry.droppedBefore = std::exchange(shared_->dropped, 0);
            shared_->queue.push_back(std::move(entry));
            shared_->queued.notify_one();
        }
    }
    if (tellBehind)
        shared_->Tell(Tr("Journal",
                         "The log file and the record of jobs are behind: the disk does "
                         "not keep up, and entries are dropped until it does"));
}
