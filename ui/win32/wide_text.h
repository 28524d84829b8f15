// The window speaks UTF-8 with the logic and UTF-16 with Windows: the conversions at that edge.
#pragma once

#include <string>

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);
