// The line that announces a file to a boot loader, and how the receiving side reads its size.
//
//   UPDATE <size>\r\n                      a firmware image
//   UPDB <size>\r\n                        SVEC channel data
//   0x0F 0x00 CHDATAIMG <base> <size>\r\n  Changhong channel or key data at a flash base
//
// The size is the file's length in upper-case hexadecimal, at least four digits.
#pragma once

#include <cstdint>
#include <string>

enum class LoadMode { Update, Updb, Chdataimg };

// The Changhong form wins when both boxes are ticked.
LoadMode LoadModeFor(bool svecTicked, bool changhongTicked);

// The mode as a record names it: "UPDATE", "UPDB", or "CHDATAIMG" and the base, "CHDATAIMG
// 1FC10000".
std::string LoadModeText(LoadMode mode, const std::string& base);

// Upper-case hexadecimal, zero-filled to at least four digits: 0 gives 0000, 65536 gives 10000.
std::string HexText(uint32_t value);

// The whole line as it goes on the line, bytes 0x0F 0x00 included for the Changhong form.
std::string LoadCommandLine(LoadMode mode, const std::string& base, uint32_t size);

// The line as the log shows it: without the two leading bytes of the Changhong form.
std::string LoadCommandLogEntry(LoadMode mode, const std::string& line);

// The announced size of a received load command line (ending in CR LF), found with key "UPD" or
// "1FC": the command text runs from the key to the CR LF, the size text is what follows its
// first blank (or the whole command text without one). commandText receives the command text.
// EConvertError when the size text is not 1 to 8 hexadecimal digits and nothing else.
uint32_t TakeLoadSize(const std::string& line, const std::string& key, std::string& commandText);
