/*
 * Helpers that both transfer directions share. CheckStop turns an operator's stop request into the
 * EAbort an aborted port operation raises, so one catch handles both. GiveUpTime turns an optional
 * limit into a deadline, and the remaining helpers phrase log lines.
 */
#include "transfer/transfer_steps.h"

#include <cstdio>

#include "serial/exceptions.h"
#include "text/translate.h"

void CheckStop(TransferReport& report) {
    if (report.StopRequested()) throw EAbort("Abort Async");
}

std::chrono::steady_clock::time_point GiveUpTime(std::optional<std::chrono::seconds> limit) {
    using Clock = std::chrono::steady_clock;
    // With no limit the deadline is time_point::max(), which now() never passes.
    return limit ? Clock::now() + *limit : Clock::time_point::max();
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string ByteName(uint8_t byte) {
    char text[16];
    // Only printable ASCII gets its character beside the hex, so a control byte never reaches the
    // log raw.
    if (byte >= 0x20 && byte < 0x7F) {
        std::snprintf(text, sizeof text, "0x%02X ('%c')", byte, byte);
    } else {
        std::snprintf(text, sizeof text, "0x%02X", byte);
    }
    return text;
}

void ReportPortGone(TransferReport& report) {
    report.Log(Tr("Transfer", "The serial port went away (adapter unplugged?); transfer stopped"));
    report.PortGone();
}

std::string StoppedBy(const std::string& why) {
    return Fill(Tr("Transfer", "%1; transfer stopped"), {why});
}
