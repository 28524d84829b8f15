/*
 * Builds the 1029-byte blocks from the per-thread TransferBuffer. MakeTransferBlock writes the
 * marker, the number and its complement, then the buffer, then the CRC of the buffer.
 * BlockChecksum computes that CRC through Crc16Xmodem, which reads a table built at compile time.
 */
#include "transfer/transfer_block.h"

#include <algorithm>

thread_local uint8_t TransferBuffer[TransferBufferSize];

namespace {

// Entry n is the register after n is shifted in from the top of a zero register, so Crc16Xmodem
// needs one lookup per byte.
constexpr std::array<uint16_t, 256> MakeTable() {
    std::array<uint16_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        uint16_t crc = static_cast<uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        }
        table[byte] = crc;
    }
    return table;
}

constexpr auto Table = MakeTable();

}  // namespace

uint16_t Crc16Xmodem(const uint8_t* data, size_t count) {
    uint16_t crc = 0;
    for (size_t i = 0; i < count; ++i) {
        crc = static_cast<uint16_t>((crc << 8) ^ Table[((crc >> 8) ^ data[i]) & 0xFF]);
    }
    return crc;
}

uint16_t BlockChecksum(uint32_t count) {
    return Crc16Xmodem(TransferBuffer, count);
}

TransferBlock MakeTransferBlock(uint8_t number) {
    TransferBlock block;
    block[0] = BlockMarker;
    block[1] = number;
    block[2] = static_cast<uint8_t>(255 - number);
    std::copy(TransferBuffer, TransferBuffer + TransferBufferSize, block.begin() + 3);
    uint16_t crc = BlockChecksum(TransferBufferSize);
    // Offsets 1027 and 1028 follow the 3 header bytes and the 1024 data bytes.
    block[1027] = static_cast<uint8_t>(crc >> 8);
    block[1028] = static_cast<uint8_t>(crc & 0xFF);
    return block;
}
