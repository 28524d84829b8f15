// Appending to a file that other programs append to at the same time: each text goes in ONE
// write at the file's end (O_APPEND; FILE_APPEND_DATA on Windows), so texts of two programs
// never mix, and a power cut loses at most the text being written. The file is opened for the
// write and closed after it: nothing stays open between two texts.
#pragma once

#include <string>

// Appends text to the file at path, creating it when it is missing. False, with why set to the
// system's reason, when it could not.
bool AppendOnce(const std::string& path, const std::string& text, std::string& why);
// Creates the file at path holding text, unless it exists already; the file appears whole or
// not at all. True when the file exists afterwards, whoever made it.
bool CreateWhole(const std::string& path, const std::string& text, std::string& why);
