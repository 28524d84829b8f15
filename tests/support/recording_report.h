// A transfer report that keeps what it is told, for tests; Stop() acts as the operator's Abort.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "transfer/transfer_report.h"

class RecordingReport : public TransferReport {
  public:
    void Log(const std::string& line) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    }
    void Progress(uint32_t bytes) override {
        std::lock_guard lock(mutex_);
        progress_.push_back(bytes);
    }
    void AnnouncedSize(uint32_t size) override { announced = size; }
    void Beep() override { ++beeps; }
    bool StopRequested() override { return stop; }
    void PortGone() override { ++portGone; }

    // What "Abort" does: end the pending transfer and ask the procedure to stop.
    void Stop(int port) {
        stop = true;
        try {
            AbortPortIo(port);
        } catch (const EAbort&) {
        }
    }

    // Forgets everything, for the next case of a table.
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
        progress_.clear();
        announced = 0;
        beeps = 0;
        portGone = 0;
        stop = false;
    }

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<uint32_t> ProgressCounts() const {
        std::lock_guard lock(mutex_);
        return progress_;
    }
    bool Logged(const std::string& line) const { return Count(line) > 0; }
    size_t Count(const std::string& line) const {
        size_t count = 0;
        for (const auto& l : Lines())
            count += l == line;
        return count;
    }

    std::atomic<uint32_t> announced{0};
    std::atomic<int> beeps{0};
    std::atomic<int> portGone{0};
    std::atomic<bool> stop{false};

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<uint32_t> progress_;
};
