#include <cstdlib>
#include <string>

#include "journal/state_folder.h"

std::string DefaultStateFolder() {
    const char* local = std::getenv("LOCALAPPDATA");
    if (local && *local) return std::string(local) + "\\Trovelin";
    return {};
}
