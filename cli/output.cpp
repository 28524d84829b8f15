#include "cli/output.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "cli/text_table.h"
#include "console/log_text.h"

#ifdef _WIN32
#include "serial/windows_api.h"

namespace {

// The console behind a standard handle, or nothing when it is a pipe, a file or none.
HANDLE ConsoleOf(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// False when the stream is no console: the caller writes the bytes.
bool WriteConsoleText(DWORD which, std::ostream& stream, const std::string& text) {
    static const HANDLE out = ConsoleOf(STD_OUTPUT_HANDLE), err = ConsoleOf(STD_ERROR_HANDLE);
    const HANDLE console = which == STD_OUTPUT_HANDLE ? out : err;
    if (!console) return false;
    stream.flush();
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    // A console takes a limited amount at a time on older Windows.
    for (size_t at = 0; at < wide.size();) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(wide.size() - at, 8192));
        if (!WriteConsoleW(console, wide.data() + at, chunk, &written, nullptr) || written == 0) break;
        at += written;
    }
    return true;
}

}  // namespace

void WriteOut(const std::string& text) {
    if (!WriteConsoleText(STD_OUTPUT_HANDLE, std::cout, text)) std::cout << text << std::flush;
}

void WriteErr(const std::string& text) {
    if (!WriteConsoleText(STD_ERROR_HANDLE, std::cerr, text)) std::cerr << text << std::flush;
}
#else
void WriteOut(const std::string& text) {
    std::cout << text << std::flush;
}

void WriteErr(const std::string& text) {
    std::cerr << text << std::flush;
}
#endif

Output::Output() : terminal_(isatty(STDERR_FILENO)) {}

void Output::Keep(Keeper keeper, const std::string& port) {
    keeper_ = std::move(keeper);
    port_ = port;
}

void Output::Log(const std::string& entry, const std::string& port) {
    const std::string text = DisplayText(entry);
    Print(text, port);
    // Outside the lock: the keeper may tell a problem through Error.
    if (keeper_) keeper_(port.empty() ? port_ : port, text);
}

void Output::Print(const std::string& text, const std::string& port) {
    std::lock_guard lock(mutex_);
    Clear();
    if (port.empty()) {
        WriteOut(text + "\n");
        return;
    }
    const std::string prefix = port + ":";
    std::string lines;
    const auto line = [&](const std::string& shown) {
        lines += prefix + (shown.empty() ? "" : " ") + shown + "\n";
    };
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        line(text.substr(start, end - start));
    line(text.substr(start));
    WriteOut(lines);
}

void Output::Text(const std::string& text) {
    std::lock_guard lock(mutex_);
    Clear();
    WriteOut(text);
}

void Output::Error(const std::string& line) {
    std::lock_guard lock(mutex_);
    Clear();
    WriteErr(line + "\n");
}

void Output::Fail(const std::string& line, const std::string& port) {
    Error("trovelin-cli: " + line);
    if (keeper_) keeper_(port.empty() ? port_ : port, DisplayText(line));
}

bool Output::StatusDue() {
    if (!terminal_) return false;
    std::lock_guard lock(mutex_);
    return std::chrono::steady_clock::now() - drawn_ >= std::chrono::milliseconds(100);
}

void Output::Status(const std::string& text) {
    if (!terminal_) return;
    std::lock_guard lock(mutex_);
    std::string drawn = '\r' + text;
    // What is left of a longer text before it.
    const size_t width = Width(text);
    if (width < shown_) drawn += std::string(shown_ - width, ' ') + '\r' + text;
    WriteErr(drawn);
    shown_ = std::max(shown_, width);
    drawn_ = std::chrono::steady_clock::now();
}

void Output::ClearStatus() {
    std::lock_guard lock(mutex_);
    Clear();
}

// Spaces rather than an escape sequence, which a Windows console may print as it is.
void Output::Clear() {
    if (shown_) WriteErr('\r' + std::string(shown_, ' ') + '\r');
    shown_ = 0;
}
