#include "ui/workers.h"

#include <exception>

#include "serial/port.h"
#include "transfer/receive_file.h"
#include "transfer/send_file.h"
#include "ui/form1.h"
#include "ui/platform_hooks.h"

std::string WorkerMessage;
std::atomic<uint32_t> TransferProgress{0};
std::string LoadFileName;
FileOfBytes LoadFile;
std::string SaveFileName;
FileOfBytes SaveFile;
DLThread* SendWorker = nullptr;
RDThread* ReceiveWorker = nullptr;

namespace {

// Runs procedure on the window's thread and waits until it has run; an error it raises is
// raised again here.
template <typename Procedure>
void Synchronize(Procedure&& procedure) {
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        Form1,
        [&] {
            try {
                procedure();
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (error) std::rethrow_exception(error);
}

// A transfer's reports, carried over to the window.
class WindowReport : public TransferReport {
  public:
    explicit WindowReport(QThread& worker) : worker_(worker) {}

    void Log(const std::string& line) override {
        WorkerMessage = line;
        Synchronize([] { Form1->LogWorkerMessage(); });
    }
    void Progress(uint32_t bytes) override {
        TransferProgress = bytes;  // the window looks at it while busy
    }
    void AnnouncedSize(uint32_t size) override {
        Synchronize([size] { Form1->SetGaugeMaximum(size); });
    }
    void Beep() override {
        Synchronize([] { hooks::Beep(); });
    }
    bool StopRequested() override { return worker_.isInterruptionRequested(); }

  private:
    QThread& worker_;
};

// Nothing may leave a worker's body: what escapes ends the worker, and its finished handler
// still runs.
template <typename Body>
void RunGuarded(Body&& body) {
    try {
        body();
    } catch (...) {
    }
}

}  // namespace

void DLThread::run() {
    RunGuarded([this] {
        WindowReport report(*this);
        completed_ = SendFile(PortHandle, LoadFile, size_, report);
    });
}

void RDThread::run() {
    RunGuarded([this] {
        WindowReport report(*this);
        completed_ = ReceiveFile(PortHandle, SaveFile, report);
    });
}
