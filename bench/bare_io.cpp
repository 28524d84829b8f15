/*
 * Blocking byte transfer on a raw terminal: each call moves exactly the count asked and retries
 * only on EINTR. Any other failure, or a zero-byte result meaning the line closed, throws a
 * runtime_error naming the step.
 */
#include "bench/bare_io.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const char* what, ssize_t result) {
    throw std::runtime_error(std::string("bare reference: ") + what + ": " +
                             (result == 0 ? "the line ended" : std::strerror(errno)));
}

}  // namespace

int OpenBare(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) Fail("open", -1);
    termios t{};
    tcgetattr(fd, &t);
    // Raw mode turns off echo, line editing and character translation, so protocol bytes pass
    // unchanged.
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    return fd;
}

void WriteAll(int fd, const void* data, size_t count) {
    for (size_t done = 0; done < count;) {
        ssize_t n = write(fd, static_cast<const char*>(data) + done, count - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR)
            Fail("write", n);
    }
}

void ReadAll(int fd, void* data, size_t count) {
    for (size_t done = 0; done < count;) {
        ssize_t n = read(fd, static_cast<char*>(data) + done, count - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR)
            Fail("read", n);
    }
}

std::string ReadUntil(int fd, const std::string& tail) {
    std::string text;
    while (!text.ends_with(tail)) {
        char c;
        // Reads one byte at a time, so nothing past the tail is consumed and the next call starts
        // right after it.
        ReadAll(fd, &c, 1);
        text += c;
    }
    return text;
}
