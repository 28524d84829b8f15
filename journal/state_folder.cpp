/*
 * Finds the state folder and the log and records paths inside it, without creating any of them.
 */
#include "journal/state_folder.h"

std::string StateFolder(const std::string& chosen) {
    // The command line's choice wins even over TROVELIN_STATE_DIR.
    if (!chosen.empty()) return chosen;
    const std::string set = EnvironmentText("TROVELIN_STATE_DIR");
    return set.empty() ? DefaultStateFolder() : set;
}

std::string LogFolder(const std::string& stateFolder) {
    return TextOf(PathOf(stateFolder) / "log");
}

std::string RecordsFile(const std::string& stateFolder, int number) {
    // Number 1 or below gives records.csv; 2 gives records-2.csv.
    const std::string name =
        number > 1 ? "records-" + std::to_string(number) + ".csv" : "records.csv";
    return TextOf(PathOf(stateFolder) / name);
}
