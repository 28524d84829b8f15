/*
 * The POSIX side of the state folder: the XDG place or HOME, read through getenv.
 */
#include <cstdlib>
#include <string>

#include "journal/state_folder.h"
#include "text/translate.h"

// The XDG base directory rules: a relative XDG_STATE_HOME is to be ignored.
std::string DefaultStateFolder() {
    const std::string state = EnvironmentText("XDG_STATE_HOME");
    if (!state.empty() && state[0] == '/') return state + "/trovelin";
    const std::string home = EnvironmentText("HOME");
    // An empty result reaches StateFolder as no folder, and NoStateFolderReason tells why.
    return home.empty() ? std::string() : home + "/.local/state/trovelin";
}

std::string NoStateFolderReason() {
    return Tr("Journal", "neither HOME nor TROVELIN_STATE_DIR is set");
}

std::string EnvironmentText(const char* name) {
    // An unset variable and one set to empty both come back empty, so they are treated alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}
