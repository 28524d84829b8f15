// See terminal.h.
#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "support/throw_errno.h"

Terminal::Terminal(const std::string& path) {
    // O_NONBLOCK keeps reads and writes from blocking, so every wait goes through poll against a
    // deadline. O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) ThrowErrno("open " + path);
    termios tio{};
    tcgetattr(fd_, &tio);
    // Raw mode turns off echo, line editing and byte translation, so blocks carrying CR or control
    // bytes pass through unchanged.
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    if (tcsetattr(fd_, TCSANOW, &tio) != 0) ThrowErrno("tcsetattr " + path);
}

Terminal::~Terminal() {
    close(fd_);
}

void Terminal::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd_, bytes.data(), bytes.size());
        // EAGAIN means the output buffer is full: wait up to 10 s for room, then try again.
        // Partial writes drop the part already sent and loop.
        if (n < 0 && errno == EAGAIN) {
            pollfd p = {fd_, POLLOUT, 0};
            if (poll(&p, 1, 10000) != 1) throw std::runtime_error("terminal: write timed out");
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ThrowErrno("write");
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

bool Terminal::Fill(std::chrono::steady_clock::time_point deadline) {
    auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p = {fd_, POLLIN, 0};
    // A negative remainder means the deadline has passed. The +1 keeps a wait of under a
    // millisecond from becoming a poll of 0, which would return at once.
    if (left.count() < 0 || poll(&p, 1, static_cast<int>(left.count()) + 1) != 1) return false;
    char buffer[4096];
    ssize_t n = read(fd_, buffer, sizeof buffer);
    // An interrupted or empty read counts as progress, and the caller's next Fill checks the
    // deadline again.
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    if (n <= 0) return false;  // the sim has gone: its terminal hangs up
    pending_.append(buffer, static_cast<size_t>(n));
    return true;
}

std::string Terminal::ReadUntil(std::string_view text, milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    size_t found;
    while ((found = pending_.find(text)) == std::string::npos) {
        // On a timeout or hangup, everything gathered so far is handed over and pending_ is
        // emptied.
        if (!Fill(deadline)) return std::exchange(pending_, {});
    }
    std::string result = pending_.substr(0, found + text.size());
    // Whatever follows the delimiter stays in pending_ for the next read.
    pending_.erase(0, found + text.size());
    return result;
}

std::string Terminal::Read(size_t count, milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pending_.size() < count && Fill(deadline)) {
    }
    std::string result = pending_.substr(0, count);
    pending_.erase(0, result.size());
    return result;
}

void Terminal::DiscardInput() {
    // Both the kernel's unread bytes and those already in pending_ must go, or a stale reply would
    // be read as the next one.
    tcflush(fd_, TCIFLUSH);
    pending_.clear();
}

uint16_t TestCrc(std::string_view data) {
    // CRC-16 with polynomial 0x1021, starting at 0 and working from the top bit, with no final
    // XOR.
    uint16_t crc = 0;
    for (unsigned char c : data) {
        crc ^= static_cast<uint16_t>(c << 8);
        for (int i = 0; i < 8; ++i) {
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        }
    }
    return crc;
}

std::string Block(uint8_t number, std::string_view data) {
    std::string padded(data);
    // Shorter data is filled with 0x1A; longer data would be cut to 1024 bytes.
    padded.resize(1024, '\x1A');
    uint16_t crc = TestCrc(padded);
    // 0xFF - number is the one's complement, so block 2 carries 0xFD.
    std::string block = {'\x02', static_cast<char>(number), static_cast<char>(0xFF - number)};
    block += padded;
    block += static_cast<char>(crc >> 8);
    block += static_cast<char>(crc & 0xFF);
    return block;
}
