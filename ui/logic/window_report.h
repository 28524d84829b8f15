// A worker's reports to the window: each call is carried out on the window's thread, and the
// worker waits for it, except the progress count, which is only stored: the window looks at it
// while busy, so that no round trip to the window falls into the line's turn-round after each
// block.
#pragma once

#include "transfer/transfer_report.h"
#include "ui/logic/workers.h"

class WindowLogic;

class WindowReport : public TransferReport {
  public:
    WindowReport(WindowLogic& window, const TransferWorker& worker);

    void Log(const std::string& line) override;
    void LogAftermath(const std::string& line) override;
    void Progress(uint32_t bytes) override;
    void AnnouncedSize(uint32_t size) override;
    void Beep() override;
    bool StopRequested() override { return worker_.Terminated(); }
    void PortGone() override;
    void Started() override;
    void Retried() override;

  private:
    WindowLogic& window_;
    const TransferWorker& worker_;
};
