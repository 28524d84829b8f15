// The journal's writer: entries reach the file in the order logged, stamped when logged; a disk
// that hangs holds neither the callers nor the program's end.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "journal/journal.h"
#include "support/files.h"
#include "support/hung_log.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Reads lines from the FIFO at path, the journal's writer being held at its open, until count
// lines have come. A writer of our own keeps the FIFO from ending between the journal's
// entries, each written by an open, a write and a close.
std::string ReadLines(const std::string& path, size_t count) {
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int keeper = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (reader < 0 || keeper < 0) throw std::runtime_error("cannot open the FIFO " + path);
    std::string text;
    while (std::count(text.begin(), text.end(), '\n') < static_cast<long>(count)) {
        pollfd ready{reader, POLLIN, 0};
        // Generous: a writer that stopped fails the test instead of hanging it.
        if (poll(&ready, 1, 30000) != 1) break;
        char chunk[4096];
        const ssize_t n = read(reader, chunk, sizeof chunk);
        if (n > 0) text.append(chunk, n);
    }
    close(keeper);
    close(reader);
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace

TEST(JournalWriter, EntriesAreWrittenInTheirOrderStampedWhenLogged) {
    TempDir dir;
    MakeHungLog(dir.Path());
    Journal journal(dir.Path(), {});
    const auto day = WallClock::now();
    const std::string before = StampText(day);
    journal.Log("/dev/ttyUSB0", "line 0");
    const std::string after = StampText(WallClock::now());
    const int count = 1000;
    for (int i = 1; i < count; ++i)
        journal.Log("/dev/ttyUSB0", "line " + std::to_string(i));
    // The writer is held at the hung file until the clock has moved on: a stamp taken when the
    // entry is written would show the later second.
    while (StampText(WallClock::now()) == after)
        std::this_thread::sleep_for(10ms);

    const auto lines = SplitLines(ReadLines(DayLogFile(dir.Path(), day), count));
    ASSERT_EQ(lines.size(), static_cast<size_t>(count));
    const std::string first = lines[0].substr(0, before.size());
    EXPECT_TRUE(first == before || first == after) << lines[0] << " logged at " << before;
    for (int i = 0; i < count; ++i) {
        const std::string tail = " /dev/ttyUSB0 line " + std::to_string(i);
        ASSERT_TRUE(lines[i].size() > tail.size() &&
                    lines[i].compare(lines[i].size() - tail.size(), tail.size(), tail) == 0)
            << "line " << i << ": " << lines[i];
    }
}

TEST(JournalWriter, AHungDiskHoldsNeitherTheCallersNorTheEnd) {
    TempDir dir;
    MakeHungLog(dir.Path());
    std::mutex mutex;
    std::vector<std::string> told;
    auto journal = std::make_unique<Journal>(dir.Path(), [&](const std::string& line) {
        std::lock_guard lock(mutex);
        told.push_back(line);
    });

    const size_t entries = Journal::QueueLimit + 50;
    const auto start = Clock::now();
    for (size_t i = 1; i < entries; ++i)
        journal->Log("/dev/ttyUSB0", "line " + std::to_string(i));
    journal->Record(BeginJob("Restart", "/dev/ttyUSB0"));
    // Generous: the callers never wait for the disk, which here never answers.
    EXPECT_LT(Clock::now() - start, 10s);

    const auto ending = Clock::now();
    journal.reset();
    const auto ended = Clock::now() - ending;
    EXPECT_GE(ended, Journal::DrainTime);
    // Generous: protects the program's end from waiting for the disk for good.
    EXPECT_LT(ended, 20s);

    std::lock_guard lock(mutex);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].rfind("The log file and the record of jobs are behind", 0), 0u) << told[0];
    EXPECT_EQ(told[1], "The log file and the record of jobs are not finished: the disk did not "
                       "answer, " + std::to_string(entries) + " entries are not written");
    EXPECT_FALSE(std::filesystem::exists(RecordsFile(dir.Path())));
}
