/*
 * Converts between the journal's UTF-8 text and the UTF-16 that Windows' wide calls take.
 */
#include <windows.h>

#include "journal/wide_text_win32.h"

std::wstring Utf16(const std::string& utf8) {
    const int size = static_cast<int>(utf8.size());
    UINT page = CP_UTF8;
    DWORD flags = MB_ERR_INVALID_CHARS;
    int length = MultiByteToWideChar(page, flags, utf8.data(), size, nullptr, 0);
    // A length of 0 for non-empty input means the bytes are not valid UTF-8, so they are read
    // again in the ANSI code page without the strict flag. Empty input gives an empty string.
    if (length == 0 && size > 0) {
        page = CP_ACP;
        flags = 0;
        length = MultiByteToWideChar(page, flags, utf8.data(), size, nullptr, 0);
    }
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(page, flags, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8(const wchar_t* utf16) {
    // The size excludes the terminator, so the result carries no trailing NUL.
    const int size = static_cast<int>(wcslen(utf16));
    std::string narrow(WideCharToMultiByte(CP_UTF8, 0, utf16, size, nullptr, 0, nullptr, nullptr),
                       '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16, size, narrow.data(), static_cast<int>(narrow.size()),
                        nullptr, nullptr);
    return narrow;
}
