#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/history.h"

namespace {

#ifdef _WIN32
#define PORT_EXAMPLE "COM3"
#define STATE_EXAMPLE "%LOCALAPPDATA%\\Trovelin"
#else
#define PORT_EXAMPLE "/dev/ttyUSB0"
#define STATE_EXAMPLE "$XDG_STATE_HOME/trovelin (~/.local/state/trovelin)"
#endif

const char* const Program = "trovelin-cli";

const char* const Footer = R"(
PORT is the serial port, such as )" PORT_EXAMPLE R"( (or a stable name that "ports" shows);
"ports" lists them. "trovelin-cli COMMAND --help" tells more of each command.

Log lines go to standard output, one a line, as the window shows them. A load or receive shows
its progress on standard error when that is a terminal (bytes, per cent, rate, time left) and
ends with a summary line there (bytes, time, mean rate, retries). Ctrl-C stops the operation as
the window's "Abort" does; a second one ends the program at once.

Every log line is also kept, with its date, time and port, in a daily file in the state
folder's log/ (90 days); every job adds a row to its records.csv. The state folder is
--state-dir DIR, else $TROVELIN_STATE_DIR, else )" STATE_EXAMPLE R"(.

Exit status: 0 success, 1 the operation did not succeed, 2 the port or file cannot be opened
or the command line is wrong.)";

// A whole number of seconds, 1 to LongestTimeoutSeconds.
CLI::Validator Seconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const bool digits = !text.empty() && text.size() <= 6 &&
                                std::all_of(text.begin(), text.end(),
                                            [](unsigned char c) { return std::isdigit(c); });
            if (digits) {
                const long value = std::stol(text);
                if (value >= 1 && value <= LongestTimeoutSeconds) return "";
            }
            return "expected a whole number of seconds from 1 to " +
                   std::to_string(LongestTimeoutSeconds) + ", got \"" + text + "\"";
        },
        "");
}

// A command, with what it does in detail before the common text.
CLI::App* Command(CLI::App& app, const std::string& name, const std::string& summary,
                  const std::string& details) {
    CLI::App* command = app.add_subcommand(name, summary);
    command->footer(details.empty() ? Footer : "\n" + details + "\n" + Footer);
    return command;
}

// --port of a command that works on one port.
void AddPort(CLI::App& command, std::vector<std::string>& ports) {
    // One value an option, shown so in the help; a second --port is refused below with a reason.
    command.add_option("--port", ports, "the serial port")
        ->type_name("PORT")
        ->required()
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.callback([&ports] {
        if (ports.size() > 1) {
            throw CLI::ValidationError("--port", "one port only (a load takes several)");
        }
    });
}

CLI::Option* AddTimeout(CLI::App& command, int& seconds, const std::string& what) {
    return command.add_option("--timeout", seconds, what)->type_name("SEC")->check(Seconds());
}

std::string ReadPortList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) throw CLI::ValidationError("--ports-from", "cannot read \"" + path + "\"");
    return text.str();
}

bool LooksLikeAnOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

// "ports, init, erase, restart, load, receive, history or doctor".
std::string CommandNames(const CLI::App& app) {
    const auto commands = app.get_subcommands([](const CLI::App*) { return true; });
    std::string names;
    for (size_t i = 0; i < commands.size(); ++i) {
        names += (i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ") + commands[i]->get_name();
    }
    return names;
}

// Why the command line is wrong: an unknown option or command, or CLI11's own reason. CLI11
// calls an unknown option "an argument that was not expected".
std::string Reason(const CLI::App& app, const CLI::App* command, const CLI::ParseError& error) {
    std::vector<std::string> extras = app.remaining();
    if (command) {
        const std::vector<std::string> own = command->remaining();
        extras.insert(extras.end(), own.begin(), own.end());
        const auto option = std::find_if(extras.begin(), extras.end(), LooksLikeAnOption);
        return option == extras.end() ? error.what() : "unknown option \"" + *option + "\"";
    }
    // Without a command: a value missing ("--state-dir" at the end), a command missing, or a
    // word that is neither.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return error.what();
    const CLI::Option* stateDir = app.get_option("--state-dir");
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        // "--state-dir init --port P": the command was taken for the folder.
        if (stateDir->count() > 0 && stateDir->as<std::string>() == sub->get_name()) {
            return "--state-dir: 1 required DIR missing";
        }
    }
    if (extras.empty()) return "a command is needed (" + CommandNames(app) + ")";
    return std::string(LooksLikeAnOption(extras.front()) ? "unknown option" : "unknown command") +
           " \"" + extras.front() + "\"";
}

