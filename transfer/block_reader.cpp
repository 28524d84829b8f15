#include "transfer/block_reader.h"

#include <algorithm>

#include "serial/port.h"
#include "transfer/transfer_steps.h"

using std::chrono::milliseconds;
using std::chrono::seconds;

BlockReader::BlockReader(int port, TransferReport& report)
    : port_(port), report_(report), lastByte_(Clock::now()), readTotal_(Clock::duration::max()) {
    CommTimeouts timeouts{};
    if (GetCommTimeouts(port, timeouts) &&
        (timeouts.ReadTotalTimeoutConstant != 0 || timeouts.ReadTotalTimeoutMultiplier != 0)) {
        readTotal_ = milliseconds(timeouts.ReadTotalTimeoutConstant +
                                  uint64_t{timeouts.ReadTotalTimeoutMultiplier} * block_.size());
    }
}

uint32_t BlockReader::Read(void* data, uint32_t count) {
    CheckStop(report_);
    const uint32_t n = PortRead(port_, data, count);
    if (n > 0) lastByte_ = Clock::now();
    return n;
}

// Up to a whole block, as one request. The read's total time-out runs from its start, so a
// block that began late in it may still be coming when it ends: its rest is read then, in one
// more request. A read that ended sooner with part of a block ended because the line paused.
uint32_t BlockReader::ReadBlock() {
    const auto began = Clock::now();
    uint32_t n = Read(block_.data(), block_.size());
    if (n > 0 && n < block_.size() && Clock::now() - began >= readTotal_) {
        n += Read(block_.data() + n, block_.size() - n);
    }
    return n;
}

Arrival BlockReader::Next(uint8_t& number) {
    // A read that ends empty takes the port's read time-out (about two seconds); the waits
    // below are measured on the clock, not counted in reads.
    const auto giveUp = Clock::now() + seconds(BlockWaitSeconds);
    uint32_t n;
    while ((n = ReadBlock()) == 0) {
        if (QuietFor(seconds(SilenceLimitSeconds))) return Arrival::Dead;
        if (Clock::now() >= giveUp) return Arrival::Silence;
    }
    if (block_[0] == ControlByteCan) {
        if (n == 1) n += Read(&block_[1], 1);
        return n >= 2 && block_[1] == ControlByteCan ? Arrival::Cancelled : Discard();
    }
    if (n < block_.size() || block_[0] != BlockMarker) return Discard();

    const uint8_t blockNumber = block_[1];
    const uint8_t complement = block_[2];
    std::copy(block_.begin() + 3, block_.begin() + 3 + TransferBufferSize, TransferBuffer);
    const int checksum = (block_[1027] << 8) | block_[1028];
    if (complement != 255 - blockNumber || BlockChecksum(TransferBufferSize) != checksum) {
        return Discard();
    }
    number = blockNumber;
    return Arrival::Block;
}

// What is left of a broken block is read and thrown away until the line is quiet, so that the
// next attempt begins with the first byte of a block sent again. The line counts as quiet only
// once a read has found nothing: a thread that ran late may have bytes waiting unread that came
// long after the last one it saw.
Arrival BlockReader::Discard() {
    const auto start = Clock::now();
    uint8_t scrap[64];
    for (;;) {
        const bool nothing = Read(scrap, sizeof scrap) == 0;
        if (nothing && QuietFor(milliseconds(QuietMilliseconds))) return Arrival::Broken;
        if (Clock::now() - start >= seconds(SilenceLimitSeconds)) return Arrival::Noisy;
    }
}
