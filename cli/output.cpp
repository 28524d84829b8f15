#include "cli/output.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "console/log_text.h"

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
        std::cout << text << std::endl;
        return;
    }
    const std::string prefix = port + ":";
    const auto line = [&](const std::string& shown) {
        std::cout << prefix << (shown.empty() ? "" : " ") << shown;
    };
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        line(text.substr(start, end - start));
        std::cout << '\n';
    }
    line(text.substr(start));
    std::cout << std::endl;
}

void Output::Text(const std::string& text) {
    std::lock_guard lock(mutex_);
    Clear();
    std::cout << text << std::flush;
}

void Output::Error(const std::string& line) {
    std::lock_guard lock(mutex_);
    Clear();
    std::cerr << line << std::endl;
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
    std::cerr << '\r' << text;
    // What is left of a longer text before it.
    if (text.size() < shown_) std::cerr << std::string(shown_ - text.size(), ' ') << '\r' << text;
    std::cerr << std::flush;
    shown_ = std::max(shown_, text.size());
    drawn_ = std::chrono::steady_clock::now();
}

void Output::ClearStatus() {
    std::lock_guard lock(mutex_);
    Clear();
}

// Spaces rather than an escape sequence, which a Windows console may print as it is.
void Output::Clear() {
    if (shown_) std::cerr << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
    shown_ = 0;
}
