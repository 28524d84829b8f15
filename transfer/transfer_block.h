// The block that carries a file over the line, in both directions:
//   0x02, block number, 255 - number, 1024 data bytes, CRC-16/XMODEM of the data (high byte
//   first). The last block of a file is filled up with 0x1A; block numbers start at 1 and wrap
//   within a byte. The receiving side answers each block with ACK or NAK.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t TransferBufferSize = 1024;
constexpr size_t TransferBlockSize = 1029;

constexpr uint8_t BlockMarker = 0x02;
constexpr uint8_t BlockFill = 0x1A;
constexpr uint8_t ControlByteAck = 0x06;
constexpr uint8_t ControlByteNak = 0x15;
constexpr uint8_t ControlByteEot = 0x04;
// Sent twice by a source that cancels the transfer; only the receiving side looks for it.
constexpr uint8_t ControlByteCan = 0x18;

// The data area of the block being sent or received; each thread has its own, so that
// transfers on several ports can run side by side.
extern thread_local uint8_t TransferBuffer[TransferBufferSize];

using TransferBlock = std::array<uint8_t, TransferBlockSize>;

// CRC-16/XMODEM (polynomial 0x1021, initial 0, no reflection, no final XOR).
uint16_t Crc16Xmodem(const uint8_t* data, size_t count);

// The checksum of the first count bytes of TransferBuffer.
uint16_t BlockChecksum(uint32_t count);

// The block for TransferBuffer as it stands, with number and its complement.
TransferBlock MakeTransferBlock(uint8_t number);
