// trovelin-cli: the window's operations from a shell, and a load into several receivers at
// once. Log lines go to standard output, one a line; progress goes to standard error when it
// is a terminal, and a load or receive ends with a summary line there.
//
// Exit status: 0 when the operation succeeded, 1 when it did not, 2 when the port or the file
// cannot be opened, a file to load is refused, or the command line is wrong.
#include <functional>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli_report.h"
#include "cli/command_line.h"
#include "cli/doctor_report.h"
#include "cli/history.h"
#include "cli/interrupt.h"
#include "cli/job_records.h"
#include "cli/load_image.h"
#include "cli/output.h"
#include "cli/parallel_load.h"
#include "cli/port_listing.h"
#include "cli/port_watching.h"
#include "console/boot_console.h"
#include "console/log_text.h"
#include "console/plain_host.h"
#include "doctor/doctor.h"
#include "journal/image_history.h"
#include "journal/journal.h"
#include "journal/sha256.h"
#include "journal/state_folder.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "serial/port_info.h"
#include "text/language.h"
#include "text/translate.h"
#include "transfer/receive_file.h"
#include "transfer/replacing_file.h"
#ifdef _WIN32
#include "serial/windows_api.h"
#include "journal/file_names.h"

#include <shellapi.h>  // after windows.h, which it needs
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
    // Adapters that gave no port belong in the list too, with why.
    const Diagnosis doctor = Diagnose();
    out.Text(json ? PortsJson(ports, PortlessAdaptersJson(doctor))
                  : PortsText(ports) + PortlessAdaptersText(doctor));
    if (ports.empty() && !json) out.Error("trovelin-cli: " + Tr("Cli", "no serial port found"));
    return ExitOk;
}

int RunDoctor(const Arguments& a, Output& out) {
    const Diagnosis diagnosis = a.doctorPort.empty() ? Diagnose() : DiagnosePort(a.doctorPort);
    out.Text(a.json ? DiagnosisJson(diagnosis) : DiagnosisText(diagnosis));
    return SomethingWrong(diagnosis) ? ExitFailed : ExitOk;
}

// After the line that says a port cannot be opened: why, and what mends it, when the doctor
// knows.
void ExplainFailedOpen(const std::string& port, Output& out) {
    for (const std::string& line : PortFindingLines(port))
        out.Fail(TerminalText(line));
}

// The ports, then their comings and goings until Ctrl-C.
int WatchPorts(bool json, Output& out) {
    PortWatching watching(
        json, [&out](const std::string& text) { out.Text(text); },
        [&out](const std::string& line) { out.Error(line); });
    InterruptWatch interrupt({}, [&watching] { watching.Stop(); });
    return watching.Run();
}

// A report whose progress is the status line, for the one transfer of the run.
CliReport TerminalReport(Output& out) {
    return CliReport([&out](const std::string& line) { out.Log(line); },
                     [&out](const TransferFigures& figures) {
                         if (out.StatusDue()) out.Status(ProgressText(figures));
                     });
}

// The three ways a load or a receive ends, each one sentence with the figures in it.
struct Endings {
    const char* done;
    const char* failed;
    const char* stopped;
};

// The summary line that ends a load or receive, whatever its outcome: "Loaded 65536 of 65536
// bytes in ...", or how far a job got that failed ("Load failed after 12288 of 65536 bytes in
// ...") or that Ctrl-C stopped ("Load stopped after ...").
void Summarize(CliReport& report, bool ok, const Endings& endings, Output& out) {
    report.Finish();
    out.ClearStatus();
    const std::string ending = Tr("Cli", ok ? endings.done : Interrupted() ? endings.stopped : endings.failed);
    out.Error(Fill(ending, {SummaryText(report.Figures())}));
}

const Endings LoadEndings = {TrNoop("Cli", "Loaded %1"), TrNoop("Cli", "Load failed after %1"),
                             TrNoop("Cli", "Load stopped after %1")};
const Endings ReceiveEndings = {TrNoop("Cli", "Received %1"), TrNoop("Cli", "Receive failed after %1"),
                                TrNoop("Cli", "Receive stopped after %1")};

int Load(const Arguments& a, int port, Image& image, Output& out, JobRecord& record,
         Journal& journal) {
    CliReport report = TerminalReport(out);
    std::string failure;
    const bool loaded = Attempt(
        [&] { return LoadInto(port, a.ports.front(), a, *image.file, image, report, journal); },
        [&](const std::string& error) {
            failure = error;
            out.Fail(error);
        });
    Summarize(report, loaded, LoadEndings, out);
    EndTransferRecord(record, loaded, report);
    if (!failure.empty()) record.why = failure;
    return loaded ? ExitOk : ExitFailed;
}

int Receive(const Arguments& a, int port, Output& out, JobRecord& record,
            const std::string& stateFolder) {
    out.Log(Tr("Cli", "Select in reciever menu \"Transfer programm\""));
    CliReport report = TerminalReport(out);
    const bool received = ReceiveFile(port, a.file, report, a.timeout);
    Summarize(report, received, ReceiveEndings, out);
    EndTransferRecord(record, received, report);
    if (received && !WrittenInPlace(a.file)) {
        // The stored file's fingerprint, read back once it is in place: what is on the disk. A
        // device or a pipe gives back nothing of it, or never ends.
        out.Log(FingerprintOfFile(a.file, record.sha256));
        // Asked before this receive is recorded, or it would find itself.
        const std::string known = ReceivedImageLineFrom(stateFolder, record.sha256);
        if (!known.empty()) out.Log(known);
    }
    return received ? ExitOk : ExitFailed;
}

