// Starting a program under test as a child process, and waiting for its end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Starts program with args: stdin on /dev/null, stdout on out, stderr on err (-1: the test's
// own), an empty signal mask and default handling of SIGTERM, SIGINT, SIGHUP and SIGPIPE, so
// that what the test runner blocks or ignores does not reach the child. posix_spawn, since a
// fork of a threaded test process may deadlock in the child. Returns the child's pid; throws
// std::system_error with the system's reason when it cannot start.
pid_t Spawn(const std::string& program, std::vector<std::string> args, int out, int err = -1);

// A descriptor that becomes readable when the child ends, so that no wait is a sleep loop;
// -1 with errno set when the kernel offers none.
int OpenPidFd(pid_t pid);

// Waits up to timeout (negative: without limit) on pidfd for the child to end and reaps it;
// without a pidfd (-1) it waits without limit. Returns nullopt when it is still running, its exit
// status (128 + the signal's number when a signal ended it), or -1 when it could not be reaped.
std::optional<int> AwaitExit(pid_t pid, int pidfd, std::chrono::milliseconds timeout);
