// CRC-16/XMODEM, the checksum of a block's 1024 data bytes: polynomial 0x1021, initial value 0,
// no reflection, no final XOR. Written here again rather than shared with the program under test,
// so that a fault in one copy shows up as a checksum mismatch instead of hiding in both sides.
#pragma once

#include <cstddef>
#include <cstdint>

uint16_t Crc16Xmodem(const uint8_t* data, size_t count);
