// The block, its checksum and the load command line, byte for byte.
#include <gtest/gtest.h>

#include <cstring>

#include "serial/exceptions.h"
#include "transfer/load_command.h"
#include "transfer/transfer_block.h"

namespace {

// Fills the whole buffer with 0x55 before copying, so a checksum that read beyond the given size
// would pick up those bytes and miss the expected values.
uint16_t ChecksumOf(const std::string& bytes) {
    std::memset(TransferBuffer, 0x55, sizeof TransferBuffer);
    std::memcpy(TransferBuffer, bytes.data(), bytes.size());
    return BlockChecksum(static_cast<uint32_t>(bytes.size()));
}

}  // namespace

TEST(BlockChecksum, MatchesTheCheckValues) {
    EXPECT_EQ(ChecksumOf("123456789"), 0x31C3);
    EXPECT_EQ(ChecksumOf("abc"), 0x9DD6);
    EXPECT_EQ(ChecksumOf(""), 0x0000);
    EXPECT_EQ(ChecksumOf(std::string(1024, '\0')), 0x0000);
    EXPECT_EQ(ChecksumOf(std::string(1024, '\x1A')), 0xFC96);
}

TEST(TransferBlock, CarriesNumberComplementDataAndChecksumHighFirst) {
    struct Case {
        int number;
        uint8_t onLine;
        uint8_t complement;
    };
    // The block number goes out as one byte: 256 is cast to 0x00 with complement 0xFF, and 257
    // wraps to 0x01 with complement 0xFE.
    for (Case c : {Case{1, 0x01, 0xFE}, Case{255, 0xFF, 0x00}, Case{256, 0x00, 0xFF},
                   Case{257, 0x01, 0xFE}}) {
        // The buffer is filled with BlockFill and only its first byte set, so block[1026], the
        // last of the 1024 data bytes, shows that the whole buffer is carried.
        std::memset(TransferBuffer, BlockFill, sizeof TransferBuffer);
        TransferBuffer[0] = 'Z';
        TransferBlock block = MakeTransferBlock(static_cast<uint8_t>(c.number));
        // Block layout: 0x02, number, complement, 1024 data bytes at 3..1026, then the checksum at
        // 1027 (high byte) and 1028 (low byte).
        EXPECT_EQ(block[0], 0x02);
        EXPECT_EQ(block[1], c.onLine) << c.number;
        EXPECT_EQ(block[2], c.complement) << c.number;
        EXPECT_EQ(block[3], 'Z');
        EXPECT_EQ(block[1026], BlockFill);
        // The checksum covers the data bytes only, not the three header bytes.
        uint16_t crc = Crc16Xmodem(block.data() + 3, 1024);
        EXPECT_EQ(block[1027], crc >> 8);
        EXPECT_EQ(block[1028], crc & 0xFF);
    }
}

TEST(LoadCommand, HasItsThreeFormsByteForByte) {
    struct Case {
        bool svec, changhong;
        std::string base;
        uint32_t size;
        std::string line, logEntry;
    };
    // Built with an explicit length so the NUL stays part of the two-byte Changhong prefix.
    const std::string ch("\x0F\x00", 2);
    for (const Case& c : {
             Case{false, false, "", 0, "UPDATE 0000\r\n", "UPDATE 0000\r\n"},
             Case{false, false, "", 65536, "UPDATE 10000\r\n", "UPDATE 10000\r\n"},
             Case{true, false, "", 1024, "UPDB 0400\r\n", "UPDB 0400\r\n"},
             Case{false, true, "1FC10000", 32768, ch + "CHDATAIMG 1FC10000 8000\r\n",
                  "CHDATAIMG 1FC10000 8000\r\n"},
             // Both ticked: the Changhong form; a typed base goes out exactly as typed.
             Case{true, true, " 1fc e ", 0x1A00, ch + "CHDATAIMG  1fc e  1A00\r\n",
                  "CHDATAIMG  1fc e  1A00\r\n"},
         }) {
        LoadMode mode = LoadModeFor(c.svec, c.changhong);
        std::string line = LoadCommandLine(mode, c.base, c.size);
        EXPECT_EQ(line, c.line);
        // The log entry is the line without the two prefix bytes.
        EXPECT_EQ(LoadCommandLogEntry(mode, line), c.logEntry);
    }
    // 27 is the 2 prefix bytes plus the 25 of "CHDATAIMG 1FC10000 8000\r\n".
    EXPECT_EQ(LoadCommandLine(LoadMode::Chdataimg, "1FC10000", 32768).size(), 27u);
}

TEST(LoadCommand, HexTextHasAtLeastFourUpperCaseDigits) {
    EXPECT_EQ(HexText(0), "0000");
    EXPECT_EQ(HexText(1024), "0400");
    EXPECT_EQ(HexText(65535), "FFFF");
    // Four digits is a minimum, not a width: 65536 needs five.
    EXPECT_EQ(HexText(65536), "10000");
    EXPECT_EQ(HexText(0xFFFFFFFF), "FFFFFFFF");
}

TEST(LoadCommand, ReceivedSizeIsReadFromTheKey) {
    struct Case {
        std::string line, key;
        uint32_t size;
        std::string command;
    };
    for (const Case& c : {
             // The command text starts where the key is found and stops before CR LF; leading
             // zeros are accepted as long as the value fits 32 bits.
             Case{"UPDB 1A00\r\n", "UPD", 0x1A00, "UPDB 1A00"},
             Case{"UPDATE 0\r\n", "UPD", 0, "UPDATE 0"},
             Case{std::string("\x0F\x00", 2) + "CHDATAIMG 1FCE0000 0401\r\n", "1FC", 0x401,
                  "1FCE0000 0401"},
             Case{"xxUPDATE 00000000ffffffff\r\n", "UPD", 0xFFFFFFFF, "UPDATE 00000000ffffffff"},
         }) {
        std::string command;
        EXPECT_EQ(TakeLoadSize(c.line, c.key, command), c.size) << c.line;
        EXPECT_EQ(command, c.command);
    }
    // Refused: a trailing space, no size, a non-hex digit, a prefix, more than 32 bits, and a
    // sign.
    for (const char* bad : {"UPDATE 1A00 \r\n", "UPDATE\r\n", "UPDATE \r\n", "UPDATE 1G\r\n",
                            "UPDATE $1A\r\n", "UPDATE 100000000\r\n", "UPDATE -1\r\n"}) {
        std::string command;
        EXPECT_THROW(TakeLoadSize(bad, "UPD", command), EConvertError) << bad;
    }
    std::string command;
    // A key that the line does not contain is refused as well.
    EXPECT_THROW(TakeLoadSize("CHDATAIMG 1FD00000 0400\r\n", "1FC", command), EConvertError);
}
