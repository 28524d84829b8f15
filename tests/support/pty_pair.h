// A pseudo-terminal pair standing in for a serial line: the program under test opens the slave
// by its path, the test plays the receiver on the master.
#pragma once

#include <chrono>
#include <string>

class PtyPair {
  public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const std::string& SlavePath() const { return slavePath_; }
    int Master() const { return master_; }

    // Sends bytes as the receiver.
    void Send(const std::string& bytes);
    // Everything the program sent until count bytes have come or timeout passed.
    std::string Receive(size_t count, std::chrono::milliseconds timeout);
    // Everything the program sent until the line has been quiet for quiet.
    std::string ReceiveUntilQuiet(std::chrono::milliseconds quiet);
    // Hangs up the receiver's end: the slave then sees the device gone.
    void CloseMaster();

  private:
    int master_ = -1;
    int slave_ = -1;  // held so the master never sees a hang-up between the program's opens
    std::string slavePath_;
};
