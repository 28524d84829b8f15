// The sending side, as a boot loader's bytes reach it: its text before the start request (a
// '?' in it refuses the load), its answer to each block and to EOT, and its closing text up to
// the prompt. The first byte chooses how much of a 3000-byte image is announced (0 to 4080
// bytes: none, part, all, or more than the file holds).
#include "fuzz/checks.h"
#include "fuzz/scratch.h"
#include "fuzz/scripted_port.h"
#include "transfer/send_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const std::string image = [] {
        const std::string path = ScratchFolder() + "/image.bin";
        std::string bytes(3000, '\0');
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 1024);
        WriteFile(path, bytes);
        return path;
    }();
    FileOfBytes file;
    file.Assign(image);
    FUZZ_CHECK(file.OpenForReading(), "the image cannot be opened");

    PlayScript(data + 1, size - 1);
    ScriptedReport report;
    SendFile(ScriptedPort, file, data[0] * 16u, report);
    return 0;
}
