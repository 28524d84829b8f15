// What the port tests ask of the platform they run on; port_posix_test.cpp and
// port_win32_test.cpp answer.
#pragma once

#include <cstddef>
#include <string>

// Bytes waiting in the open port's input queue.
size_t QueuedInput(int handle);

// How many descriptors or handles the process holds.
int OpenHandles();

// A port name under which no port exists, and the words that the open's failure gives for it.
extern const std::string kMissingPort;
extern const std::string kMissingPortReason;
