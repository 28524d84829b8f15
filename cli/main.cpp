// trovelin-cli: the window's operations from a shell. Log lines go to standard output, one a
// line; progress goes to standard error when it is a terminal.
//
// Exit status: 0 when the operation succeeded, 1 when it did not, 2 when the port or the file
// cannot be opened or the command line is wrong.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/interrupt.h"
#include "console/boot_console.h"
#include "console/log_text.h"
#include "console/plain_host.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "transfer/load_command.h"
#include "transfer/receive_file.h"
#include "transfer/send_file.h"
#ifdef _WIN32
#include "serial/windows_api.h"
#endif

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitCannotOpen = 2;

#ifdef _WIN32
#define PORT_EXAMPLE "COM3"
#else
#define PORT_EXAMPLE "/dev/ttyUSB0"
#endif

const char* const Usage = R"(Usage: trovelin-cli COMMAND [OPTIONS]

Commands:
  ports                          list the machine's serial ports, one a line
  init    --port PORT            bring the boot loader to its prompt ("Init boot"): keeps
                                 sending ESC for up to 10 s while you switch the receiver on
  erase   --port PORT            erase the firmware (the boot loader stays); waits up to 32 s
  restart --port PORT            restart the receiver out of boot mode
  load    --port PORT [--svec | --changhong BASE] [--init] FILE
                                 load FILE into the receiver ("Load to IRD"): a firmware image
                                 (UPDATE), SVEC channel data (--svec, UPDB) or Changhong
                                 channel or key data at flash base BASE (--changhong, CHDATAIMG,
                                 e.g. 1FC10000, 1FCE0000, 1FCFC000); --init runs "init" first
  receive --port PORT FILE       take an image out of a source receiver into FILE ("Load from
                                 IRD"): start "Transfer programm" in the receiver's menu

PORT is the serial port, such as )" PORT_EXAMPLE R"(; "ports" lists them.

Log lines go to standard output; progress to standard error when it is a terminal.
Ctrl-C stops the operation as the window's "Abort" does.

Exit status: 0 success, 1 the operation did not succeed, 2 the port or file cannot be opened
or the command line is wrong.
)";

void PrintLine(const std::string& line) {
    std::cout << DisplayText(line) << std::endl;
}

struct Arguments {
    std::string command;
    std::string port;
    bool svec = false;
    std::optional<std::string> changhong;
    bool init = false;
    std::vector<std::string> files;
};

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments a;
    if (argc < 2) return std::nullopt;
    a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--port") {
            auto v = value();
            if (!v) return std::nullopt;
            a.port = *v;
        } else if (arg == "--svec") {
            a.svec = true;
        } else if (arg == "--changhong") {
            a.changhong = value();
            if (!a.changhong) return std::nullopt;
        } else if (arg == "--init") {
            a.init = true;
        } else if (arg.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            a.files.push_back(arg);
        }
    }
    return a;
}

// Progress as the window's label shows it, overwritten in place on a terminal.
class CliReport : public TransferReport {
  public:
    void Log(const std::string& line) override {
        ClearProgress();
        PrintLine(line);
    }
    void Progress(uint32_t bytes) override {
        if (!isatty(STDERR_FILENO)) return;
        std::string text = HexText(bytes);
        if (total_ > 0) {
            text += " / " + HexText(total_) + "  " +
                    std::to_string(uint64_t{bytes} * 100 / total_) + " %";
        }
        std::cerr << '\r' << text << std::flush;
        shown_ = std::max(shown_, text.size());
    }
    void AnnouncedSize(uint32_t size) override { total_ = size; }
    void Beep() override {}
    bool StopRequested() override { return Interrupted(); }

    // Spaces rather than an escape sequence, which a Windows console may print as it is.
    void ClearProgress() {
        if (shown_) std::cerr << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
        shown_ = 0;
    }

  private:
    uint32_t total_ = 0;
    size_t shown_ = 0;  // the widest progress text on the terminal's line
};

