// The journal keeps its paths in UTF-8 and gives them to Windows in UTF-16: a profile folder
// outside the ANSI code page (a Cyrillic user name) is reached only through the wide calls.
#pragma once

#include <string>

// Text that is not UTF-8 (an argument in the ANSI code page) is read in the ANSI code page.
std::wstring Utf16(const std::string& utf8);
std::string Utf8(const wchar_t* utf16);
