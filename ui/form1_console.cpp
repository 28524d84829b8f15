// The boot-loader console in the window: Init boot, ERASE, Restart, Abort and Timer1.
#include <QCoreApplication>

#include "console/boot_console.h"
#include "serial/port.h"
#include "ui/form1.h"
#include "ui/workers.h"

// The console's waits pump the window's own event loop and use Timer1.
class TForm1::ConsoleHostImpl : public ConsoleHost {
  public:
    explicit ConsoleHostImpl(TForm1& form) : form_(form) {}

    void Log(const std::string& line) override { form_.AddLogLine(line); }
    void ProcessEvents() override { QCoreApplication::processEvents(); }
    void WaitForEvents() override {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    void StartTimer1() override { form_.Timer1->start(); }
    void StopTimer1() override { form_.Timer1->stop(); }
    void SetTimer1Interval(int milliseconds) override { form_.Timer1->setInterval(milliseconds); }
    bool Cancelled() override { return form_.closing_; }

  private:
    TForm1& form_;
};

// While "Init boot" or "ERASE" waits, the window answers, but nothing else may use the port,
// and no modal dialog may hold up the wait: the controls that a transfer keeps off are off
// until the wait ends. "Abort" stays usable.
class TForm1::ConsoleBusy {
  public:
    explicit ConsoleBusy(TForm1& form) : controls_(form.BusySet()) {
        for (size_t i = 0; i < controls_.size(); ++i) {
            wasEnabled_[i] = controls_[i]->isEnabled();
            controls_[i]->setEnabled(false);
        }
    }
    ~ConsoleBusy() {
        for (size_t i = 0; i < controls_.size(); ++i)
            controls_[i]->setEnabled(wasEnabled_[i]);
    }
    ConsoleBusy(const ConsoleBusy&) = delete;
    ConsoleBusy& operator=(const ConsoleBusy&) = delete;

  private:
    std::array<QWidget*, 7> controls_;
    std::array<bool, 7> wasEnabled_{};
};

void TForm1::BInitClick() {
    ConsoleBusy busy(*this);
    ConsoleHostImpl host(*this);
    InitBoot(PortHandle, host);
}

void TForm1::BEraseClick() {
    ConsoleBusy busy(*this);
    ConsoleHostImpl host(*this);
    EraseAll(PortHandle, host);
}

void TForm1::BRestartClick() {
    ConsoleHostImpl host(*this);
    RestartReceiver(PortHandle, host);
}

void TForm1::BabortClick() {
    AbortPortIo(PortHandle);
    AddLogLine("Aborting operation");
    if (ReceiveWorker) ReceiveWorker->requestInterruption();
    if (SendWorker) SendWorker->requestInterruption();
}

void TForm1::Timer1Timer() {
    ConsoleHostImpl host(*this);
    ::Timer1Timer(host);
}
