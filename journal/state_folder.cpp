#include "journal/state_folder.h"

#include <cstdlib>
#include <filesystem>

std::string StateFolder(const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    const char* set = std::getenv("TROVELIN_STATE_DIR");
    if (set && *set) return set;
    return DefaultStateFolder();
}

std::string LogFolder(const std::string& stateFolder) {
    return (std::filesystem::path(stateFolder) / "log").string();
}

std::string RecordsFile(const std::string& stateFolder) {
    return (std::filesystem::path(stateFolder) / "records.csv").string();
}
