// A line of the source's dialogue, kept within bounds however long it runs: compared with the
// whole line, its start, its end, its keywords and how it is shown are right.
#include <algorithm>
#include <string>

#include "fuzz/checks.h"
#include "transfer/dialogue_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string whole(reinterpret_cast<const char*>(data), size);
    DialogueLine line;
    // Bytes are fed one at a time, as they would arrive from a port.
    for (char c : whole)
        line.Add(c);

    // A line counts as cut only when it runs past DialogueLineKept bytes. A line of exactly that
    // length is still whole.
    const bool cut = whole.size() > DialogueLineKept;
    FUZZ_CHECK(line.Cut() == cut, "cut where it should not be, or not cut");
    FUZZ_CHECK(line.Kept() == whole.substr(0, DialogueLineKept), "the line's start is not kept");
    for (const char* keyword : {"IDENT", "VER", "UPDATE", "UPDB", "CHDATAIMG"}) {
        FUZZ_CHECK(line.Contains(keyword) == (whole.find(keyword) != std::string::npos),
                   "a keyword missed or found where it is not");
    }
    // This checks every suffix up to 16 bytes, including the empty one. For a shorter line, k
    // stops at the line's length, so substr never starts before the beginning.
    for (size_t k = 0; k <= std::min<size_t>(16, whole.size()); ++k) {
        FUZZ_CHECK(line.EndsWith(whole.substr(whole.size() - k)), "the line's end is lost");
    }
    FUZZ_CHECK(line.Ended() == (whole.size() >= 2 && whole.substr(whole.size() - 2) == "\r\n"),
               "an ended line not seen as ended");

    const std::string shown = line.Shown();
    if (!cut) {
        FUZZ_CHECK(shown == whole, "a whole line shown otherwise");
    } else {
        // The last min(leftOut, 16) bytes are shown and the marker counts the rest. With 20 bytes
        // left out, the last 16 are shown and the count is 4. With 10 left out, all 10 are shown
        // and the count is 0.
        const size_t leftOut = whole.size() - DialogueLineKept;
        const size_t last = std::min<size_t>(leftOut, 16);
        const size_t count = leftOut - last;
        FUZZ_CHECK(shown == whole.substr(0, DialogueLineKept) + "[... " + std::to_string(count) +
                                (count == 1 ? " more byte ...]" : " more bytes ...]") +
                                whole.substr(whole.size() - last),
                   "a cut line shown without its start, the count left out, or its end");
    }
    return 0;
}
