// A 256-entry table built at compile time from the bit-by-bit definition; the check value of the
// nine bytes "123456789" (0x31C3) is asserted at compile time too.
#include "sim/crc16.h"

#include <array>
#include <string_view>

namespace {

constexpr uint16_t UpdateBitwise(uint16_t crc, uint8_t byte) {
    crc ^= static_cast<uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit) {
        crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                             : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

constexpr std::array<uint16_t, 256> MakeTable() {
    std::array<uint16_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = UpdateBitwise(0, static_cast<uint8_t>(i));
    return table;
}

constexpr std::array<uint16_t, 256> kTable = MakeTable();

constexpr uint16_t Checksum(std::string_view text) {
    uint16_t crc = 0;
    for (char c : text) {
        crc = static_cast<uint16_t>((crc << 8) ^
                                    kTable[((crc >> 8) ^ static_cast<uint8_t>(c)) & 0xFF]);
    }
    return crc;
}

static_assert(Checksum("123456789") == 0x31C3, "CRC-16/XMODEM check value");

}  // namespace

uint16_t Crc16Xmodem(const uint8_t* data, size_t count) {
    uint16_t crc = 0;
    for (size_t i = 0; i < count; ++i) {
        crc = static_cast<uint16_t>((crc << 8) ^ kTable[((crc >> 8) ^ data[i]) & 0xFF]);
    }
    return crc;
}
