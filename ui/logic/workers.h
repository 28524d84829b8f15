// The two worker threads of the window: DLThread sends a file to a boot loader, RDThread
// receives a source receiver's image into a file.
//
// A worker does all the port input and output of one transfer on its own thread and reports
// through the TransferReport it is started with (the window's report hands each call over to
// the window's thread). When its body ends, however it ends, its OnTerminate handler is queued
// to the window's thread. A worker knows nothing of the window beyond that.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "transfer/file_of_bytes.h"
#include "transfer/transfer_report.h"
#include "ui/logic/hand_over.h"

class TransferWorker {
  public:
    explicit TransferWorker(HandOver& window) : window_(window) {}
    virtual ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // Run on the window's thread once the body has ended; set before Start.
    std::function<void()> OnTerminate;

    // Runs the transfer on a thread of its own; the worker keeps report until it is gone.
    void Start(std::unique_ptr<TransferReport> report);
    // The termination request, tested before each port operation of the transfer. A request to
    // a worker that has ended has no effect.
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // True once the body has ended (or never started); waits up to timeout for it.
    bool WaitForEnd(std::chrono::milliseconds timeout);
    // Waits until the thread is gone; call when the body has ended.
    void Join();
    // True when the transfer did all it had to.
    bool Completed() const { return completed_; }

  protected:
    virtual bool Execute(TransferReport& report) = 0;

  private:
    void Run();

    HandOver& window_;
    std::unique_ptr<TransferReport> report_;
    std::thread thread_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> completed_{false};
    std::mutex mutex_;
    std::condition_variable ended_;
    bool bodyEnded_ = false;
};

// Sends size bytes of file (open, at its start) after the load command line was written.
class DLThread : public TransferWorker {
  public:
    DLThread(HandOver& window, FileOfBytes& file, uint32_t size)
        : TransferWorker(window), file_(file), size_(size) {}

  protected:
    bool Execute(TransferReport& report) override;

  private:
    FileOfBytes& file_;
    uint32_t size_;
};

// Receives into the file named fileName; once the image is in place, logs its fingerprint.
class RDThread : public TransferWorker {
  public:
    RDThread(HandOver& window, std::string fileName)
        : TransferWorker(window), fileName_(std::move(fileName)) {}

    // The stored file's SHA-256; empty unless the transfer completed. Read once joined.
    const std::string& Sha256() const { return sha256_; }

  protected:
    bool Execute(TransferReport& report) override;

  private:
    std::string fileName_;
    std::string sha256_;
};
