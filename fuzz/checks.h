// What the fuzz targets check beyond the sanitizers, and how they take their input apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Ends the run as a crash, with the reason, when a property does not hold: the fuzzer then
// keeps the input that broke it.
#define FUZZ_CHECK(condition, what) \
    ((condition) ? (void)0 : FuzzFailure(#condition, what, __FILE__, __LINE__))

[[noreturn]] void FuzzFailure(const char* condition, const char* what, const char* file, int line);

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF.
bool ValidUtf8(std::string_view text);

// One JSON value (RFC 8259), blanks around it allowed, strings in valid UTF-8.
bool ValidJson(std::string_view text);

// The input cut at each NUL byte: at most count pieces, the last one holding the rest.
std::vector<std::string> Pieces(const uint8_t* data, size_t size, size_t count);

// Sends standard output and standard error (C++ streams) nowhere, for targets whose code prints.
void SilenceStreams();
