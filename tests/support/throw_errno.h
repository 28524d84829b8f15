// Failed system calls, reported with the system's reason.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

// Throws std::system_error with errno's reason; what names the call that failed.
[[noreturn]] inline void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}
