// trovelin-bench-journal: what Journal::Log costs its caller, on a disk that works and on one
// that hangs (the day's log file a FIFO nobody reads, as a share that stops answering), and how
// long the Journal's end takes. Not a test.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "journal/journal.h"
#include "journal/local_time.h"
#include "journal/state_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Logs count lines into a Journal on folder and prints each call's cost and the end's.
void Measure(const char* title, const std::string& folder, int count) {
    double total = 0, longest = 0;
    auto journal = std::make_unique<Journal>(folder, [](const std::string& line) {
        std::fprintf(stderr, "  told: %s\n", line.c_str());
    });
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        journal->Log("/dev/ttyUSB0", "Block " + std::to_string(i) + " sent");
        const double took = Microseconds(Clock::now() - start);
        total += took;
        longest = std::max(longest, took);
    }
    const auto ending = Clock::now();
    journal.reset();
    std::printf("%-12s %6d Log calls: mean %8.2f us, longest %10.1f us; the end took %8.1f ms\n",
                title, count, total / count, longest, Microseconds(Clock::now() - ending) / 1000);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 5000;
    char pattern[] = "/tmp/trovelin-bench-journal-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    const std::string working = dir + "/working", hung = dir + "/hung";

    Measure("working disk", working, count);

    std::filesystem::create_directories(LogFolder(hung));
    const auto now = WallClock::now();
    for (auto day : {now, now + std::chrono::hours(24)})
        mkfifo((LogFolder(hung) + "/" + DateText(day) + ".log").c_str(), 0644);
    // A caller that waits for the hung disk never comes back: give it a minute.
    auto done = std::async(std::launch::async, [&] { Measure("hung disk", hung, count); });
    if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        std::printf("hung disk    a Log call has not returned after 60 s\n");
        std::filesystem::remove_all(dir);
        std::fflush(stdout);
        _exit(1);
    }
    std::filesystem::remove_all(dir);
}