// The reason, the command's usage and where to learn more, on standard error.
int UsageError(const CLI::App& app, const CLI::ParseError& error) {
    const CLI::App* command = nullptr;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (sub->parsed() > 0) command = sub;
    }
    const std::string name = command ? std::string(Program) + " " + command->get_name() : Program;
    std::cerr << name << ": " << Reason(app, command, error) << "\n"
              << CLI::Formatter().make_usage(command ? command : &app, name) << "Run \"" << name
              << " --help\" for more.\n";
    return ExitCannotOpen;
}

}  // namespace

std::vector<std::string> PortsFromText(const std::string& text) {
    std::vector<std::string> ports;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto blank = [](unsigned char c) { return std::isspace(c); };
        line.erase(line.begin(), std::find_if_not(line.begin(), line.end(), blank));
        line.erase(std::find_if_not(line.rbegin(), line.rend(), blank).base(), line.end());
        if (!line.empty() && line[0] != '#') ports.push_back(line);
    }
    return ports;
}

std::variant<Arguments, int> ParseCommandLine(int argc, char** argv) {
    Arguments a;
    std::string portsFrom;
    int timeout = 0;

    CLI::App app("Trovelin's operations on a satellite receiver, from a shell.", Program);
    app.set_version_flag("--version", std::string(Program) + " " TROVELIN_VERSION);
    app.require_subcommand(1);
    app.footer(Footer);
    // On Windows CLI11 would take /name for an option: a path such as /tmp/image.img is a file.
    app.allow_windows_style_options(false);
    // Given before or after the command.
    app.fallthrough();
    app.add_option("--state-dir", a.stateDir, "keep the log and the record of jobs in DIR")
        ->type_name("DIR");

    CLI::App* ports = Command(app, "ports", "list the serial ports, each with what it is",
                              "Each port's path, then what it is: for a USB adapter its maker, "
                              "model, serial number and\nUSB id, and its stable name where it "
                              "has one.");
    ports->add_flag("--json", a.json, "print the list as JSON");
    ports->add_flag("--watch", a.watch,
                    "then print a line for each port that appears (+) or goes (-), until "
                    "Ctrl-C;\nwith --json, one object a line");

    CLI::App* init = Command(app, "init", "bring the boot loader to its prompt (\"Init boot\")",
                             "Sends ESC for up to 10 s while you switch the receiver on; "
                             "succeeds when the boot loader\nshows its prompt.");
    AddPort(*init, a.ports);

    CLI::App* erase =
        Command(app, "erase", "erase the firmware; the boot loader stays (\"ERASE\")",
                "Sends the erase command, pauses 2 s, then waits for the receiver to react: 30 s, "
                "or SEC\nseconds with --timeout.");
    AddPort(*erase, a.ports);
    AddTimeout(*erase, timeout, "wait SEC seconds for the reaction (default 30)");

    CLI::App* restart = Command(app, "restart", "restart the receiver out of boot mode", "");
    AddPort(*restart, a.ports);

    CLI::App* load = Command(
        app, "load", "load a file into one receiver, or several at once (\"Load to IRD\")",
        "FILE is a firmware image (UPDATE), SVEC channel data (--svec: UPDB) or Changhong "
        "channel or\nkey data at a flash base (--changhong BASE: CHDATAIMG).\n\n"
        "With several ports (--port more than once, or --ports-from) the image goes into every\n"
        "receiver at once, one thread a port: each log line starts with its port, a table at "
        "the end\ngives each port's outcome (result, bytes, time, rate, retries, and why a "
        "load failed), and\nthe exit status is 0 only when every port took the image.");
    load->add_option("--port", a.ports, "a serial port; once for each receiver")
        ->type_name("PORT")
        ->allow_extra_args(false);
    load->add_option("--ports-from", portsFrom,
                     "the ports named in FILE, one a line (# starts a comment line)")
        ->type_name("FILE");
    CLI::Option* svec = load->add_flag("--svec", a.svec, "SVEC channel data (UPDB)");
    CLI::Option* changhong =
        load->add_option("--changhong", a.changhong,
                         "Changhong data at flash base BASE, e.g. 1FC10000, 1FCE0000, 1FCFC000")
            ->type_name("BASE");
    svec->excludes(changhong);
    load->add_flag("--init", a.init, "run \"init\" first");
    AddTimeout(*load, timeout,
               "give up when the boot loader has not asked for the file within SEC seconds "
               "(default: wait until Ctrl-C)");
    load->add_option("FILE", a.file, "the file to load")->type_name("")->required();
    load->callback([&] {
        if (!portsFrom.empty()) {
            const std::vector<std::string> listed = PortsFromText(ReadPortList(portsFrom));
            if (listed.empty()) {
                throw CLI::ValidationError("--ports-from", "\"" + portsFrom + "\" names no port");
            }
            a.ports.insert(a.ports.end(), listed.begin(), listed.end());
            a.portsFromFile = true;
        }
        if (a.ports.empty()) throw CLI::RequiredError("--port PORT or --ports-from FILE");
        for (auto it = a.ports.begin(); it != a.ports.end(); ++it) {
            if (std::find(a.ports.begin(), it, *it) != it) {
                throw CLI::ValidationError("--port", "\"" + *it + "\" is given twice");
            }
        }
    });

    CLI::App* receive = Command(
        app, "receive", "take an image out of a source receiver into a file (\"Load from IRD\")",
        "Start \"Transfer programm\" in the source receiver's menu; FILE then receives the "
        "image it\nannounces.");
    AddPort(*receive, a.ports);
    AddTimeout(*receive, timeout,
               "give up when the source has not sent a line of its dialogue within SEC seconds "
               "(default: wait until Ctrl-C)");
    receive->add_option("FILE", a.file, "the file to store the image in")
        ->type_name("")
        ->required();

    CLI::App* history = Command(
        app, "history", "print the record of jobs, oldest first",
        "Each Init boot, ERASE, Restart, Load to IRD and Load from IRD of the window and of "
        "trovelin-cli,\nfrom records.csv in the state folder: when, what, the port and its "
        "adapter, the file, its\nbytes and SHA-256, the result and why.");
    history->add_flag("--json", a.json, "print the records as JSON, one object each");
    history
        ->add_option("--since", a.since, "only the jobs started on DATE (YYYY-MM-DD) or later")
        ->type_name("DATE")
        ->check(CLI::Validator([](std::string& text) { return SinceDateProblem(text); }, ""));
    history->add_option("--port", a.historyPort, "only the jobs on PORT")->type_name("PORT");

    CLI::App* doctor = Command(
        app, "doctor", "say why a port is missing, vanishes or will not open, and what mends it",
        "Lists every USB serial adapter with its chip, its ports and its driver, then each "
        "problem found\nwith the command or step that mends it. Opens no port. Warnings (a "
        "program set to touch\nadapters plugged in later, the console) do not count as "
        "problems.\n\nExit status: 0 when no problem is found, 1 when one is.");
    doctor->add_flag("--json", a.json, "print the adapters and findings as JSON");
    doctor->add_option("--port", a.doctorPort, "look at PORT only: why it is missing or will not open")
        ->type_name("PORT");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(app, e);
    }

    a.command = app.get_subcommands().front()->get_name();
    if (timeout > 0) a.timeout = std::chrono::seconds(timeout);
    return a;
}
