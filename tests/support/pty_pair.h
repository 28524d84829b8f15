// A pseudo-terminal pair standing in for a serial line: the program under test opens the slave
// by its path, the test plays the receiver on the master.
//
// Under Wine the pair is made by a native helper (trovelin-line-peer) that maps the slave as a
// COM port of the Wine prefix and relays the master's bytes over a loopback connection to the
// test; SlavePath() is then the port's name, such as COM10, and closing the connection hangs up
// the master.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

class PtyPair {
  public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const std::string& SlavePath() const { return slavePath_; }

    // Sends bytes as the receiver.
    void Send(const std::string& bytes);
    // Everything the program sent until count bytes have come or timeout passed.
    std::string Receive(size_t count, std::chrono::milliseconds timeout);
    // Everything the program sent until the line has been quiet for quiet.
    std::string ReceiveUntilQuiet(std::chrono::milliseconds quiet);
    // Hangs up the receiver's end: the slave then sees the device gone.
    void CloseMaster();

  private:
#ifdef _WIN32
    uintptr_t master_ = ~uintptr_t{0};  // the connection to the helper (INVALID_SOCKET: none)
    void* helper_ = nullptr;            // the helper process
#else
    int master_ = -1;
    int slave_ = -1;  // held so the master never sees a hang-up between the program's opens
#endif
    std::string slavePath_;
};
