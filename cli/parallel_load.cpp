/*
 * Loads one image into several ports at once. ParallelLoad opens every port first, then starts one
 * LoadOnPort thread per opened port and joins them all before closing the ports and printing
 * OutcomeTable. Each thread writes only its own PortOutcome and its own ProgressBoard slot. The
 * board sums the slots into one status line through Output, and the main thread reads the outcomes
 * only after every join.
 */
#include "cli/parallel_load.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <thread>

#include "cli/interrupt.h"
#include "cli/job_records.h"
#include "cli/load_image.h"
#include "cli/port_listing.h"
#include "cli/text_table.h"
#include "console/log_text.h"
#include "doctor/doctor.h"
#include "serial/port.h"
#include "text/translate.h"

namespace {

// The status line of the ports together: their bytes and rates added up, and the time left
// of the slowest.
class ProgressBoard {
  public:
    // figures_ has a slot for every port given, opened or not, and a port that never opened keeps
    // its initial figures in the sums.
    ProgressBoard(Output& out, size_t ports) : out_(out), figures_(ports) {}

    void Update(size_t slot, const TransferFigures& figures) {
        // The figures are stored before the StatusDue check, so an update that draws nothing still
        // counts in the next drawing; Output's own lock is taken while this one is held.
        std::lock_guard lock(mutex_);
        figures_[slot] = figures;
        if (!out_.StatusDue()) return;
        uint64_t bytes = 0, total = 0;
        double rate = 0, left = 0;
        for (const auto& f : figures_) {
            bytes += f.bytes;
            total += f.total;
            rate += f.Rate();
            // The time left is the slowest port's, not a sum. 1000 bytes left at 100 bytes/s and
            // 500 at 250 bytes/s give 10 s, not 12, and a port with no rate yet adds nothing.
            if (f.Rate() > 0) left = std::max(left, (f.total - f.bytes) / f.Rate());
        }
        std::string text = Fill(Tr("Cli", "%1 ports  %2 / %3 bytes"),
                                {std::to_string(figures_.size()), std::to_string(bytes), std::to_string(total)});
        // A whole percent for all ports together, rounded down: 300 of 1200 bytes gives 25.
        if (total > 0) text += "  " + std::to_string(bytes * 100 / total) + " %";
        if (rate > 0) {
            text += "  " + RateText(rate) + "  " + Fill(Tr("Cli", "%1 left"), {DurationText(left)});
        }
        out_.Status(text);
    }

  private:
    Output& out_;
    std::mutex mutex_;
    std::vector<TransferFigures> figures_;
};

// The load on one port, on its own thread.
void LoadOnPort(int port, const Arguments& a, const Image& image, PortOutcome& outcome,
                Output& out, ProgressBoard& board, Journal& journal, size_t slot) {
    JobRecord record = LoadRecord(a, outcome.port, image);
    // Every line this port logs carries its port name, and its progress goes to its own slot of
    // the board.
    CliReport report([&](const std::string& line) { out.Log(line, outcome.port); },
                     [&](const TransferFigures& figures) { board.Update(slot, figures); });
    FileOfBytes file;
    // Each thread opens the file for itself, so no read position is shared between ports.
    file.Assign(a.file);
    bool loaded = false;
    if (file.OpenForReading()) {
        loaded =
            Attempt([&] { return LoadInto(port, outcome.port, a, file, image, report, journal); },
                    [&](const std::string& error) { report.Log(error); });
    } else {
        report.Log(file.Error());
    }
    report.Finish();
    outcome.status = loaded ? ExitOk : ExitFailed;
    outcome.figures = report.Figures();
    if (!loaded)
        outcome.why = Interrupted() ? Tr("Cli", "stopped (Ctrl-C)") : LastShownLine(report.LastLine());
    EndTransferRecord(record, loaded, report);
    journal.Record(record);
}

}  // namespace

std::string OutcomeTable(const std::vector<PortOutcome>& outcomes) {
    std::vector<TableRow> rows = {{Tr("Cli", "port"), Tr("Cli", "result"), Tr("Cli", "bytes"),
                                   Tr("Cli", "time"), Tr("Cli", "rate"), Tr("Cli", "retries"),
                                   Tr("Cli", "why")}};
    for (const auto& o : outcomes) {
        rows.push_back({o.port, o.status == ExitOk ? Tr("Cli", "ok") : Tr("Cli", "FAILED"),
                        std::to_string(o.figures.bytes), SecondsText(o.figures.seconds),
                        RateText(o.figures.Rate()), std::to_string(o.figures.retries), o.why});
    }
    // Numbers to the right, words to the left.
    return TextTable(rows, [](size_t c) { return c >= 2 && c <= 5; });
}

int ParallelLoad(const Arguments& a, Output& out, Journal& journal) {
    auto opened = OpenImage(a, journal.Folder(), out);
    // OpenImage gives either the image or an exit status, and the status ends the command before
    // any port is opened.
    if (const int* status = std::get_if<int>(&opened)) return *status;
    const Image& image = std::get<Image>(opened);

    std::vector<PortOutcome> outcomes(a.ports.size());
    std::vector<int> handles(a.ports.size(), InvalidHandle);
    for (size_t i = 0; i < a.ports.size(); ++i) {
        outcomes[i].port = a.ports[i];
        CommTimeouts timeouts;
        LineSettings settings;
        // A port that fails to open gets its journal record here, since no thread will run for it.
        // Its handle stays InvalidHandle, so the loop below skips it.
        if (!OpenPort(handles[i], a.ports[i], timeouts, settings, &outcomes[i].why)) {
            outcomes[i].status = ExitCannotOpen;
            out.Fail(outcomes[i].why, a.ports[i]);
            // Why, and what mends it, when the doctor knows.
            for (const std::string& line : PortFindingLines(a.ports[i]))
                out.Fail(TerminalText(line), a.ports[i]);
            JobRecord record = LoadRecord(a, a.ports[i], image);
            EndJob(record, false, false, outcomes[i].why);
            journal.Record(record);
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
            threads.emplace_back(LoadOnPort, handles[i], std::cref(a), std::cref(image),
                                 std::ref(outcomes[i]), std::ref(out), std::ref(board),
                                 std::ref(journal), i);
        }
        for (auto& thread : threads)
            thread.join();
    }
    for (int handle : open)
        ClosePort(handle);

    out.ClearStatus();
    out.Text(OutcomeTable(outcomes));
    int status = ExitOk;
    // The command exits with the highest of the ports' statuses, so it stays ExitOk only when
    // every port ended with it.
    for (const auto& o : outcomes)
        status = std::max(status, o.status);
    return status;
}
