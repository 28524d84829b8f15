// Event lines on standard output: one line per notable event, written with a single write() so
// that it is never interleaved and never sits in a buffer; a test waits on these lines instead
// of sleeping. The vocabulary is listed in `trovelin-sim --help`.
#pragma once

#include <string>
#include <string_view>

void Event(std::string_view line);

// Line bytes made safe for an event line: printable ASCII kept, anything else as \xNN.
std::string Printable(std::string_view bytes);
// Bytes as upper-case hexadecimal without separators, or "none" when there are none.
std::string Hex(std::string_view bytes);
std::string HexByte(unsigned char byte);
