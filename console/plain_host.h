// A console host without a window: the log goes to a function, Timer1 is a deadline on the
// monotonic clock, and waiting is sleeping. Used by the command line and by tests.
#pragma once

#include <chrono>
#include <functional>

#include "console/console_host.h"

class PlainConsoleHost : public ConsoleHost {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    using CancelFunction = std::function<bool()>;

    explicit PlainConsoleHost(LogFunction log, CancelFunction cancelled = {});

    void Log(const std::string& line) override;
    void ProcessEvents() override;
    void WaitForEvents() override;
    void StartTimer1() override;
    void StopTimer1() override;
    void SetTimer1Interval(int milliseconds) override;
    bool Cancelled() override;

  private:
    using Clock = std::chrono::steady_clock;

    LogFunction log_;
    CancelFunction cancelled_;
    std::chrono::milliseconds interval_{10000};
    bool running_ = false;
    Clock::time_point deadline_{};
};
