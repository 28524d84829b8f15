#include "cli/cli_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli/interrupt.h"

namespace {

std::string Plural(uint64_t count, const char* one, const char* more) {
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

}  // namespace

std::string DurationText(double seconds) {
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
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

std::string RateText(double bytesPerSecond) {
    return std::to_string(std::llround(bytesPerSecond)) + " B/s";
}

std::string ProgressText(const TransferFigures& f) {
    std::string text = std::to_string(f.bytes);
    if (f.total > 0) {
        text += " / " + std::to_string(f.total) + " bytes  " +
                std::to_string(f.bytes * 100 / f.total) + " %";
    } else {
        text += " bytes";
    }
    const double rate = f.Rate();
    if (rate > 0) {
        text += "  " + RateText(rate);
        if (f.total >= f.bytes) text += "  " + DurationText((f.total - f.bytes) / rate) + " left";
    }
    return text;
}

std::string SummaryText(const TransferFigures& f) {
    std::string text = std::to_string(f.bytes);
    if (f.total > 0) text += " of " + std::to_string(f.total);
    return text + " bytes in " + SecondsText(f.seconds) + ", " + RateText(f.Rate()) + ", " +
           Plural(f.retries, "retry", "retries");
}

CliReport::CliReport(LogFunction log, ProgressFunction progress)
    : log_(std::move(log)), progress_(std::move(progress)) {}

void CliReport::Log(const std::string& line) {
    lastLine_ = line;
    log_(line);
}

void CliReport::Progress(uint32_t bytes) {
    figures_.bytes = bytes;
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
    if (!started_) return f;
    const bool whole = f.bytes > 0 && f.bytes == f.total;
    const Clock::time_point until = whole ? lastBlock_ : std::min(end_, Clock::now());
    f.seconds = std::chrono::duration<double>(until - start_).count();
    return f;
}