int ListPorts() {
    std::vector<std::string> ports;
    try {
        ListComPorts(ports);
    } catch (const Exception& error) {
        std::cerr << "trovelin-cli: " << error.what() << "\n";
        return ExitFailed;
    }
    for (const auto& port : ports)
        std::cout << port << "\n";
    return ExitOk;
}

bool Open(const std::string& name, int& port) {
    std::string why;
    if (OpenPort(port, name, NormalTimeouts, PortSettings, &why)) return true;
    std::cerr << "trovelin-cli: " << why << "\n";
    return false;
}

int Load(const Arguments& a, int port, ConsoleHost& host) {
    FileOfBytes file;
    file.Assign(a.files[0]);
    if (!file.OpenForReading()) {
        std::cerr << "trovelin-cli: " << file.Error() << "\n";
        return ExitCannotOpen;
    }
    const int64_t size = file.Size();
    if (size < 0 || size > UINT32_MAX) {
        std::cerr << "trovelin-cli: "
                  << (size < 0 ? file.Error() : "\"" + a.files[0] + "\" is too large to load")
                  << "\n";
        return ExitFailed;
    }
    if (a.init && !InitBoot(port, host)) return ExitFailed;

    const LoadMode mode = LoadModeFor(a.svec, a.changhong.has_value());
    const std::string line =
        LoadCommandLine(mode, a.changhong.value_or(""), static_cast<uint32_t>(size));
    if (mode == LoadMode::Chdataimg) PrintLine(LoadCommandLogEntry(mode, line));
    PortWriteText(port, line);
    if (mode != LoadMode::Chdataimg) PrintLine(line);

    CliReport report;
    report.AnnouncedSize(static_cast<uint32_t>(size));
    bool done = SendFile(port, file, static_cast<uint32_t>(size), report);
    report.ClearProgress();
    return done ? ExitOk : ExitFailed;
}

int Receive(const Arguments& a, int port) {
    FileOfBytes file;
    file.Assign(a.files[0]);
    if (!file.CreateEmpty()) {
        std::cerr << "trovelin-cli: " << file.Error() << "\n";
        return ExitCannotOpen;
    }
    PrintLine("Select in reciever menu \"Transfer programm\"");
    CliReport report;
    bool done = ReceiveFile(port, file, report);
    report.ClearProgress();
    return done ? ExitOk : ExitFailed;
}

int Run(const Arguments& a) {
    if (a.command == "ports") return ListPorts();

    const bool needsFile = a.command == "load" || a.command == "receive";
    const bool known =
        needsFile || a.command == "init" || a.command == "erase" || a.command == "restart";
    if (!known || a.port.empty() || a.files.size() != (needsFile ? 1u : 0u) ||
        (a.command != "load" && (a.svec || a.changhong || a.init)) || (a.svec && a.changhong)) {
        std::cerr << Usage;
        return ExitCannotOpen;
    }

    int port = InvalidHandle;
    if (!Open(a.port, port)) return ExitCannotOpen;
    InterruptWatch interrupts(port);
    PlainConsoleHost host(PrintLine, Interrupted);
    try {
        if (a.command == "init") return InitBoot(port, host) ? ExitOk : ExitFailed;
        if (a.command == "erase") return EraseAll(port, host) ? ExitOk : ExitFailed;
        if (a.command == "restart") {
            RestartReceiver(port, host);
            return ExitOk;
        }
        if (a.command == "load") return Load(a, port, host);
        return Receive(a, port);
    } catch (const EAbort&) {
        return ExitFailed;
    } catch (const Exception& error) {
        std::cerr << "trovelin-cli: " << error.what() << "\n";
        return ExitFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);  // the log shows control bytes as Unicode symbols
#endif
    if (argc >= 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
                      !std::strcmp(argv[1], "help"))) {
        std::cout << Usage;
        return ExitOk;
    }
    std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::cerr << Usage;
        return ExitCannotOpen;
    }
    int status = Run(*arguments);
    std::cout.flush();
    return status;
}
