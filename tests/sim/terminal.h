// The program's end of the sim's line for the sim's own tests: the slave of its pseudo-terminal,
// opened raw by path and driven with plain reads and writes. Blocks are built here with a
// checksum of the tests' own, so that neither side checks itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

using std::chrono::milliseconds;

class Terminal {
  public:
    explicit Terminal(const std::string& path);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void Send(std::string_view bytes);
    // Bytes up to and including the first occurrence of text; what came so far on timeout.
    std::string ReadUntil(std::string_view text, milliseconds timeout);
    // Up to count bytes, fewer when the timeout ends the wait or the sim has gone.
    std::string Read(size_t count, milliseconds timeout);
    void DiscardInput();

  private:
    bool Fill(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string pending_;
};

uint16_t TestCrc(std::string_view data);
// One block on the line: 0x02, number, complement, data filled to 1024 with 0x1A, checksum.
std::string Block(uint8_t number, std::string_view data);
