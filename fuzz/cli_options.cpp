// trovelin-cli's command line: the input, cut at NUL bytes, is the arguments, its last piece the
// text of the file "list" that --ports-from may name. What is accepted is whole: a known
// command, the ports it needs, a time-out in its range, a date for --since.
#include <unistd.h>

#include <cctype>
#include <set>

#include "cli/command_line.h"
#include "fuzz/checks.h"
#include "fuzz/scratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceStreams();
    // A --ports-from name is taken from here.
    FUZZ_CHECK(chdir(ScratchFolder().c_str()) == 0, "no scratch folder to work in");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> pieces = Pieces(data, size, 32);
    const std::string list = pieces.back();
    pieces.pop_back();
    WriteFile("list", list);
    for (const std::string& port : PortsFromText(list)) {
        FUZZ_CHECK(!port.empty() && port[0] != '#' && !std::isspace(static_cast<unsigned char>(port.front())) &&
                       !std::isspace(static_cast<unsigned char>(port.back())),
                   "a port listed that is blank, a comment, or padded");
    }

    std::vector<char*> argv = {const_cast<char*>("trovelin-cli")};
    for (std::string& piece : pieces)
        argv.push_back(piece.data());
    argv.push_back(nullptr);
    const auto parsed = ParseCommandLine(static_cast<int>(argv.size() - 1), argv.data());
    if (const int* status = std::get_if<int>(&parsed)) {
        FUZZ_CHECK(*status == ExitOk || *status == ExitCannotOpen, "an exit status of its own");
        return 0;
    }
    const Arguments& a = std::get<Arguments>(parsed);
    static const std::set<std::string> commands = {"ports",   "init",    "erase",  "restart",
                                                   "load",    "receive", "history", "doctor"};
    FUZZ_CHECK(commands.count(a.command) == 1, "an unknown command accepted");
    if (a.command != "ports" && a.command != "history" && a.command != "doctor") {
        FUZZ_CHECK(!a.ports.empty(), "a command that needs a port accepted without one");
        FUZZ_CHECK(a.command == "load" || a.ports.size() == 1, "several ports for one receiver");
    }
    if (a.timeout) {
        FUZZ_CHECK(a.timeout->count() >= 1 && a.timeout->count() <= LongestTimeoutSeconds,
                   "a time-out out of its range accepted");
    }
    FUZZ_CHECK(a.since.empty() || a.since.size() == 10, "a --since that is no date accepted");
    FUZZ_CHECK(!a.force || a.command == "load", "--force accepted outside a load");
    FUZZ_CHECK(!a.sha256 || a.command == "history", "--sha256 accepted outside history");
    return 0;
}
