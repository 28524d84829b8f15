// A block as the receiving side takes it off the line: marker, number, complement, 1024 data
// bytes, checksum. What it takes as a block is exactly the block the sending side would have
// made of those data; a cancel is CAN CAN.
#include <cstring>

#include "fuzz/checks.h"
#include "fuzz/scripted_port.h"
#include "serial/exceptions.h"
#include "transfer/block_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayScript(data, size);
    ScriptedReport report;
    BlockReader reader(ScriptedPort, report);
    try {
        for (;;) {
            const size_t start = ScriptPosition();
            uint8_t number = 0;
            const Arrival arrival = reader.Next(number);
            if (arrival == Arrival::Block) {
                FUZZ_CHECK(size - start >= TransferBlockSize, "a block taken from fewer bytes");
                const TransferBlock made = MakeTransferBlock(number);
                FUZZ_CHECK(std::memcmp(made.data(), data + start, made.size()) == 0,
                           "a block taken that the sending side would not have made");
            } else if (arrival == Arrival::Cancelled) {
                FUZZ_CHECK(size - start >= 2 && data[start] == ControlByteCan &&
                               data[start + 1] == ControlByteCan,
                           "a cancel without CAN CAN");
            } else if (arrival != Arrival::Broken) {
                break;
            }
        }
    } catch (const EAbort&) {
        // The script is used up.
    }
    return 0;
}
