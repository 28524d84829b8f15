#include "ui/logic/window_report.h"

#include "ui/logic/window_logic.h"

void WindowReport::Log(const std::string& line) {
    // The task carries its own copy: nothing is shared with the window but the hand-over.
    window_.handOver_.Synchronize([this, line] { window_.LogWorkerMessage(line); });
}

void WindowReport::Progress(uint32_t bytes) {
    window_.TransferProgress = bytes;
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
