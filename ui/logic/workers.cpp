#include "ui/logic/workers.h"

#include "journal/sha256.h"
#include "serial/port.h"
#include "transfer/receive_file.h"
#include "transfer/replacing_file.h"
#include "transfer/send_file.h"

TransferWorker::~TransferWorker() {
    Join();
}

void TransferWorker::Start(std::unique_ptr<TransferReport> report) {
    report_ = std::move(report);
    thread_ = std::thread([this] { Run(); });
}

void TransferWorker::Run() {
    // Nothing may leave the body: what escapes ends the worker, and its finished handler still
    // runs.
    try {
        completed_ = Execute(*report_);
    } catch (...) {
    }
    {
        std::lock_guard lock(mutex_);
        bodyEnded_ = true;
    }
    ended_.notify_all();
    window_.Queue(OnTerminate);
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
    return SendFile(PortHandle, file_, size_, report);
}

bool RDThread::Execute(TransferReport& report) {
    if (!ReceiveFile(PortHandle, fileName_, report)) return false;
    // Read back from the disk once the transfer is over: the fingerprint of what is stored. A
    // device or a pipe gives back nothing of it, or never ends.
    if (!WrittenInPlace(fileName_)) report.Log(FingerprintOfFile(fileName_, sha256_));
    return true;
}
