#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <string>

#include "journal/state_folder.h"
#include "journal/wide_text_win32.h"
#include "text/translate.h"

// LOCALAPPDATA, else the folder it names when a program was started without it.
std::string DefaultStateFolder() {
    std::string local = EnvironmentText("LOCALAPPDATA");
    if (local.empty()) {
        wchar_t* known = nullptr;
        if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK)
            local = Utf8(known);
        CoTaskMemFree(known);
    }
    return local.empty() ? std::string() : local + "\\Trovelin";
}

std::string NoStateFolderReason() {
    return Tr("Journal", "neither LOCALAPPDATA nor TROVELIN_STATE_DIR is set");
}

// The wide form: getenv gives the ANSI code page's reading, which loses every other letter.
std::string EnvironmentText(const char* name) {
    const std::wstring wideName = Utf16(name);
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    if (length == 0 || length >= size) return {};
    value.resize(length);
    return Utf8(value.c_str());
}
