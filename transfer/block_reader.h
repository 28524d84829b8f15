// How the receiving side takes one block off the line, with the waits a real source needs:
//   - a block may begin up to BlockWaitSeconds after the answer to the one before (a source
//     that reads its flash between blocks), so a short silence is not answered at once;
//   - the block is read whole, in one request, as it comes on the line; one that arrives short
//     (the line paused for longer than the port's interval time-out), or a block that fails its
//     test, is broken: what is left of it is read and thrown away until the line has been quiet
//     for QuietMilliseconds, so that the answer never crosses the rest of the block;
//   - CAN CAN where a block should begin: the source cancelled;
//   - SilenceLimitSeconds without a byte, or a line that will not go quiet for as long, ends
//     the wait for good.
#pragma once

#include <chrono>
#include <cstdint>

#include "transfer/transfer_block.h"
#include "transfer/transfer_report.h"

constexpr int BlockWaitSeconds = 10;
constexpr int QuietMilliseconds = 1000;
constexpr int SilenceLimitSeconds = 60;

enum class Arrival {
    Block,      // a whole block: marker, number and complement agree, the checksum matches
    Broken,     // short, garbled or failing its checksum; the line is quiet now
    Silence,    // no block began within BlockWaitSeconds
    Cancelled,  // CAN CAN from the source
    Dead,       // no byte for SilenceLimitSeconds
    Noisy,      // the line did not go quiet for SilenceLimitSeconds
};

class BlockReader {
  public:
    BlockReader(int port, TransferReport& report);

    // Reads the next block into TransferBuffer; number is set when the block is whole.
    // EAbort when the operator asked to stop; the port's exceptions pass.
    Arrival Next(uint8_t& number);

  private:
    using Clock = std::chrono::steady_clock;

    uint32_t Read(void* data, uint32_t count);
    uint32_t ReadBlock();
    Arrival Discard();
    bool QuietFor(Clock::duration time) const { return Clock::now() - lastByte_ >= time; }

    int port_;
    TransferReport& report_;
    Clock::time_point lastByte_;  // when a byte last came
    Clock::duration readTotal_;   // the port's total time-out for a read of a block
    TransferBlock block_;         // as it came on the line
};
