// Comparing two readings of the port list, and finding the listed port a name stands for.
#include <algorithm>
#include <filesystem>

#include "serial/port_watch.h"

namespace {

bool Contains(const std::vector<PortInfo>& ports, const PortInfo& port) {
    return std::any_of(ports.begin(), ports.end(),
                       [&](const PortInfo& p) { return SameDevice(p, port); });
}

std::string Resolved(const std::string& path) {
    std::error_code error;
    auto real = std::filesystem::canonical(path, error);
    return error ? std::string() : real.string();
}

}  // namespace

std::vector<PortChange> ComparePorts(const std::vector<PortInfo>& before,
                                     const std::vector<PortInfo>& now) {
    std::vector<PortChange> changes;
    for (const PortInfo& port : before) {
        if (!Contains(now, port)) changes.push_back({false, port});
    }
    for (const PortInfo& port : now) {
        if (!Contains(before, port)) changes.push_back({true, port});
    }
    return changes;
}

const PortInfo* FindPort(const std::vector<PortInfo>& ports, const std::string& name) {
    if (name.empty()) return nullptr;
    for (const PortInfo& port : ports) {
        if (port.path == name) return &port;
    }
    // A symlink (a by-id name among them) leads to the device as it points now; only a name
    // that is not listed as it is costs a look at the file system.
    const std::string real = Resolved(name);
    for (const PortInfo& port : ports) {
        if (real.empty() ? port.stableName == name : Resolved(port.path) == real) return &port;
    }
    return nullptr;
}
