// The load command a source announces its image with: the size read from the text after the
// key ("UPD" or "1FC", chosen by the first byte). What is accepted is a size the sending side
// can announce, and the lines the sending side makes are read back to their size.
#include "fuzz/checks.h"
#include "serial/exceptions.h"
#include "transfer/load_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool changhong = data[0] & 1;
    const std::string key = changhong ? "1FC" : "UPD";
    const std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string command;
    uint32_t announced;
    try {
        announced = TakeLoadSize(line, key, command);
    } catch (const EConvertError&) {
        return 0;
    }
    FUZZ_CHECK(command.compare(0, key.size(), key) == 0, "the command text does not begin at its key");
    FUZZ_CHECK(command.find("\r\n") == std::string::npos, "the command text runs past its line");

    const LoadMode mode = changhong ? LoadMode::Chdataimg : LoadMode::Update;
    std::string again;
    FUZZ_CHECK(TakeLoadSize(LoadCommandLine(mode, "1FC10000", announced), key, again) == announced,
               "the size the sending side announces is read otherwise");
    return 0;
}
