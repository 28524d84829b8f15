// The command line of trovelin-cli, read with CLI11: a command, its options and its file. Every
// command has its own --help; usage errors name the option and show the command's usage.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Exit status: the operation succeeded; it did not; the port or the file cannot be opened or
// the command line is wrong.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitCannotOpen = 2;

// The longest --timeout: a day.
constexpr int LongestTimeoutSeconds = 86400;

struct Arguments {
    std::string command;             // ports, init, erase, restart, load, receive, history or doctor
    bool json = false;               // ports --json, history --json, doctor --json
    std::string stateDir;            // --state-dir: where the log and the record are kept
    std::string since;               // history --since: a date, YYYY-MM-DD
    std::string historyPort;         // history --port
    std::optional<std::string> sha256;  // history --sha256: a SHA-256 or a file to hash
    std::string doctorPort;          // doctor --port
    bool watch = false;              // ports --watch
    std::vector<std::string> ports;  // the --port options, then the lines of --ports-from
    bool portsFromFile = false;      // --ports-from was given: a load on several ports
    bool svec = false;
    std::optional<std::string> changhong;  // the flash base of --changhong
    bool init = false;
    bool force = false;  // load --force: a file that looks like no image is loaded all the same
    std::optional<std::chrono::seconds> timeout;
    std::string file;

    // A load on several receivers at once, each line prefixed with its port, a table at the end.
    bool Parallel() const { return ports.size() > 1 || portsFromFile; }
};

// The arguments, or the exit status when the program ends here: 0 after --help or --version
// (printed on standard output), 2 after a usage error (the reason and the usage on standard
// error).
std::variant<Arguments, int> ParseCommandLine(int argc, char** argv);

// The value of --lang when it names a language we speak, else empty: read before the command
// line is parsed, since the help and the parser's messages are in the language.
std::string LanguageOption(int argc, char** argv);

// The ports that a --ports-from file names: one a line, blanks around it dropped; empty lines
// and lines that start with # are skipped.
std::vector<std::string> PortsFromText(const std::string& text);
