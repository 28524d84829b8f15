// Ports as the system would list them, known by their paths alone.
#pragma once

#include <string>
#include <vector>

#include "serial/port_info.h"

inline std::vector<PortInfo> Listed(const std::vector<std::string>& paths) {
    std::vector<PortInfo> ports;
    for (const std::string& path : paths) {
        PortInfo port;
        port.path = path;
        ports.push_back(port);
    }
    return ports;
}
