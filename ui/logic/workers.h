// The two worker threads of the window: DLThread sends LoadFile to a boot loader, RDThread
// receives a source receiver's image into SaveFile.
//
// A worker does all the port input and output of one transfer on its own thread. It reaches the
// window only through the window's HandOver: each log line is handed over and waited for; a
// progress count is only stored (the window looks at it while busy), so that no round trip to
// the window falls into the line's turn-round after each block. When its body ends, however it
// ends, its OnTerminate handler is queued to the window's thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "transfer/transfer_report.h"

class WindowLogic;

class TransferWorker {
  public:
    explicit TransferWorker(WindowLogic& window) : window_(window) {}
    virtual ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // Run on the window's thread once the body has ended; set before Start.
    std::function<void()> OnTerminate;

    void Start();
    // The termination request, tested before each port operation of the transfer. A request to
    // a worker that has ended has no effect.
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // True once the body has ended; waits up to timeout for it.
    bool WaitForEnd(std::chrono::milliseconds timeout);
    // Waits until the thread is gone; call when the body has ended.
    void Join();
    // True when the transfer did all it had to.
    bool Completed() const { return completed_; }

  protected:
    virtual bool Execute(TransferReport& report) = 0;

    WindowLogic& window_;

  private:
    void Run();

    std::thread thread_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> completed_{false};
    std::mutex mutex_;
    std::condition_variable ended_;
    bool bodyEnded_ = false;
};

// Sends size bytes of LoadFile (open, at its start) after the load command line was written.
class DLThread : public TransferWorker {
  public:
    DLThread(WindowLogic& window, uint32_t size) : TransferWorker(window), size_(size) {}

  protected:
    bool Execute(TransferReport& report) override;

  private:
    uint32_t size_;
};

// Receives into SaveFile (assigned to SaveFileName).
class RDThread : public TransferWorker {
  public:
    using TransferWorker::TransferWorker;

  protected:
    bool Execute(TransferReport& report) override;
};

// A worker's reports, carried over to the window: each call ends on the window's thread.
class WorkerReport : public TransferReport {
  public:
    WorkerReport(WindowLogic& window, const TransferWorker& worker)
        : window_(window), worker_(worker) {}

    void Log(const std::string& line) override;
    void Progress(uint32_t bytes) override;
    void AnnouncedSize(uint32_t size) override;
    void Beep() override;
    bool StopRequested() override { return worker_.Terminated(); }
    void PortGone() override;

  private:
    WindowLogic& window_;
    const TransferWorker& worker_;
};
