/*
 * Carries a worker's reports to its WindowLogic. Log, AnnouncedSize, Beep and PortGone run the
 * window's handler on its thread through handOver_.Synchronize. Progress, Started and Retried only
 * write the window's tally and count. Building a report clears the previous transfer's tally.
 */
#include "ui/logic/window_report.h"

#include "ui/logic/window_logic.h"

WindowReport::WindowReport(WindowLogic& window, const TransferWorker& worker)
    : window_(window), worker_(worker) {
    window_.tally_ = {};
}

void WindowReport::Log(const std::string& line) {
    window_.tally_.lastLine = line;
    LogAftermath(line);
}

void WindowReport::LogAftermath(const std::string& line) {
    // The task carries its own copy: nothing is shared with the window but the hand-over.
    window_.handOver_.Synchronize([this, line] { window_.LogWorkerMessage(line); });
}

// The atomic TransferProgress is what the progress poll compares with the count last shown.
void WindowReport::Progress(uint32_t bytes) {
    window_.tally_.bytes = bytes;
    window_.tally_.lastBlock = std::chrono::steady_clock::now();
    window_.TransferProgress = bytes;
}

void WindowReport::Started() {
    window_.tally_.started = std::chrono::steady_clock::now();
}

void WindowReport::Retried() {
    ++window_.tally_.retries;
}

void WindowReport::AnnouncedSize(uint32_t size) {
    window_.handOver_.Synchronize([this, size] { window_.SetGaugeMaximum(size); });
}

void WindowReport::Beep() {
    window_.handOver_.Synchronize([this] { window_.view_.Beep(); });
}

void WindowReport::PortGone() {
    window_.handOver_.Synchronize([this] { window_.ShowPortGone(); });
}
