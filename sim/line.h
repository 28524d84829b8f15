// The sim's end of the serial line: a pseudo-terminal master, with the slave set raw at
// 115200 8N1 and one slave descriptor held for the whole run, so that the master never sees a
// hang-up while the program under test closes and reopens the port.
//
// Every wait is one ppoll() on the master and a stop descriptor (a signalfd), against deadlines
// on the monotonic clock. Output is queued and written as soon as allowed; input is read in
// chunks and queued with an arrival time. With pacing at B baud (10 bits a byte), an output
// byte starts no earlier than one byte time after the one before it, and a received byte counts
// only from its modelled arrival: max(previous arrival, time read) + one byte time. Waits target
// the byte a caller needs (the last of a block, say) rather than waking for every byte, and
// paced output is written in batches of about a millisecond.
//
// The held slave descriptor keeps the terminal alive, and with it an exclusive claim (TIOCEXCL)
// that the program made: a second open by an unprivileged program would then fail. The slave's
// opens and closes are watched with inotify, and the claim is released when the program closes.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

// Ends the run from inside any wait: a signal ("interrupted"), the time limit ("time-limit"),
// or a line that failed ("line-lost").
struct Stop {
    std::string reason;
};

// A descriptor closed with its owner, also when a constructor throws half-way.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd& operator=(int fd);
    int get() const { return fd_; }

  private:
    int fd_ = -1;
};

class Line {
  public:
    // stop_fd becomes readable when the run must end; time_limit may be TimePoint::max().
    Line(unsigned pace_baud, const std::string& log_path, int stop_fd, TimePoint time_limit);
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    const std::string& SlavePath() const { return slave_path_; }

    // Queues bytes for sending; the event, if any, is printed once they are all written.
    void Send(std::string_view bytes, std::string event = {});
    bool OutputPending() const { return !out_.empty(); }

    // Up to max received bytes; waits until at least one (with pacing: the max-th queued one)
    // has arrived, or until the deadline, which gives what arrived by then (maybe nothing).
    size_t Read(uint8_t* buffer, size_t max, TimePoint deadline);
    std::optional<uint8_t> ReadByte(TimePoint deadline);
    uint8_t ReadByte();  // no deadline
    // Modelled arrival time of the last byte Read returned.
    TimePoint LastArrival() const { return last_taken_; }
    void DiscardInput();

    // Keeps the line served (output written, input queued) until the given time.
    void WaitUntil(TimePoint until);
    // Waits until the output queue is written, or until the deadline.
    void Drain(TimePoint deadline);
    // Waits, up to the deadline, until the program has read what was sent to it.
    void WaitUntilTaken(TimePoint deadline);

  private:
    void Pump(TimePoint wake);
    void ReadInput(TimePoint now);
    void WatchOpens();
    void WriteOutput(TimePoint now);
    size_t CountArrived(TimePoint now, size_t max) const;
    size_t Take(uint8_t* buffer, size_t count);

    struct Chunk {
        std::string bytes;
        size_t written = 0;
        TimePoint queued;
        std::string event;
    };

    UniqueFd master_;
    UniqueFd slave_;
    UniqueFd log_;
    UniqueFd watch_;  // inotify on the slave's path: opens and closes by the program
    int stop_fd_;
    TimePoint time_limit_;
    std::string slave_path_;

    bool paced_;
    std::chrono::nanoseconds byte_time_{0};
    size_t batch_ = 1;                          // output bytes written per wake-up when paced
    TimePoint line_free_{};                     // when the next output byte may start
    TimePoint next_output_ = TimePoint::max();  // next wake-up for paced output
    bool output_blocked_ = false;               // the terminal's queue is full: wait for POLLOUT

    std::deque<Chunk> out_;
    std::deque<uint8_t> in_;
    std::deque<TimePoint> arrival_;
    TimePoint last_arrival_{};
    TimePoint last_taken_{};
};
