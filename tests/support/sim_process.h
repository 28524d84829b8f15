// SimProcess: build/trovelin-sim (or another program with the same output) as a child process.
//
// The child's standard output comes through a pipe that a reader thread drains into a list of
// lines, so a chatty child never blocks on a full pipe however long a test looks away. The first
// line is the pseudo-terminal's path; every further line is an event. WaitForLine works like
// "expect": it waits for the next line, after the one it returned last, that starts with a
// prefix, and throws std::runtime_error (listing the lines seen) when none comes in time or the
// child has ended; GoogleTest reports that as a failure of the test.
//
// The destructor stops the child (SIGTERM, then SIGKILL after a grace time) and reaps it; the
// child's own stderr goes to the test's stderr. The sim dies with the thread that started it
// (parent-death signal), so create a SimProcess on a thread that outlives it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class SimProcess {
  public:
    // Starts program with args and waits for its first line.
    explicit SimProcess(std::vector<std::string> args,
                        std::chrono::milliseconds start_timeout = std::chrono::seconds(10),
                        std::string program = TROVELIN_SIM_PATH);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The first line of output: the path of the terminal to open.
    const std::string& PtyPath() const { return ptyPath_; }
    pid_t Pid() const { return pid_; }

    // The next line starting with prefix after the line last returned; throws on timeout.
    std::string WaitForLine(const std::string& prefix, std::chrono::milliseconds timeout);
    // Every line after the first seen so far.
    std::vector<std::string> Lines() const;

    // Sends a signal to the child, if it has not been reaped yet.
    void Signal(int signal);
    // The child's exit status (128 + signal number when a signal ended it); throws on timeout.
    int WaitForExit(std::chrono::milliseconds timeout);

  private:
    void ReadOutput();
    bool Reap(std::chrono::milliseconds timeout);
    void Shutdown();
    std::string Describe() const;  // the lines seen, for failure messages; caller holds mutex_

    pid_t pid_ = -1;
    int pidfd_ = -1;
    int out_ = -1;   // read end of the child's standard output
    int stop_ = -1;  // eventfd that ends the reader thread
    std::optional<int> status_;
    std::string ptyPath_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;  // all lines, the first one included
    bool ended_ = false;              // the child closed its output
    size_t next_ = 1;                 // where WaitForLine looks next
    std::thread reader_;
};
