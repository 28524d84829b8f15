/*
 * Turns transfer figures into the command line's translated texts and keeps a CliReport's clock. A
 * transfer calls Started, then Log and Progress as it goes, then Finish. Figures derives the
 * elapsed seconds from those stamps, and ProgressText and SummaryText render the result with its
 * rate and retries.
 */
#include "cli/cli_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli/interrupt.h"
#include "text/translate.h"

std::string DurationText(double seconds) {
    // Rounds up, so 61.2 s shows as 1:02 and 3725 s as 1:02:05; hours appear only from 3600 s.
    const auto s = static_cast<long long>(std::ceil(seconds));
    char text[32];
    if (s >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    }
    return text;
}

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return Fill(Tr("Cli", "%1 s"), {text});
}

std::string RateText(double bytesPerSecond) {
    return Fill(Tr("Cli", "%1 B/s"), {std::to_string(std::llround(bytesPerSecond))});
}

std::string ProgressText(const TransferFigures& f) {
    const std::string bytes = std::to_string(f.bytes);
    // The percent is an integer: 512 of 1024 bytes gives 50. With a total of zero, only the byte
    // count is shown.
    std::string text = f.total > 0 ? Fill(Tr("Cli", "%1 / %2 bytes  %3 %"),
                                          {bytes, std::to_string(f.total),
                                           std::to_string(f.bytes * 100 / f.total)})
                                   : Fill(Tr("Cli", "%1 bytes"), {bytes});
    const double rate = f.Rate();
    if (rate > 0) {
        text += "  " + RateText(rate);
        // The time left is skipped when the bytes exceed the total, as with a total of zero once
        // bytes arrive.
        if (f.total >= f.bytes) {
            text += "  " + Fill(Tr("Cli", "%1 left"), {DurationText((f.total - f.bytes) / rate)});
        }
    }
    return text;
}

std::string SummaryText(const TransferFigures& f) {
    const long long retries = f.retries;
    const std::string counted = TrN("Cli", "%n retry(s)", nullptr, retries);
    const std::string bytes = std::to_string(f.bytes);
    return f.total > 0 ? Fill(Tr("Cli", "%1 of %2 bytes in %3, %4, %5"),
                              {bytes, std::to_string(f.total), SecondsText(f.seconds),
                               RateText(f.Rate()), counted})
                       : Fill(Tr("Cli", "%1 bytes in %2, %3, %4"),
                              {bytes, SecondsText(f.seconds), RateText(f.Rate()), counted});
}

CliReport::CliReport(LogFunction log, ProgressFunction progress)
    : log_(std::move(log)), progress_(std::move(progress)) {}

void CliReport::Log(const std::string& line) {
    lastLine_ = line;
    log_(line);
}

void CliReport::Progress(uint32_t bytes) {
    figures_.bytes = bytes;
    // Stamps each block, so Figures can stop the clock at the last one.
    lastBlock_ = Clock::now();
    if (progress_) progress_(Figures());
}

bool CliReport::StopRequested() {
    return Interrupted();
}

void CliReport::Started() {
    started_ = true;
    start_ = Clock::now();
}

void CliReport::Finish() {
    end_ = Clock::now();
}

TransferFigures CliReport::Figures() const {
    TransferFigures f = figures_;
    // Before Started, the stored seconds pass through unchanged.
    if (!started_) return f;
    const bool whole = f.bytes > 0 && f.bytes == f.total;
    // Once every byte is in, the time ends at the last block, which keeps the closing exchange out
    // of the rate. Otherwise it runs to now, or to Finish's stamp if that is earlier.
    const Clock::time_point until = whole ? lastBlock_ : std::min(end_, Clock::now());
    f.seconds = std::chrono::duration<double>(until - start_).count();
    return f;
}