int Erase(const Arguments& a, int port, ConsoleHost& host,
          const std::function<void(const std::string&)>& log) {
    const int seconds = a.timeout ? static_cast<int>(a.timeout->count()) : EraseReactionSeconds;
    if (EraseAllWithin(port, host, seconds)) return ExitOk;
    if (!Interrupted()) {
        log(Fill(Tr("Cli", "No reaction from the receiver within %1 s"), {std::to_string(seconds)}));
    }
    return ExitFailed;
}

// The record's name of a command's operation.
std::string OperationName(const std::string& command) {
    if (command == "init") return "Init boot";
    if (command == "erase") return "ERASE";
    if (command == "restart") return "Restart";
    return command == "load" ? "Load to IRD" : "Load from IRD";
}

int RunJob(const Arguments& a, int port, Image& image, Output& out, JobRecord& record,
           Journal& journal);

// The operations on one port, each recorded once it has ended.
int RunOnPort(const Arguments& a, Output& out, Journal& journal) {
    Image image;
    if (a.command == "load") {
        auto opened = OpenImage(a, journal.Folder(), out);
        if (const int* status = std::get_if<int>(&opened)) return *status;
        image = std::move(std::get<Image>(opened));
    }
    JobRecord record = a.command == "load" ? LoadRecord(a, a.ports.front(), image)
                                           : BeginJob(OperationName(a.command), a.ports.front());
    if (a.command == "receive") record.file = a.file;
    // A receive changes the file only with a whole image, so it is not touched here; what is
    // asked is whether the user may write it and an image can be made beside it.
    std::string why;
    const auto refused = [&] {
        out.Fail(why);
        EndJob(record, false, false, why);
        journal.Record(record);
        return ExitCannotOpen;
    };
    if (a.command == "receive" && !CanReceiveInto(a.file, why)) return refused();

    int port = InvalidHandle;
    CommTimeouts timeouts;
    LineSettings settings;
    if (!OpenPort(port, a.ports.front(), timeouts, settings, &why)) {
        const int status = refused();
        ExplainFailedOpen(a.ports.front(), out);
        return status;
    }
    // Closed before the program ends, after the watch has stopped: the port's driver settings
    // are put back as they were.
    struct Closer {
        int port;
        ~Closer() { ClosePort(port); }
    } closer{port};
    InterruptWatch interrupts({port});
    const int status = RunJob(a, port, image, out, record, journal);
    journal.Record(record);
    return status;
}

int RunJob(const Arguments& a, int port, Image& image, Output& out, JobRecord& record,
           Journal& journal) {
    if (a.command == "load") return Load(a, port, image, out, record, journal);
    if (a.command == "receive") return Receive(a, port, out, record, journal.Folder());
    std::string lastLine;
    const auto log = [&](const std::string& line) {
        lastLine = line;
        out.Log(line);
    };
    PlainConsoleHost host(log, Interrupted);
    int status = ExitFailed;
    Attempt(
        [&] {
            if (a.command == "init") {
                status = InitBoot(port, host) ? ExitOk : ExitFailed;
            } else if (a.command == "erase") {
                status = Erase(a, port, host, log);
            } else {
                RestartReceiver(port, host);
                status = ExitOk;
            }
            return true;
        },
        [&](const std::string& error) {
            lastLine = error;
            out.Fail(error);
        });
    EndJob(record, status == ExitOk, Interrupted(), LastShownLine(lastLine));
    return status;
}

#ifdef _WIN32
// The arguments in UTF-8, as the program holds every name, whatever the code page: Windows
// before 10 (1903) passes main() its arguments in the code page, which has few letters.
std::vector<std::string> Utf8Arguments() {
    std::vector<std::string> utf8;
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 0; arguments && i < count; ++i)
        utf8.push_back(TextOf(arguments[i]));
    LocalFree(arguments);
    return utf8;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);  // the log shows control bytes as Unicode symbols
    std::vector<std::string> utf8 = Utf8Arguments();
    std::vector<char*> utf8Pointers;
    for (std::string& argument : utf8)
        utf8Pointers.push_back(argument.data());
    utf8Pointers.push_back(nullptr);
    if (!utf8.empty()) {
        argc = static_cast<int>(utf8.size());
        argv = utf8Pointers.data();
    }
#endif
    // Before the command line is read (its help and errors are in the language) and before any
    // thread.
    SetLanguage(ChooseLanguage(LanguageOption(argc, argv)));
    auto parsed = ParseCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const Arguments& a = std::get<Arguments>(parsed);

    Output out;
    if (a.command == "ports") return a.watch ? WatchPorts(a.json, out) : ListPorts(a.json, out);
    if (a.command == "history") return PrintHistory(a, out);
    if (a.command == "doctor") return RunDoctor(a, out);

    Journal journal(StateFolder(a.stateDir),
                    [&out](const std::string& line) { out.Error("trovelin-cli: " + line); });
    out.Keep([&journal](const std::string& port, const std::string& text) { journal.Log(port, text); },
             a.Parallel() ? "" : a.ports.front());
    const int status = a.Parallel() ? ParallelLoad(a, out, journal) : RunOnPort(a, out, journal);
    std::cout.flush();
    return status;
}
