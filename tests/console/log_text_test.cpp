// Bytes from the line as the log shows them: text as it came, and nothing a terminal or a
// spreadsheet could take for a command.
#include <gtest/gtest.h>

#include "console/log_text.h"

TEST(LogText, ShowsTextAsItCameAndNoControlCode) {
    struct Case {
        std::string bytes;
        std::string shown;
    };
    for (const Case& c : {
             Case{"Ack Connect >~", "Ack Connect >~"},
             Case{"line\r\nnext\rlast\n", "line\nnext\nlast\n"},
             Case{"\x1B[2J\tx\x7F", "\u241B[2J\tx\u2421"},
             // Latin-1 above its control codes; the codes themselves (0x9B is CSI) as no character.
             Case{"caf\xE9 \xA0\xFF", "caf\u00E9 \u00A0\u00FF"},
             Case{"\x80\x9B"
                  "2J\x9F",
                  "\uFFFD\uFFFD"
                  "2J\uFFFD"},
             // A translated text is UTF-8 already; a C1 code in UTF-8's form is no letter.
             Case{"\u00AB\u0417\u0430\u0433\u0440\u0443\u0437\u043A\u0430\u00BB \u20AC",
                  "\u00AB\u0417\u0430\u0433\u0440\u0443\u0437\u043A\u0430\u00BB \u20AC"},
             Case{"\xC2\x9B"
                  "2J \xE0\x80\xAF",
                  "\u00C2\uFFFD"
                  "2J \u00E0\uFFFD\u00AF"},
             // Nor is a bidirectional override (U+202E), which would turn the line around.
             Case{"a\xE2\x80\xAE" "b", "a\u00E2\uFFFD\u00AE" "b"},
         }) {
        EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.bytes;
    }
}
