// The Win32 port list read from a registry key of the caller's choice, for tests.
#pragma once

#include <string>
#include <vector>

#include "serial/windows_api.h"

// Appends the port names that the values of root\path hold, in natural order. A missing key
// is no port at all; EIntError "Error get com port list" when the key cannot be read.
void ListComPorts(std::vector<std::string>& list, HKEY root, const char* path);
