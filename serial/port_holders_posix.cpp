// The holders of a device from /proc: each process's fd directory holds a link per open
// descriptor, whose target is the path of what it has open.
#include "serial/port_holders.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "text/translate.h"

namespace {

namespace fs = std::filesystem;

// The process ID an entry of /proc is named by, or 0 for the entries that are no process.
int ProcessId(const std::string& name) {
    int pid = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, pid);
    return error == std::errc() && at == end && pid > 0 ? pid : 0;
}

bool HoldsDevice(const fs::path& fdDir, const fs::path& device) {
    std::error_code error;
    for (fs::directory_iterator it(fdDir, error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(it->path(), linkError);
        if (!linkError && target == device) return true;
    }
    return false;
}

std::string ProgramName(const fs::path& processDir) {
    std::ifstream in(processDir / "comm");
    std::string name;
    std::getline(in, name);
    return name;
}

}  // namespace

std::vector<PortHolder> PortHolders(const std::string& device, const std::string& procDir) {
    std::error_code error;
    const fs::path real = fs::canonical(device, error);
    if (error) return {};
    std::vector<PortHolder> holders;
    for (fs::directory_iterator it(procDir, error), end; !error && it != end; it.increment(error)) {
        const int pid = ProcessId(it->path().filename().string());
        if (pid == 0 || pid == getpid()) continue;
        if (HoldsDevice(it->path() / "fd", real)) holders.push_back({pid, ProgramName(it->path())});
    }
    std::sort(holders.begin(), holders.end(),
              [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
    return holders;
}

std::string HolderText(const PortHolder& holder) {
    const std::string pid = std::to_string(holder.pid);
    if (holder.name.empty()) return Fill(Tr("Port", "a program (process %1)"), {pid});
    if (holder.name == "ModemManager")
        return Fill(Tr("Port", "%1 (process %2), the modem manager"), {holder.name, pid});
    return Fill(Tr("Port", "%1 (process %2)"), {holder.name, pid});
}
