// What the doctor reads from system files beyond one-line attributes: a line of /etc/group, the
// patterns of the kernel's modules.alias against a device's modalias, and the kernel's command
// line. The input, cut at NUL bytes, gives the group line, the alias text, the modalias and the
// command line. A group read has a name without ':' and members without ',' or blanks; each
// module is named once; each console is a tty's name; and a pattern of plain characters, '*',
// '?' and classes matches exactly where the C library's fnmatch does.
#include <fnmatch.h>

#include <algorithm>
#include <sstream>

#include "doctor/doctor_linux.h"
#include "serial/port_info.h"
#include "fuzz/checks.h"

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool Unique(const std::vector<std::string>& names) {
    for (auto it = names.begin(); it != names.end(); ++it)
        if (std::find(names.begin(), it, *it) != it) return false;
    return true;
}

// A pattern whose meaning fnmatch and the doctor share: printable ASCII, no escape.
bool Comparable(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c > ' ' && c < 0x7F && c != '\\'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> pieces = Pieces(data, size, 4);
    const auto piece = [&](size_t i) { return i < pieces.size() ? pieces[i] : std::string(); };

    GroupEntry group;
    if (ParseGroupLine(piece(0), group)) {
        FUZZ_CHECK(!group.name.empty() && group.name.find(':') == std::string::npos,
                   "a group has a name without ':'");
        for (const std::string& member : group.members)
            FUZZ_CHECK(!member.empty() && member.find(',') == std::string::npos &&
                           std::none_of(member.begin(), member.end(), Blank),
                       "a member is one name");
    }

    const std::string modalias = piece(2);
    const std::vector<std::string> modules = ModulesForAlias(piece(1), modalias);
    FUZZ_CHECK(Unique(modules), "each module is named once");
    for (const std::string& module : modules)
        FUZZ_CHECK(!module.empty() && std::none_of(module.begin(), module.end(), Blank),
                   "a module is one word");
    // Each alias line alone, against fnmatch.
    std::istringstream lines(piece(1));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string keyword, pattern, module;
        if (!(words >> keyword >> pattern >> module) || keyword != "alias" ||
            pattern.compare(0, 4, "usb:") != 0 || !Comparable(pattern) || !Comparable(modalias))
            continue;
        const bool matched = !ModulesForAlias("alias " + pattern + " m", modalias).empty();
        FUZZ_CHECK(matched == (fnmatch(pattern.c_str(), modalias.c_str(), 0) == 0),
                   "a pattern matches where fnmatch says it does");
    }

    const std::vector<std::string> consoles = KernelConsoles("", piece(3));
    FUZZ_CHECK(Unique(consoles), "each console is named once");
    for (const std::string& name : consoles)
        FUZZ_CHECK(!name.empty() && name.find('/') == std::string::npos &&
                       name.find(',') == std::string::npos &&
                       std::none_of(name.begin(), name.end(), Blank),
                   "a console is a tty's name");
    return 0;
}
