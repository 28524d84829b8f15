// The boot-loader console in the window: Init boot, ERASE, Restart, Abort and Timer1.
#include "console/boot_console.h"
#include "console/log_text.h"
#include "text/translate.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "ui/logic/window_logic.h"

// The console's waits pump the view's events and use Timer1; closing the window ends them.
class WindowLogic::ConsoleHostImpl : public ConsoleHost {
  public:
    explicit ConsoleHostImpl(WindowLogic& window) : window_(window) {}

    void Log(const std::string& line) override { window_.AddLogLine(line); }
    void ProcessEvents() override { window_.view_.ProcessEvents(); }
    void WaitForEvents() override { window_.view_.WaitForEvents(); }
    void StartTimer1() override {
        window_.view_.StartTimer(Timer::Timer1, window_.timer1Interval_);
    }
    void StopTimer1() override { window_.view_.StopTimer(Timer::Timer1); }
    void SetTimer1Interval(int milliseconds) override { window_.timer1Interval_ = milliseconds; }
    bool Cancelled() override { return window_.closing_; }

  private:
    WindowLogic& window_;
};

// While "Init boot" or "ERASE" waits, the window answers, but nothing else may use the port,
// and no modal dialog may hold up the wait: the controls that a transfer keeps off are off
// until the wait ends. "Abort" stays usable. No transfer runs meanwhile: its start is off.
class WindowLogic::ConsoleBusy {
  public:
    explicit ConsoleBusy(WindowLogic& window) : window_(window) { window_.EnableBusySet(false); }
    ~ConsoleBusy() { window_.EnableBusySet(true); }
    ConsoleBusy(const ConsoleBusy&) = delete;
    ConsoleBusy& operator=(const ConsoleBusy&) = delete;

  private:
    WindowLogic& window_;
};

// The record is appended once the job has ended, on every path; an error still escapes.
template <typename Job>
void WindowLogic::RecordedConsoleJob(const char* operation, Job&& job) {
    JobRecord record = BeginJob(operation, portName_);
    lastLogLine_.clear();
    try {
        const bool ok = job();
        EndJob(record, ok, false, LastShownLine(lastLogLine_));
    } catch (const EAbort&) {
        EndJob(record, false, true, LastShownLine(lastLogLine_));
        journal_.Record(record);
        throw;
    } catch (const std::exception& error) {
        EndJob(record, false, false, error.what());
        journal_.Record(record);
        throw;
    }
    journal_.Record(record);
}

void WindowLogic::BInitClick() {
    RecordedConsoleJob("Init boot", [&] {
        ConsoleBusy busy(*this);
        ConsoleHostImpl host(*this);
        return InitBoot(PortHandle, host);
    });
}

void WindowLogic::BEraseClick() {
    RecordedConsoleJob("ERASE", [&] {
        ConsoleBusy busy(*this);
        ConsoleHostImpl host(*this);
        return EraseAll(PortHandle, host);
    });
}

void WindowLogic::BRestartClick() {
    RecordedConsoleJob("Restart", [&] {
        ConsoleHostImpl host(*this);
        RestartReceiver(PortHandle, host);
        return true;
    });
}

// The workers are told first: a worker that starts a request after the abort below then sees
// its stop request instead of waiting out the request's time-out.
void WindowLogic::BabortClick() {
    if (ReceiveWorker) ReceiveWorker->Terminate();
    if (SendWorker) SendWorker->Terminate();
    AbortPortIo(PortHandle);
    AddLogLine(Tr("Window", "Aborting operation"));
}

void WindowLogic::Timer1Timer() {
    ConsoleHostImpl host(*this);
    ::Timer1Timer(host);
}
