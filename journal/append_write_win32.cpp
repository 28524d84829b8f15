#include <windows.h>

#include <string>

#include "journal/append_write.h"

namespace {

bool Fail(const char* what, const std::string& path, std::string& why) {
    const DWORD code = GetLastError();
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                   text, sizeof text, nullptr);
    std::string reason = text;
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    why = std::string("cannot ") + what + " \"" + path + "\": " + reason;
    return false;
}

bool WriteAll(HANDLE file, const std::string& text) {
    DWORD written = 0;
    return WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

}  // namespace

bool AppendOnce(const std::string& path, const std::string& text, std::string& why) {
    // FILE_APPEND_DATA without FILE_WRITE_DATA: every write goes to the end of the file.
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA | SYNCHRONIZE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Fail("open", path, why);
    const bool written = WriteAll(file, text);
    if (!written) Fail("write to", path, why);
    CloseHandle(file);
    return written;
}

bool CreateWhole(const std::string& path, const std::string& text, std::string& why) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    // Written under a name of its own, then moved to path without replacing: the first
    // program's file stays, and nobody appends to a file that has no header yet.
    const std::string temporary = path + "." + std::to_string(GetCurrentProcessId()) + ".new";
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Fail("create", temporary, why);
    const bool written = WriteAll(file, text);
    CloseHandle(file);
    bool made = written && (MoveFileExA(temporary.c_str(), path.c_str(), 0) ||
                            GetLastError() == ERROR_ALREADY_EXISTS ||
                            GetLastError() == ERROR_FILE_EXISTS);
    if (!made) Fail("create", path, why);
    DeleteFileA(temporary.c_str());
    return made;
}
