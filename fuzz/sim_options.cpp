// trovelin-sim's command line: the input, cut at NUL bytes, is the arguments. What is accepted
// belongs to the role chosen and can be used as the sim uses it (the time limit as a time on
// the monotonic clock); what is refused is refused with a reason.
#include <chrono>

#include "fuzz/checks.h"
#include "sim/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> pieces = Pieces(data, size, 32);
    std::vector<char*> argv = {const_cast<char*>("trovelin-sim")};
    for (std::string& piece : pieces)
        argv.push_back(piece.data());
    argv.push_back(nullptr);
    Options o;
    try {
        o = ParseOptions(static_cast<int>(argv.size() - 1), argv.data());
    } catch (const UsageError& e) {
        FUZZ_CHECK(*e.what() != '\0', "a refusal without a reason");
        return 0;
    }
    if (o.help || o.version) return 0;
    FUZZ_CHECK(o.role != Role::kSource || !o.in.empty(), "a source without its image");
    FUZZ_CHECK(o.pace_baud == 0 || o.pace_baud >= 50, "a pace below 50 baud accepted");
    FUZZ_CHECK(o.time_limit_seconds >= 0, "a negative time limit accepted");
    // As the sim's main turns it into the time it stops at.
    const auto limit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(o.time_limit_seconds));
    FUZZ_CHECK(limit.count() >= 0, "a time limit that ends before it begins");
    for (const auto& [block, pause] : o.pause_in_blocks) {
        (void)pause;
        FUZZ_CHECK(block >= 1, "a pause in block 0 accepted");
    }
    return 0;
}
