// CliProcess: build/trovelin-cli as a child process, its standard output and standard error
// captured, its exit status taken when it ends.
//
// A reader thread drains both pipes as they fill, so a chatty program never blocks on a full
// pipe while the test waits for something else. Every wait has a limit: a program still
// running at the limit is killed (SIGKILL) and the wait throws std::runtime_error with what
// the program printed, which GoogleTest reports as a failure of the test. The destructor kills
// a program that is still running, so a failed test leaves nothing behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Long enough for a whole transfer in a sanitizer build on a busy machine; a program that has
// not ended by then has hung.
constexpr std::chrono::milliseconds kCliTimeout{60000};

struct CliResult {
    int status = -1;  // the exit status; 128 + the signal's number when a signal ended it
    std::string out;
    std::string err;
    std::chrono::milliseconds elapsed{};  // from the start to the end of the program

    // Standard output, one entry a line.
    std::vector<std::string> Lines() const;
    bool HasLine(const std::string& line) const;
};

class CliProcess {
  public:
    explicit CliProcess(std::vector<std::string> args, std::string program = TROVELIN_CLI_PATH);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    void Signal(int signal);
    // Waits until standard output holds the whole line; throws when the program ends first or
    // the time runs out.
    void WaitForLine(const std::string& line, std::chrono::milliseconds timeout);
    // Waits for the end of the program.
    CliResult Wait(std::chrono::milliseconds timeout = kCliTimeout);

  private:
    void ReadOutput();
    bool Reap(int timeout_ms);
    std::string Describe() const;  // what the program printed; caller holds mutex_

    std::string command_;  // for failure messages
    pid_t pid_ = -1;
    int pidfd_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
    bool reaped_ = false;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point ended_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string outText_;
    std::string errText_;
    bool closed_ = false;  // both pipes reached their end
    std::thread reader_;
};

// text one line an element, without the line ends.
std::vector<std::string> SplitLines(const std::string& text);

// Runs the program to its end.
CliResult RunCli(std::vector<std::string> args, std::chrono::milliseconds timeout = kCliTimeout);
