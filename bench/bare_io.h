// The bare reference's input and output: blocking calls on a raw terminal and nothing else, the
// least a transfer can cost. A line that ends or fails stops the benchmark instead of spinning.
#pragma once

#include <cstddef>
#include <string>

// Opens a terminal raw, for blocking reads and writes.
int OpenBare(const std::string& path);
void WriteAll(int fd, const void* data, size_t count);
void ReadAll(int fd, void* data, size_t count);
// Reads byte by byte until the text ends with tail; returns the text.
std::string ReadUntil(int fd, const std::string& tail);
