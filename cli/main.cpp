// trovelin-cli: the window's operations from a shell, and a load into several receivers at
// once. Log lines go to standard output, one a line; progress goes to standard error when it
// is a terminal, and a load or receive ends with a summary line there.
//
// Exit status: 0 when the operation succeeded, 1 when it did not, 2 when the port or the file
// cannot be opened or the command line is wrong.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli_report.h"
#include "cli/command_line.h"
#include "cli/interrupt.h"
#include "cli/load_image.h"
#include "cli/output.h"
#include "cli/parallel_load.h"
#include "cli/port_listing.h"
#include "console/boot_console.h"
#include "console/plain_host.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "serial/port_info.h"
#include "transfer/receive_file.h"
#include "transfer/replacing_file.h"
#ifdef _WIN32
#include "serial/windows_api.h"
#endif

namespace {

int ListPorts(bool json, Output& out) {
    std::vector<PortInfo> ports;
    try {
        ports = ListPortInfo();
    } catch (const Exception& error) {
        out.Error(std::string("trovelin-cli: ") + error.what());
        return ExitFailed;
    }
    out.Text(json ? PortsJson(ports) : PortsText(ports));
    if (ports.empty() && !json) out.Error("trovelin-cli: no serial port found");
    return ExitOk;
}

// A report whose progress is the status line, for the one transfer of the run.
CliReport TerminalReport(Output& out) {
    return CliReport([&out](const std::string& line) { out.Log(line); },
                     [&out](const TransferFigures& figures) {
                         if (out.StatusDue()) out.Status(ProgressText(figures));
                     });
}

// The summary line that ends a load or receive, whatever its outcome.
void Summarize(CliReport& report, const std::string& what, Output& out) {
    report.Finish();
    out.ClearStatus();
    out.Error(what + " " + SummaryText(report.Figures()));
}

int Load(const Arguments& a, int port, Image& image, Output& out) {
    CliReport report = TerminalReport(out);
    const bool loaded =
        Attempt([&] { return LoadInto(port, a, *image.file, image.size, report); },
                [&out](const std::string& error) { out.Error("trovelin-cli: " + error); });
    Summarize(report, "Loaded", out);
    return loaded ? ExitOk : ExitFailed;
}

int Receive(const Arguments& a, int port, Output& out) {
    out.Log("Select in reciever menu \"Transfer programm\"");
    CliReport report = TerminalReport(out);
    const bool received = ReceiveFile(port, a.file, report, a.timeout);
    Summarize(report, "Received", out);
    return received ? ExitOk : ExitFailed;
}

int Erase(const Arguments& a, int port, ConsoleHost& host, Output& out) {
    const int seconds = a.timeout ? static_cast<int>(a.timeout->count()) : EraseReactionSeconds;
    if (EraseAllWithin(port, host, seconds)) return ExitOk;
    if (!Interrupted()) {
        out.Log("No reaction from the receiver within " + std::to_string(seconds) + " s");
    }
    return ExitFailed;
}

// The operations on one port.
int RunOnPort(const Arguments& a, Output& out) {
    Image image;
    if (a.command == "load") {
        auto opened = OpenImage(a.file, out);
        if (const int* status = std::get_if<int>(&opened)) return *status;
        image = std::move(std::get<Image>(opened));
    }
    // A receive replaces the file only with a whole image, so it is not touched here; what is
    // asked is whether an image can be written beside it.
    std::string why;
    if (a.command == "receive" && !CanReceiveInto(a.file, why)) {
        out.Error("trovelin-cli: " + why);
        return ExitCannotOpen;
    }

    int port = InvalidHandle;
    CommTimeouts timeouts;
    LineSettings settings;
    if (!OpenPort(port, a.ports.front(), timeouts, settings, &why)) {
        out.Error("trovelin-cli: " + why);
        return ExitCannotOpen;
    }
    // Closed before the program ends, after the watch has stopped: the port's driver settings
    // are put back as they were.
    struct Closer {
        int port;
        ~Closer() { ClosePort(port); }
    } closer{port};
    InterruptWatch interrupts({port});
    PlainConsoleHost host([&out](const std::string& line) { out.Log(line); }, Interrupted);
    if (a.command == "load") return Load(a, port, image, out);
    if (a.command == "receive") return Receive(a, port, out);
    int status = ExitFailed;
    Attempt(
        [&] {
            if (a.command == "init") {
                status = InitBoot(port, host) ? ExitOk : ExitFailed;
            } else if (a.command == "erase") {
                status = Erase(a, port, host, out);
            } else {
                RestartReceiver(port, host);
                status = ExitOk;
            }
            return true;
        },
        [&out](const std::string& error) { out.Error("trovelin-cli: " + error); });
    return status;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);  // the log shows control bytes as Unicode symbols
#endif
    auto parsed = ParseCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const Arguments& a = std::get<Arguments>(parsed);

    Output out;
    int status = a.command == "ports" ? ListPorts(a.json, out)
                 : a.Parallel()       ? ParallelLoad(a, out)
                                      : RunOnPort(a, out);
    std::cout.flush();
    return status;
}
