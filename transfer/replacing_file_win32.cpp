// The Windows answers of a ReplacingFile (replacing_file_system.h). Every name goes to the
// system as UTF-16 (journal/file_names.h).
#include <chrono>
#include <string>
#include <thread>

#include "journal/file_names.h"
#include "serial/windows_api.h"
#include "text/translate.h"
#include "transfer/replacing_file_system.h"

namespace replacing {

namespace {

// A file that another program has open for a moment (a virus scanner, the search indexer, a
// backup) refuses to be replaced; it is tried again for this long before that counts.
constexpr auto BusyFor = std::chrono::seconds(2);
constexpr auto BusyRetry = std::chrono::milliseconds(100);

// The attributes a new file takes over from the file it replaces.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

std::wstring Wide(const std::string& name) {
    return PathOf(name).native();
}

// The system's own words for an error, without the closing full stop and line break.
std::string SystemText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string result =
        length ? TextOf(std::wstring(text, length)) : "error " + std::to_string(error);
    LocalFree(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' ||
                               result.back() == ' ' || result.back() == '.')) {
        result.pop_back();
    }
    return result;
}

bool Busy(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

// Why the system refused to replace a file, with who may hold it.
std::string RefusedBecause(DWORD error) {
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return Fill(Tr("Receive", "%1 (another program has it open)"), {SystemText(error)});
    // Windows refuses to replace an open file as a denied access, too.
    if (error == ERROR_ACCESS_DENIED)
        return Fill(Tr("Receive", "%1 (another program may have it open)"), {SystemText(error)});
    return SystemText(error);
}

// The path that a handle's file has, without the "\\?\" that the system puts before it.
std::wstring PathOfHandle(HANDLE file) {
    std::wstring path(32768, L'\0');
    const DWORD n = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                              FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0 || n >= path.size()) return {};
    path.resize(n);
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\" + path.substr(7);
    if (path.rfind(L"\\\\?\\", 0) == 0 && path.size() > 5 && path[5] == L':') return path.substr(4);
    return path;
}

}  // namespace

bool FinalName(const std::string& name, std::string& final, std::string& why) {
    final = name;
    const DWORD attributes = GetFileAttributesW(Wide(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return true;
    }
    // A link: the file it leads to is replaced, not the link.
    HANDLE file =
        CreateFileW(Wide(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
        why = SystemText(error);
        return false;
    }
    const std::wstring path = PathOfHandle(file);
    CloseHandle(file);
    if (!path.empty()) final = TextOf(path);
    return true;
}

Found Look(const std::string& name) {
    Found found;
    // The system's devices (NUL, CON, COM1, \\.\...) live outside the file system.
    const std::wstring wide = Wide(name);
    std::wstring full(32768, L'\0');
    const DWORD n =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n > 0 && n < full.size() && full.rfind(L"\\\\.\\", 0) == 0) {
        found.kind = Found::Kind::InPlace;
        return found;
    }
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return found;  // what is wrong shows when it is made
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        found.kind = Found::Kind::Folder;
    } else {
        found.kind = Found::Kind::File;
        found.mode = attributes;
    }
    return found;
}

std::string WhyNotWritable(const std::string&, const Found& found) {
    // What else refuses (the folder's or the file's rights) shows when the file is made or
    // put in place: Windows has no cheap question for it.
    if (found.kind == Found::Kind::File && (found.mode & FILE_ATTRIBUTE_READONLY)) {
        return Tr("Receive", "it is read-only");
    }
    return {};
}

void TakeOver(FileOfBytes&, const Found&) {}

void TakeOverByName(const std::string& part, const Found& replaced) {
    if (const DWORD kept = replaced.mode & KeptAttributes) {
        SetFileAttributesW(Wide(part).c_str(), kept);
    }
}

bool Rename(const std::string& from, const std::string& to, std::string& why) {
    // Write-through: the move is on the disk when the call returns.
    const auto giveUp = std::chrono::steady_clock::now() + BusyFor;
    for (;;) {
        if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = GetLastError();
        if (!Busy(error) || std::chrono::steady_clock::now() >= giveUp) {
            why = RefusedBecause(error);
            return false;
        }
        std::this_thread::sleep_for(BusyRetry);
    }
}

std::string MachineName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(name, &size)) return {};
    return TextOf(std::wstring(name, size));
}

unsigned long ProcessId() {
    return GetCurrentProcessId();
}

bool ProcessGone(unsigned long id) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    DWORD code = 0;
    const bool ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    CloseHandle(process);
    return ended;
}

}  // namespace replacing
