// What trovelin-cli prints, from any of its threads: log lines on standard output, and on
// standard error one status line (the progress) and the lines that end an operation.
//
// A log line is never cut by another thread's. The status line is drawn only when standard
// error is a terminal (asked once, not for every block), overwritten in place, and wiped before
// anything else is printed; the next progress draws it again.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

// Text as it is on standard output or standard error. A Windows console is given it as UTF-16
// (WriteConsoleW), so that Russian reads right whatever its code page; a pipe or a file, and
// every stream elsewhere, gets the UTF-8 bytes.
void WriteOut(const std::string& text);
void WriteErr(const std::string& text);

class Output {
  public:
    Output();

    // Where each log entry is kept besides: the port it concerns and its display text.
    using Keeper = std::function<void(const std::string& port, const std::string& text)>;
    // Keeps every later entry; port names the port of entries logged without one.
    void Keep(Keeper keeper, const std::string& port);

    // One log entry as the window shows it (bytes from the line made visible, line breaks as
    // line breaks); with a port (beside other ports), each of its lines carries it
    // ("PORT: text"; an empty line is "PORT:").
    void Log(const std::string& entry, const std::string& port = "");
    // Text on standard output as it is (the port list, the closing table).
    void Text(const std::string& text);
    // One line on standard error.
    void Error(const std::string& line);
    // A line that says why a job failed or could not start: on standard error after the
    // program's name, and kept as a log entry of port (empty: the port of Keep).
    void Fail(const std::string& line, const std::string& port = "");

    // True when a status line would be drawn now: on a terminal, and not within a tenth of a
    // second of the last one, so that a fast line does not flood the terminal.
    bool StatusDue();
    void Status(const std::string& text);
    void ClearStatus();

  private:
    void Print(const std::string& text, const std::string& port);
    void Clear();  // caller holds mutex_

    std::mutex mutex_;
    const bool terminal_;
    Keeper keeper_;
    std::string port_;
    size_t shown_ = 0;  // the widest status text on the terminal's line
    std::chrono::steady_clock::time_point drawn_{};
};
