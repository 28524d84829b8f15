// Port names in the order a person counts them: ttyUSB2 before ttyUSB10, COM2 before COM10.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

// Compares the names' text before their trailing number, then the number itself.
inline bool NaturalLess(const std::string& a, const std::string& b) {
    auto split = [](const std::string& s) {
        size_t digits = s.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(s[digits - 1])))
            --digits;
        long number = digits < s.size() ? std::strtol(s.c_str() + digits, nullptr, 10) : -1;
        return std::make_pair(s.substr(0, digits), number);
    };
    return split(a) < split(b);
}
