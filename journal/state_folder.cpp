#include "journal/state_folder.h"

std::string StateFolder(const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    const std::string set = EnvironmentText("TROVELIN_STATE_DIR");
    return set.empty() ? DefaultStateFolder() : set;
}

std::string LogFolder(const std::string& stateFolder) {
    return TextOf(PathOf(stateFolder) / "log");
}

std::string RecordsFile(const std::string& stateFolder, int number) {
    const std::string name =
        number > 1 ? "records-" + std::to_string(number) + ".csv" : "records.csv";
    return TextOf(PathOf(stateFolder) / name);
}

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TextOf(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}
