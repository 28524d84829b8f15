#include "ui/logic/workers.h"

#include "serial/port.h"
#include "transfer/receive_file.h"
#include "transfer/send_file.h"
#include "ui/logic/window_logic.h"

TransferWorker::~TransferWorker() {
    if (thread_.joinable()) thread_.join();
}

void TransferWorker::Start() {
    thread_ = std::thread([this] { Run(); });
}

void TransferWorker::Run() {
    // Nothing may leave the body: what escapes ends the worker, and its finished handler still
    // runs.
    try {
        WorkerReport report(window_, *this);
        completed_ = Execute(report);
    } catch (...) {
    }
    {
        std::lock_guard lock(mutex_);
        bodyEnded_ = true;
    }
    ended_.notify_all();
    window_.handOver_.Queue(OnTerminate);
}

bool TransferWorker::WaitForEnd(std::chrono::milliseconds timeout) {
    if (!thread_.joinable()) return true;
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, timeout, [this] { return bodyEnded_; });
}

void TransferWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

bool DLThread::Execute(TransferReport& report) {
    return SendFile(PortHandle, window_.LoadFile, size_, report);
}

bool RDThread::Execute(TransferReport& report) {
    return ReceiveFile(PortHandle, window_.SaveFile, report);
}

void WorkerReport::Log(const std::string& line) {
    window_.WorkerMessage = line;
    window_.handOver_.Synchronize([this] { window_.LogWorkerMessage(); });
}

void WorkerReport::Progress(uint32_t bytes) {
    window_.TransferProgress = bytes;  // the window looks at it while busy
}

void WorkerReport::AnnouncedSize(uint32_t size) {
    window_.handOver_.Synchronize([this, size] { window_.SetGaugeMaximum(size); });
}

void WorkerReport::Beep() {
    window_.handOver_.Synchronize([this] { window_.view_.Beep(); });
}

void WorkerReport::PortGone() {
    window_.handOver_.Synchronize([this] { window_.ShowPortGone(); });
}
