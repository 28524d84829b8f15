#include <cstdlib>
#include <string>

#include "journal/state_folder.h"

// The XDG base directory rules: a relative XDG_STATE_HOME is to be ignored.
std::string DefaultStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/trovelin";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/state/trovelin";
    return {};
}
