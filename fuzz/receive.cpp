// The receiving side, as a source receiver's bytes reach it: the lines of its dialogue (connect,
// IDENT, VER, anything else), its load command and the size it announces, then the blocks, their
// header and checksum, a block sent again, a cancel.
//
// Whatever came, the chosen file holds what it held before or a whole image of the announced
// size, a whole one once "Done" is said, and nothing is left beside it.
#include <filesystem>

#include "fuzz/checks.h"
#include "fuzz/scratch.h"
#include "fuzz/scripted_port.h"
#include "transfer/receive_file.h"

namespace {

const std::string Before = "the file as it was";

// The operator stops once the image is stored: the receive ends there, as it would at the
// bench, instead of pausing 100 ms before its closing text, which held the fuzzer idle.
class StopAtDone : public ScriptedReport {
  public:
    void Log(const std::string& line) override {
        ScriptedReport::Log(line);
        if (line == "Done") done = true;
    }
    bool StopRequested() override { return done || ScriptedReport::StopRequested(); }

    bool done = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = ScratchFolder() + "/receive";
    std::filesystem::create_directories(folder);
    const std::string target = folder + "/image.bin";
    WriteFile(target, Before);

    PlayScript(data, size);
    StopAtDone report;
    ReceiveFile(ScriptedPort, target, report);

    const std::string now = ReadFile(target);
    const bool whole = static_cast<int64_t>(now.size()) == report.announced;
    FUZZ_CHECK(now == Before || whole, "the chosen file holds neither what it held nor a whole image");
    FUZZ_CHECK(!report.done || whole, "\"Done\" without a whole image in place");
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    FUZZ_CHECK(files == 1, "a file was left beside the chosen one");
    return 0;
}
