#include "cli/parallel_load.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <thread>

#include "cli/interrupt.h"
#include "cli/load_image.h"
#include "console/log_text.h"
#include "serial/port.h"

namespace {

// The status line of the ports together: their bytes and rates added up, and the time left
// of the slowest.
class ProgressBoard {
  public:
    ProgressBoard(Output& out, size_t ports) : out_(out), figures_(ports) {}

    void Update(size_t slot, const TransferFigures& figures) {
        std::lock_guard lock(mutex_);
        figures_[slot] = figures;
        if (!out_.StatusDue()) return;
        uint64_t bytes = 0, total = 0;
        double rate = 0, left = 0;
        for (const auto& f : figures_) {
            bytes += f.bytes;
            total += f.total;
            rate += f.Rate();
            if (f.Rate() > 0) left = std::max(left, (f.total - f.bytes) / f.Rate());
        }
        std::string text = std::to_string(figures_.size()) + " ports  " + std::to_string(bytes) +
                           " / " + std::to_string(total) + " bytes";
        if (total > 0) text += "  " + std::to_string(bytes * 100 / total) + " %";
        if (rate > 0) text += "  " + RateText(rate) + "  " + DurationText(left) + " left";
        out_.Status(text);
    }

  private:
    Output& out_;
    std::mutex mutex_;
    std::vector<TransferFigures> figures_;
};

// The last line that a log entry shows (a boot loader's text may span several).
std::string LastShownLine(const std::string& entry) {
    std::string text = DisplayText(entry);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// The load on one port, on its own thread.
void LoadOnPort(int port, const Arguments& a, uint32_t size, PortOutcome& outcome, Output& out,
                ProgressBoard& board, size_t slot) {
    const std::string prefix = outcome.port + ":";
    CliReport report([&](const std::string& line) { out.Log(line, prefix); },
                     [&](const TransferFigures& figures) { board.Update(slot, figures); });
    FileOfBytes file;
    file.Assign(a.file);
    bool loaded = false;
    if (file.OpenForReading()) {
        loaded = Attempt([&] { return LoadInto(port, a, file, size, report); },
                         [&](const std::string& error) { report.Log(error); });
    } else {
        report.Log(file.Error());
    }
    report.Finish();
    outcome.status = loaded ? ExitOk : ExitFailed;
    outcome.figures = report.Figures();
    if (!loaded)
        outcome.why = Interrupted() ? "stopped (Ctrl-C)" : LastShownLine(report.LastLine());
}

}  // namespace

std::string OutcomeTable(const std::vector<PortOutcome>& outcomes) {
    using Row = std::vector<std::string>;
    std::vector<Row> rows = {{"port", "result", "bytes", "time", "rate", "retries", "why"}};
    for (const auto& o : outcomes) {
        rows.push_back({o.port, o.status == ExitOk ? "ok" : "FAILED",
                        std::to_string(o.figures.bytes), SecondsText(o.figures.seconds),
                        RateText(o.figures.Rate()), std::to_string(o.figures.retries), o.why});
    }
    std::vector<size_t> widths(rows[0].size(), 0);
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    // Numbers to the right, words to the left; the last column unpadded.
    const auto numeric = [](size_t c) { return c >= 2 && c <= 5; };
    std::string table;
    for (const auto& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string pad(widths[c] - row[c].size(), ' ');
            if (c > 0) line += "  ";
            line += numeric(c) ? pad + row[c] : c + 1 < row.size() ? row[c] + pad : row[c];
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        table += line + "\n";
    }
    return table;
}

int ParallelLoad(const Arguments& a, Output& out) {
    auto image = OpenImage(a.file, out);
    if (const int* status = std::get_if<int>(&image)) return *status;
    const uint32_t size = std::get<Image>(image).size;

    std::vector<PortOutcome> outcomes(a.ports.size());
    std::vector<int> handles(a.ports.size(), InvalidHandle);
    for (size_t i = 0; i < a.ports.size(); ++i) {
        outcomes[i].port = a.ports[i];
        CommTimeouts timeouts;
        LineSettings settings;
        if (!OpenPort(handles[i], a.ports[i], timeouts, settings, &outcomes[i].why)) {
            outcomes[i].status = ExitCannotOpen;
            out.Error("trovelin-cli: " + outcomes[i].why);
        }
    }
    std::vector<int> open;
    std::copy_if(handles.begin(), handles.end(), std::back_inserter(open),
                 [](int handle) { return handle != InvalidHandle; });
    {
        InterruptWatch interrupts(open);
        ProgressBoard board(out, a.ports.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < a.ports.size(); ++i) {
            if (handles[i] == InvalidHandle) continue;
            threads.emplace_back(LoadOnPort, handles[i], std::cref(a), size, std::ref(outcomes[i]),
                                 std::ref(out), std::ref(board), i);
        }
        for (auto& thread : threads)
            thread.join();
    }
    for (int handle : open)
        ClosePort(handle);

    out.ClearStatus();
    out.Text(OutcomeTable(outcomes));
    int status = ExitOk;
    for (const auto& o : outcomes)
        status = std::max(status, o.status);
    return status;
}
