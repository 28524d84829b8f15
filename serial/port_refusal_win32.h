// Whether another program has a COM port: Windows says so only to a program that tries to open
// the port (the open is refused with access denied or a sharing violation), and never says which
// program has it. The port layer keeps what its last open of each port was told.
#pragma once

#include <string>

// The last OpenPort of name in this process was refused because the port is taken.
bool RefusedAsHeld(const std::string& name);
