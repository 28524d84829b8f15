// What a program keeps on disk of its work: the daily log and the record of every job, in the
// state folder (state_folder.h). Both programs hold one Journal; any thread may use it.
//
// Nothing here may stop or slow the work, not even a disk that hangs (a workshop share that
// stops answering). Log and Record only queue an entry and return at once; one writer thread
// of the Journal's own writes the entries, in the order they were queued, each stamped with
// the time it was logged. A write that fails (a full disk, a folder that cannot be written) is
// told once, through the Problem function, and the work goes on; later writes are tried again
// quietly. When the writer is stuck and QueueLimit entries wait, further entries are dropped
// (told once; the log says where and how many); the callers never wait. A records file whose
// header differs from this version's is told once too (records.h).
//
// The destructor writes what is queued, but waits at most the drain time for a stuck disk; then
// it gives the writer up (it ends by itself if the disk ever answers) and tells how many
// entries are lost. Problem is called from the writer's thread or a caller's, never after the
// destructor has returned: it must not block, and it must not call the Journal.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "journal/records.h"

class Journal {
  public:
    using Problem = std::function<void(const std::string& line)>;

    // Entries waiting for the writer beyond which new ones are dropped: hours of a busy
    // window's log, a few megabytes.
    static constexpr size_t QueueLimit = 10000;
    static constexpr std::chrono::milliseconds DrainTime{2000};

    // folder: the state folder, empty when there is none; problem: where a failure is told.
    Journal(std::string folder, Problem problem, std::chrono::milliseconds drainTime = DrainTime);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // One log entry (display text) for port (empty when no port is open), stamped now.
    void Log(const std::string& port, const std::string& text);
    // Appends the record's row to records.csv (records.h: AppendRecord).
    void Record(const JobRecord& record);

    const std::string& Folder() const { return folder_; }

  private:
    struct Entry;
    struct Shared;
    void Queue(Entry entry);

    const std::string folder_;
    const std::chrono::milliseconds drainTime_;
    // Shared with the writer, which keeps it alive when it has to be given up.
    std::shared_ptr<Shared> shared_;
    std::thread writer_;
};
