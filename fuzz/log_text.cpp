// Bytes from the line as a log shows them (the boot loader's text, the source's lines): valid
// UTF-8 whatever came, with no control character left but line feed and tab (none of C0, DEL,
// or C1, U+0080 to U+009F, which a terminal may act on as ESC sequences), so that nothing
// received can act on a terminal or a window; printable ASCII is shown as it came; the last
// line shown is one line.
#include <algorithm>

#include "console/log_text.h"
#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = DisplayText(bytes);
    FUZZ_CHECK(ValidUtf8(text), "a log text that is not UTF-8");
    FUZZ_CHECK(std::none_of(text.begin(), text.end(),
                            [](unsigned char c) {
                                return (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F;
                            }),
               "a control character reaches the log");
    // C1 in UTF-8: 0xC2 followed by 0x80 to 0x9F.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        FUZZ_CHECK(!(static_cast<unsigned char>(text[i]) == 0xC2 &&
                     static_cast<unsigned char>(text[i + 1]) < 0xA0),
                   "a C1 control character reaches the log");
    }
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](unsigned char c) { return c >= 0x20 && c < 0x7F; }))
        FUZZ_CHECK(text == bytes, "printable text is not shown as it came");
    const std::string last = LastShownLine(bytes);
    FUZZ_CHECK(last.find('\n') == std::string::npos, "the last line shown spans lines");
    FUZZ_CHECK(ValidUtf8(last), "a last line that is not UTF-8");
    return 0;
}
