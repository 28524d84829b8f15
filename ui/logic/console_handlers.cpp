// The boot-loader console in the window: Init boot, ERASE, Restart, Abort and Timer1.
#include "console/boot_console.h"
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

void WindowLogic::BInitClick() {
    ConsoleBusy busy(*this);
    ConsoleHostImpl host(*this);
    InitBoot(PortHandle, host);
}

void WindowLogic::BEraseClick() {
    ConsoleBusy busy(*this);
    ConsoleHostImpl host(*this);
    EraseAll(PortHandle, host);
}

void WindowLogic::BRestartClick() {
    ConsoleHostImpl host(*this);
    RestartReceiver(PortHandle, host);
}

// The workers are told first: a worker that starts a request after the abort below then sees
// its stop request instead of waiting out the request's time-out.
void WindowLogic::BabortClick() {
    if (ReceiveWorker) ReceiveWorker->Terminate();
    if (SendWorker) SendWorker->Terminate();
    AbortPortIo(PortHandle);
    AddLogLine("Aborting operation");
}

void WindowLogic::Timer1Timer() {
    ConsoleHostImpl host(*this);
    ::Timer1Timer(host);
}
