// The error classes of the whole program. Each carries a fixed English message; the window
// shows every one of them in its error box except EAbort, which marks an operation that was
// stopped on purpose and is never shown.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// An operation stopped on purpose (the operator's Abort, a termination request).
class EAbort : public Exception {
  public:
    explicit EAbort(const std::string& message) : Exception(message) {}
};

// The machine's port list cannot be read.
class EIntError : public Exception {
  public:
    explicit EIntError(const std::string& message) : Exception(message) {}
};

// A text that should be a number is not one.
class EConvertError : public Exception {
  public:
    explicit EConvertError(const std::string& message) : Exception(message) {}
};

// The device behind an open port went away (an adapter pulled out): a refused read or write,
// with the same message, that callers can tell apart from a port that was never open.
class EPortGone : public Exception {
  public:
    explicit EPortGone(const std::string& message) : Exception(message) {}
};
