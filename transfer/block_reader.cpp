#include "transfer/block_reader.h"

#include "serial/port.h"
#include "transfer/transfer_block.h"
#include "transfer/transfer_steps.h"

using std::chrono::milliseconds;
using std::chrono::seconds;

BlockReader::BlockReader(int port, TransferReport& report)
    : port_(port), report_(report), lastByte_(Clock::now()) {}

uint32_t BlockReader::Read(void* data, uint32_t count) {
    CheckStop(report_);
    const uint32_t n = PortRead(port_, data, count);
    if (n > 0) lastByte_ = Clock::now();
    return n;
}

Arrival BlockReader::Next(uint8_t& number) {
    // A read that ends empty takes the port's read time-out (about a second); the waits below
    // are measured on the clock, not counted in reads.
    const auto giveUp = Clock::now() + seconds(BlockWaitSeconds);
    uint8_t first;
    while (Read(&first, 1) == 0) {
        if (QuietFor(seconds(SilenceLimitSeconds))) return Arrival::Dead;
        if (Clock::now() >= giveUp) return Arrival::Silence;
    }
    if (first == ControlByteCan) {
        uint8_t second;
        if (Read(&second, 1) == 1 && second == ControlByteCan) return Arrival::Cancelled;
        return Discard();
    }
    if (first != BlockMarker) return Discard();

    uint8_t header[2];
    uint8_t checksum[2];
    if (!ReadWhole(header, 2) || !ReadWhole(TransferBuffer, TransferBufferSize) ||
        !ReadWhole(checksum, 2)) {
        return Discard();
    }
    if (header[1] != 255 - header[0] ||
        BlockChecksum(TransferBufferSize) != ((checksum[0] << 8) | checksum[1])) {
        return Discard();
    }
    number = header[0];
    return Arrival::Block;
}

// What is left of a broken block is read and thrown away until the line is quiet, so that the
// next attempt begins with the first byte of a block sent again.
Arrival BlockReader::Discard() {
    const auto start = Clock::now();
    uint8_t scrap[64];
    while (!QuietFor(milliseconds(QuietMilliseconds))) {
        if (Clock::now() - start >= seconds(SilenceLimitSeconds)) return Arrival::Noisy;
        Read(scrap, sizeof scrap);
    }
    return Arrival::Broken;
}
