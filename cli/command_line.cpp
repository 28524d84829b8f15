/*
 * Turns argv into Arguments for the program. ParseCommandLine builds a CLI11 app with translated
 * help and one subcommand per operation, whose options write straight into a local Arguments and a
 * few locals. Values are checked in three places: validators on single values (Seconds, --lang,
 * --since), subcommand callbacks that run once a command is parsed (one --port, the load's port
 * list), and the tail of ParseCommandLine (the timeout). Every ParseError, including those thrown
 * from a callback, goes to UsageError, which prints a translated reason and the command's usage
 * and returns exit status 2.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/history.h"
#include "cli/output.h"
#include "cli/text_table.h"
#include "text/language.h"
#include "text/translate.h"

namespace {

#ifdef _WIN32
// These fill %1 and %2 of the footer; the state folder's default differs by platform.
const char* const PortExample = "COM3";
const char* const StateExample = "%LOCALAPPDATA%\\Trovelin";
#else
const char* const PortExample = "/dev/ttyUSB0";
const char* const StateExample = "$XDG_STATE_HOME/trovelin (~/.local/state/trovelin)";
#endif

// The app's name, the prefix of the version line and the start of every usage error's first line.
const char* const Program = "trovelin-cli";

// What every command shares, said once in the program's --help.
std::string Footer() {
    // The whole text is one Tr entry, line breaks included, so it is shown as its translation lays
    // it out.
    return "\n" + Fill(Tr("CliHelp",
                   "PORT is the serial port, such as %1 (or a stable name that \"ports\" shows);\n"
                   "\"ports\" lists them. \"trovelin-cli COMMAND --help\" tells more of each command.\n"
                   "\n"
                   "Log lines go to standard output, one a line, as the window shows them. A load or receive shows\n"
                   "its progress on standard error when that is a terminal (bytes, per cent, rate, time left) and\n"
                   "ends with a summary line there (bytes, time, mean rate, retries). Ctrl-C stops the operation as\n"
                   "the window's \"Abort\" does; a second one ends the program at once.\n"
                   "\n"
                   "Every log line is also kept, with its date, time and port, in a daily file in the state\n"
                   "folder's log/ (90 days); every job adds a row to its records.csv. The state folder is\n"
                   "--state-dir DIR, else $TROVELIN_STATE_DIR, else %2.\n"
                   "\n"
                   "Exit status: 0 success, 1 the operation did not succeed, 2 the port or file cannot be opened\n"
                   "or the command line is wrong."),
                {PortExample, StateExample});
}

// "a, b or c".
std::string OneOf(const std::vector<std::string>& names) {
    // Each name after the first is added with a comma, except the last, which gets the translated
    // "or". For a, b, c the list grows to "a", then "a, b", then "a, b or c". No names give an
    // empty string, one name gives itself alone, and two give "a or b".
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i == 0) list = names[i];
        else if (i + 1 == names.size()) list = Fill(Tr("Cli", "%1 or %2"), {list, names[i]});
        else list += ", " + names[i];
    }
    return list;
}

// Every code that Languages() lists, in its order; used both to describe --lang and to accept its
// value.
std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const LanguageInfo& language : Languages())
        codes.push_back(language.code);
    return codes;
}

// A whole number of seconds, 1 to LongestTimeoutSeconds.
CLI::Validator Seconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // At most six digits keeps std::stol from overflowing or throwing. A sign, a space or
            // a fraction such as "1.5" fails the digit test, "0" and "86401" fail the range, and
            // all get the same message.
            const bool digits = !text.empty() && text.size() <= 6 &&
                                std::all_of(text.begin(), text.end(),
                                            [](unsigned char c) { return std::isdigit(c); });
            if (digits) {
                const long value = std::stol(text);
                // An empty string tells CLI11 the value is accepted; any other string is the
                // reason it was refused.
                if (value >= 1 && value <= LongestTimeoutSeconds) return "";
            }
            return Fill(Tr("Cli", "expected a whole number of seconds from 1 to %1, got \"%2\""),
                        {std::to_string(LongestTimeoutSeconds), text});
        },
        "");
}

// A command, with what it does in detail, then where the common text is.
CLI::App* Command(CLI::App& app, const std::string& name, const std::string& summary,
                  const std::string& details) {
    CLI::App* command = app.add_subcommand(name, summary);
    const std::string pointer =
        Tr("CliHelp", "The port names, the log, the state folder and the exit status: \"trovelin-cli --help\".");
    // The footer is the details, a blank line, then the pointer to the program's --help. With no
    // details, as for restart, it is only the pointer.
    command->footer("\n" + (details.empty() ? "" : details + "\n\n") + pointer);
    return command;
}

// --port of a command that works on one port.
void AddPort(CLI::App& command, std::vector<std::string>& ports) {
    // One value an option, shown so in the help; a second --port is refused below with a reason.
    command.add_option("--port", ports, Tr("CliHelp", "the serial port"))
        ->type_name("PORT")
        ->required()
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // CLI11 runs this after the command's options are parsed, so a second --port, which TakeAll
    // has kept, is found here and reported as a ValidationError that UsageError prints. The lambda
    // holds a reference to the caller's vector, which must live until the parse is over.
    command.callback([&ports] {
        if (ports.size() > 1) {
            throw CLI::ValidationError("--port", Tr("Cli", "one port only (a load takes several)"));
        }
    });
}

// Every command with --timeout writes the same int. Only one command is parsed, so it holds that
// command's value, or 0 when --timeout was not given, since Seconds refuses 0.
CLI::Option* AddTimeout(CLI::App& command, int& seconds, const std::string& what) {
    return command.add_option("--timeout", seconds, what)->type_name("SEC")->check(Seconds());
}

std::string ReadPortList(const std::string& path) {
    // The whole file is read in binary, so a CRLF file keeps its \r for PortsFromText to trim. A
    // file that cannot be opened leaves in failed, and that becomes a ValidationError for
    // --ports-from.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) {
        throw CLI::ValidationError("--ports-from", Fill(Tr("Cli", "cannot read \"%1\""), {path}));
    }
    return text.str();
}

bool LooksLikeAnOption(const std::string& word) {
    // A lone "-" does not count as an option, so Reason treats it as a word, not as an unknown
    // option.
    return word.size() > 1 && word[0] == '-';
}

// "ports, init, erase, restart, load, receive, history or doctor".
std::string CommandNames(const CLI::App& app) {
    std::vector<std::string> names;
    // A filter that accepts all returns every command in the order ParseCommandLine adds them.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(command->get_name());
    return OneOf(names);
}

// CLI11's own reason in the language: its messages have a fixed shape, of which the names are
// ours. One it does not say so is shown as it is.
std::string CliReason(const CLI::ParseError& error) {
    // Each branch matches CLI11's English text by its fixed words and fills the translated pattern
    // with the parts that are names. When the text does not have the expected shape, the branch
    // falls through and the English message is returned unchanged.
    const std::string what = error.what();
    // The message must be strictly longer than the tail, so a match always leaves a name in front
    // of it.
    const auto ends = [&](const std::string& tail) {
        return what.size() > tail.size() && what.compare(what.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (dynamic_cast<const CLI::RequiredError*>(&error) && ends(" is required")) {
        // 12 is the length of " is required"; what is left is the option's name, as in "--port is
        // required".
        return Fill(Tr("Cli", "%1 is required"), {what.substr(0, what.size() - 12)});
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        // "--port: 1 required PORT missing"
        const size_t colon = what.find(": ");
        const size_t required = what.find(" required ", colon == std::string::npos ? 0 : colon);
        if (colon != std::string::npos && required != std::string::npos && ends(" missing")) {
            // For "--port: 1 required PORT missing" (31 characters), colon is 6 and required is 9.
            // The count starts at 8 and is 1 long, giving "1". The type starts after the 10
            // characters of " required ", at 19, and stops 8 characters (" missing") before the
            // end, giving "PORT".
            const std::string count = what.substr(colon + 2, required - colon - 2);
            const std::string type = what.substr(required + 10, what.size() - 8 - required - 10);
            return Fill(Tr("Cli", "%1: %2 required %3 missing"), {what.substr(0, colon), count, type});
        }
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::string one = "The following argument was not expected: ";
        const std::string more = "The following arguments were not expected: ";
        // rfind at position 0 only tests whether what starts with the English prefix; the rest is
        // the list of words as CLI11 gave it.
        if (what.rfind(one, 0) == 0) {
            return Fill(Tr("Cli", "The following argument was not expected: %1"), {what.substr(one.size())});
        }
        if (what.rfind(more, 0) == 0) {
            return Fill(Tr("Cli", "The following arguments were not expected: %1"), {what.substr(more.size())});
        }
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error)) {
        const size_t at = what.find(" excludes ");
        if (at != std::string::npos) {
            // 10 is the length of " excludes "; the text on either side of it is an option's name,
            // as with --svec and --changhong.
            return Fill(Tr("Cli", "%1 excludes %2"), {what.substr(0, at), what.substr(at + 10)});
        }
    }
    return what;
}

// Why the command line is wrong: an unknown option or command, or CLI11's own reason. CLI11
// calls an unknown option "an argument that was not expected".
std::string Reason(const CLI::App& app, const CLI::App* command, const CLI::ParseError& error) {
    const std::string unknownOption = Tr("Cli", "unknown option \"%1\"");
    // Leftover words of the app come first, then those of the command. With a command, only a
    // leftover word shaped like an option changes the reason; otherwise CliReason's wording
    // stands.
    std::vector<std::string> extras = app.remaining();
    if (command) {
        const std::vector<std::string> own = command->remaining();
        extras.insert(extras.end(), own.begin(), own.end());
        const auto option = std::find_if(extras.begin(), extras.end(), LooksLikeAnOption);
        return option == extras.end() ? CliReason(error) : Fill(unknownOption, {*option});
    }
    // Without a command: a value missing ("--state-dir" at the end), a command missing, or a
    // word that is neither.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return CliReason(error);
    // A value that its check refused ("--lang xx"), before any command.
    if (dynamic_cast<const CLI::ValidationError*>(&error)) return error.what();
    // When --state-dir or --lang stands before the command without a value, CLI11 takes the
    // command's name as that value and then finds no command. For "--state-dir init --port P" the
    // last value of --state-dir is "init", so the reason becomes "--state-dir: 1 required DIR
    // missing" instead of a call for a command.
    for (const char* name : {"--state-dir", "--lang"}) {
        const CLI::Option* option = app.get_option(name);
        for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
            // "--state-dir init --port P": the command was taken for the folder.
            // As given: as<>() would check it again, and a wrong --lang would throw here.
            const std::vector<std::string>& given = option->results();
            if (!given.empty() && given.back() == sub->get_name()) {
                return Fill(Tr("Cli", "%1: %2 required %3 missing"), {name, "1", option->get_type_name()});
            }
        }
    }
    // With no leftover word, no command was given at all. Otherwise the first leftover word is
    // named as an unknown option or an unknown command, as LooksLikeAnOption decides.
    if (extras.empty()) return Fill(Tr("Cli", "a command is needed (%1)"), {CommandNames(app)});
    return Fill(LooksLikeAnOption(extras.front()) ? unknownOption : Tr("Cli", "unknown command \"%1\""),
                {extras.front()});
}

// CLI11 pads an option's name to its column by bytes, and a Russian letter is two: padded here
// by characters.
class ColumnFormatter : public CLI::Formatter {
  public:
    std::string make_option(const CLI::Option* option, bool positional) const override {
        const std::string name = "  " + make_option_name(option, positional) + make_option_opts(option);
        const std::string description = make_option_desc(option);
        // Suppose the column is 30. A name "  --port PORT" 13 characters wide is followed by 17
        // spaces. A name 30 or wider puts its description on the next line, indented by the
        // column. A name that wide with no description gets no padding.
        const size_t column = get_column_width(), shown = Width(name);
        std::string text = name;
        if (!description.empty() && shown >= column) {
            text += "\n" + std::string(column, ' ');
        } else if (shown < column) {
            text += std::string(column - shown, ' ');
        }
        // Each line break inside the description is followed by the column's width in spaces, so
        // its later lines start under its first.
        for (const char c : description) {
            text += c;
            if (c == '\n') text += std::string(column, ' ');
        }
        return text + "\n";
    }
};

// CLI11's own words in the language: the help's headings and marks.
std::shared_ptr<CLI::Formatter> Formatter() {
    // Each label swaps one of CLI11's English words in usage and help for the translated one. A
    // new formatter is made for each use: once for the app and again in UsageError.
    auto formatter = std::make_shared<ColumnFormatter>();
    formatter->label("Usage", Tr("CliHelp", "Usage"));
    formatter->label("OPTIONS", Tr("CliHelp", "OPTIONS"));
    formatter->label("SUBCOMMAND", Tr("CliHelp", "SUBCOMMAND"));
    formatter->label("SUBCOMMANDS", Tr("CliHelp", "SUBCOMMANDS"));
    formatter->label("Positionals", Tr("CliHelp", "Positionals"));
    formatter->label("REQUIRED", Tr("CliHelp", "REQUIRED"));
    formatter->label("Excludes", Tr("CliHelp", "Excludes"));
    formatter->label("Needs", Tr("CliHelp", "Needs"));
    return formatter;
}

// The reason, the command's usage and where to learn more, on standard error.
int UsageError(const CLI::App& app, const CLI::ParseError& error) {
    // The command is the subcommand CLI11 started to parse, even if its parse failed halfway; with
    // none, the usage shown is the program's own.
    const CLI::App* command = nullptr;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (sub->parsed() > 0) command = sub;
    }
    const std::string name = command ? std::string(Program) + " " + command->get_name() : Program;
    WriteErr(name + ": " + Reason(app, command, error) + "\n" +
             Formatter()->make_usage(command ? command : &app, name) +
             Fill(Tr("Cli", "Run \"%1 --help\" for more."), {name}) + "\n");
    // Every usage error gives 2, the status the header shares with a port or file that cannot be
    // opened.
    return ExitCannotOpen;
}

// The option groups and the help flag of every command, once all are made.
void TranslateGroups(CLI::App& app) {
    const std::string options = Tr("CliHelp", "Options");
    // Only options still in CLI11's default group "Options" are moved. This must run after every
    // option is added, because an option added later keeps the English group.
    for (CLI::Option* option : app.get_options()) {
        if (option->get_group() == "Options") option->group(options);
    }
    // Each command has its own help flag, reached through the recursion below.
    if (CLI::Option* help = app.get_help_ptr()) help->description(Tr("CliHelp", "Print this help message and exit"));
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        command->group(Tr("CliHelp", "Subcommands"));
        TranslateGroups(*command);
    }
}

}  // namespace

// The last --lang or --lang=X before "--" wins, and a --lang that ends the line has no value and
// is ignored. A value that names no known code gives an empty string, so the texts stay in the
// default language; the parser then refuses that value with its own reason.
std::string LanguageOption(int argc, char** argv) {
    std::string value;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") break;
        if (word == "--lang" && i + 1 < argc) value = argv[i + 1];
        if (word.rfind("--lang=", 0) == 0) value = word.substr(7);
    }
    const std::vector<std::string> codes = LanguageCodes();
    return std::find(codes.begin(), codes.end(), value) != codes.end() ? value : "";
}

std::vector<std::string> PortsFromText(const std::string& text) {
    std::vector<std::string> ports;
    std::istringstream lines(text);
    // Lines are split on \n only; trimming with isspace also drops the \r of a CRLF file. A #
    // marks a comment only at the start of a trimmed line, so "COM3 # spare" is kept whole. For "
    // COM3\r\n\n# spare\n/dev/ttyUSB1" the ports are COM3 and /dev/ttyUSB1.
    for (std::string line; std::getline(lines, line);) {
        const auto blank = [](unsigned char c) { return std::isspace(c); };
        line.erase(line.begin(), std::find_if_not(line.begin(), line.end(), blank));
        line.erase(std::find_if_not(line.rbegin(), line.rend(), blank).base(), line.end());
        if (!line.empty() && line[0] != '#') ports.push_back(line);
    }
    return ports;
}

std::variant<Arguments, int> ParseCommandLine(int argc, char** argv) {
    // The options write into a, portsFrom and timeout, and the load callback reads them, so the
    // app holds references to these locals for the whole parse.
    Arguments a;
    std::string portsFrom;
    int timeout = 0;

    CLI::App app(Tr("CliHelp", "Trovelin's operations on a satellite receiver, from a shell."), Program);
    app.formatter(Formatter());
    app.set_version_flag("--version", std::string(Program) + " " TROVELIN_VERSION,
                         Tr("CliHelp", "Display program version information and exit"));
    // Exactly one command: without one, parse throws and Reason explains why; with one,
    // get_subcommands() below is never empty.
    app.require_subcommand(1);
    app.footer(Footer());
    // On Windows CLI11 would take /name for an option: a path such as /tmp/image.img is a file.
    app.allow_windows_style_options(false);
    // Given before or after the command.
    app.fallthrough();
    // Declared on the app, so with fallthrough it may stand on either side of the command.
    app.add_option("--state-dir", a.stateDir, Tr("CliHelp", "keep the log and the record of jobs in DIR"))
        ->type_name("DIR");
    // Taken from the command line before all this (the texts are in the language); here so
    // that it is shown, and refused when it names none we speak.
    std::string language;
    app.add_option("--lang", language,
                   Fill(Tr("CliHelp", "the language of the messages: %1 (else $%2, else the system's)"),
                        {OneOf(LanguageCodes()), LanguageVariable}))
        ->type_name("LANG")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // The same list LanguageOption accepts, so any value refused here was also dropped
                // there.
                const std::vector<std::string> codes = LanguageCodes();
                if (std::find(codes.begin(), codes.end(), text) != codes.end()) return "";
                return Fill(Tr("Cli", "expected %1, got \"%2\""), {OneOf(codes), text});
            },
            ""));

    CLI::App* ports = Command(app, "ports", Tr("CliHelp", "list the serial ports, each with what it is"),
                              Tr("CliHelp", "Each port's path, then what it is: for a USB adapter its maker, "
                                            "model, serial number and\nUSB id, and its stable name where it "
                                            "has one."));
    ports->add_flag("--json", a.json, Tr("CliHelp", "print the list as JSON"));
    ports->add_flag("--watch", a.watch,
                    Tr("CliHelp", "then print a line for each port that appears (+) or goes (-), until "
                                  "Ctrl-C;\nwith --json, one object a line"));

    CLI::App* init = Command(app, "init", Tr("CliHelp", "bring the boot loader to its prompt (\"Init boot\")"),
                             Tr("CliHelp", "Sends ESC for up to 10 s while you switch the receiver on; "
                                           "succeeds when the boot loader\nshows its prompt."));
    // init, erase, restart and receive all write a.ports, but only the parsed command's option
    // fills it.
    AddPort(*init, a.ports);

    CLI::App* erase =
        Command(app, "erase", Tr("CliHelp", "erase the firmware; the boot loader stays (\"ERASE\")"),
                Tr("CliHelp", "Sends the erase command, pauses 2 s, then waits for the receiver to react: 30 s, "
                              "or SEC\nseconds with --timeout."));
    AddPort(*erase, a.ports);
    AddTimeout(*erase, timeout, Tr("CliHelp", "wait SEC seconds for the reaction (default 30)"));

    CLI::App* restart = Command(app, "restart", Tr("CliHelp", "restart the receiver out of boot mode"), "");
    AddPort(*restart, a.ports);

    CLI::App* load = Command(
        app, "load", Tr("CliHelp", "load a file into one receiver, or several at once (\"Load to IRD\")"),
        Tr("CliHelp", "FILE is a firmware image (UPDATE), SVEC channel data (--svec: UPDB) or Changhong "
        "channel or\nkey data at a flash base (--changhong BASE: CHDATAIMG).\n\n"
        "With several ports (--port more than once, or --ports-from) the image goes into every\n"
        "receiver at once, one thread a port: each log line starts with its port, a table at "
        "the end\ngives each port's outcome (result, bytes, time, rate, retries, and why a "
        "load failed), and\nthe exit status is 0 only when every port took the image.") +
        "\n\n" +
        Tr("CliHelp", "FILE is checked before anything goes to the line: an empty file, one too large "
        "to announce,\nand one whose first bytes show an archive, a compressed file, a web page, a "
        "document or a\nprogram are refused with exit status 2, and nothing is sent, not even "
        "--init's ESC. --force\nloads the last kind all the same."));
    // Unlike AddPort's --port, this one is neither required nor limited to one, because the
    // callback below needs a port from --port or --ports-from and collects both.
    load->add_option("--port", a.ports, Tr("CliHelp", "a serial port; once for each receiver"))
        ->type_name("PORT")
        ->allow_extra_args(false);
    load->add_option("--ports-from", portsFrom,
                     Tr("CliHelp", "the ports named in FILE, one a line (# starts a comment line)"))
        ->type_name("FILE");
    CLI::Option* svec = load->add_flag("--svec", a.svec, Tr("CliHelp", "SVEC channel data (UPDB)"));
    CLI::Option* changhong =
        load->add_option("--changhong", a.changhong,
                         Tr("CliHelp", "Changhong data at flash base BASE, e.g. 1FC10000, 1FCE0000, 1FCFC000"))
            ->type_name("BASE");
    // Giving both throws an ExcludesError, which CliReason rewords with the two option names.
    svec->excludes(changhong);
    load->add_flag("--init", a.init, Tr("CliHelp", "run \"init\" first"));
    load->add_flag("--force", a.force,
                   Tr("CliHelp", "load FILE even when it looks like an archive, a web page, a document or a "
                                 "program\n(never an empty file or one too large to announce)"));
    AddTimeout(*load, timeout,
               Tr("CliHelp", "give up when the boot loader has not asked for the file within SEC seconds "
                             "(default: wait until Ctrl-C)"));
    load->add_option("FILE", a.file, Tr("CliHelp", "the file to load"))->type_name("")->required();
    // Runs once load's options are parsed. The file's ports go after those of --port, and
    // portsFromFile is set even when the file names only one port, which makes Parallel() true.
    load->callback([&] {
        if (!portsFrom.empty()) {
            const std::vector<std::string> listed = PortsFromText(ReadPortList(portsFrom));
            if (listed.empty()) {
                throw CLI::ValidationError("--ports-from", Fill(Tr("Cli", "\"%1\" names no port"), {portsFrom}));
            }
            a.ports.insert(a.ports.end(), listed.begin(), listed.end());
            a.portsFromFile = true;
        }
        if (a.ports.empty()) {
            // A RequiredError, so that CliReason turns it into "--port PORT or --ports-from FILE
            // is required" in the language.
            throw CLI::RequiredError(Fill(Tr("Cli", "%1 or %2"), {"--port PORT", "--ports-from FILE"}));
        }
        // Each port is compared only with those before it, so the error names the repeat. For
        // COM3, COM4, COM3 it throws at the third entry, whether the repeat came from --port or
        // from the file.
        for (auto it = a.ports.begin(); it != a.ports.end(); ++it) {
            if (std::find(a.ports.begin(), it, *it) != it) {
                throw CLI::ValidationError("--port", Fill(Tr("Cli", "\"%1\" is given twice"), {*it}));
            }
        }
    });

    CLI::App* receive = Command(
        app, "receive", Tr("CliHelp", "take an image out of a source receiver into a file (\"Load from IRD\")"),
        Tr("CliHelp", "Start \"Transfer programm\" in the source receiver's menu; FILE then receives the "
        "image it\nannounces."));
    AddPort(*receive, a.ports);
    AddTimeout(*receive, timeout,
               Tr("CliHelp", "give up when the source has not sent a line of its dialogue within SEC seconds "
                             "(default: wait until Ctrl-C)"));
    receive->add_option("FILE", a.file, Tr("CliHelp", "the file to store the image in"))
        ->type_name("")
        ->required();

    CLI::App* history = Command(
        app, "history", Tr("CliHelp", "print the record of jobs, oldest first"),
        Tr("CliHelp", "Each Init boot, ERASE, Restart, Load to IRD and Load from IRD of the window and of "
        "trovelin-cli,\nfrom records.csv in the state folder: when, what, the port and its "
        "adapter, the file, its\nbytes and SHA-256, the result and why."));
    history->add_flag("--json", a.json, Tr("CliHelp", "print the records as JSON, one object each"));
    history
        ->add_option("--since", a.since, Tr("CliHelp", "only the jobs started on DATE (YYYY-MM-DD) or later"))
        ->type_name("DATE")
        ->check(CLI::Validator([](std::string& text) { return SinceDateProblem(text); }, ""));
    history->add_option("--port", a.historyPort, Tr("CliHelp", "only the jobs on PORT"))->type_name("PORT");
    history
        ->add_option("--sha256", a.sha256,
                     Tr("CliHelp", "only the jobs of one image: its SHA-256 (64 hexadecimal digits) or a "
                                   "file,\nwhich is hashed"))
        ->type_name("HASH");

    CLI::App* doctor = Command(
        app, "doctor", Tr("CliHelp", "say why a port is missing, vanishes or will not open, and what mends it"),
        Tr("CliHelp", "Lists every USB serial adapter with its chip, its ports and its driver, then each "
        "problem found\nwith the command or step that mends it. Opens no port. Warnings (a "
        "program set to touch\nadapters plugged in later, the console) do not count as "
        "problems.\n\nExit status: 0 when no problem is found, 1 when one is."));
    doctor->add_flag("--json", a.json, Tr("CliHelp", "print the adapters and findings as JSON"));
    doctor->add_option("--port", a.doctorPort, Tr("CliHelp", "look at PORT only: why it is missing or will not open"))
        ->type_name("PORT");

    TranslateGroups(app);

    try {
        // Callbacks run inside parse, so their ValidationError and RequiredError reach the
        // ParseError branch below just like CLI11's own errors.
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help or --version: through our writer, which a Windows console reads right.
        std::ostringstream out, err;
        // app.exit writes the help or version text into out and returns its status, 0 for these.
        const int status = app.exit(e, out, err);
        WriteOut(out.str());
        WriteErr(err.str());
        return status;
    } catch (const CLI::ParseError& e) {
        return UsageError(app, e);
    }

    // The only subcommand CLI11 parsed, by the name it was added under.
    a.command = app.get_subcommands().front()->get_name();
    // 0 means --timeout was absent, since Seconds refuses 0. a.timeout then stays empty and the
    // command uses its own default.
    if (timeout > 0) a.timeout = std::chrono::seconds(timeout);
    return a;
}
