// What one transfer tells the command line. Its log lines go to a function (the parallel load
// puts the port before them), each accepted block to a progress function, and it keeps the
// figures a technician wants at the end: bytes, the time the blocks took, retries.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "transfer/transfer_report.h"

struct TransferFigures {
    uint64_t bytes = 0;  // accepted so far
    uint64_t total = 0;  // the size announced; 0 until it is known
    double seconds = 0;  // from "START" to the last block, or to now while the blocks run
    unsigned retries = 0;

    // Payload bytes per second, 0 before the first block.
    double Rate() const { return seconds > 0 ? bytes / seconds : 0; }
};

// "12288 / 65536 bytes  18 %  11305 B/s  0:05 left", for the status line.
std::string ProgressText(const TransferFigures& figures);
// "65536 of 65536 bytes in 5.8 s, 11318 B/s, 1 retry".
std::string SummaryText(const TransferFigures& figures);
// "11318 B/s".
std::string RateText(double bytesPerSecond);
// "5.8 s".
std::string SecondsText(double seconds);
// "0:05", "12:34", "1:02:03": seconds, rounded up.
std::string DurationText(double seconds);

class CliReport : public TransferReport {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    using ProgressFunction = std::function<void(const TransferFigures&)>;

    explicit CliReport(LogFunction log, ProgressFunction progress = {});

    void Log(const std::string& line) override;
    void LogAftermath(const std::string& line) override { log_(line); }
    void Progress(uint32_t bytes) override;
    void AnnouncedSize(uint32_t size) override { figures_.total = size; }
    void Beep() override {}
    bool StopRequested() override;
    void Started() override;
    void Retried() override { ++figures_.retries; }

    // The transfer has ended: its clock stops.
    void Finish();
    // The figures so far. The blocks' time runs from "START" until the last block of the
    // announced size, or until now while the transfer goes on, or until its end when it ended
    // short.
    TransferFigures Figures() const;
    // The last line logged: for a failure, the one that says why.
    const std::string& LastLine() const { return lastLine_; }

  private:
    using Clock = std::chrono::steady_clock;

    LogFunction log_;
    ProgressFunction progress_;
    TransferFigures figures_;
    bool started_ = false;
    Clock::time_point start_{};
    Clock::time_point lastBlock_{};
    Clock::time_point end_ = Clock::time_point::max();
    std::string lastLine_;
};
