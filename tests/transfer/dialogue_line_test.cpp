// A dialogue line that never ends stays within bounds, and what its tests need survives the cut.
#include "transfer/dialogue_line.h"

#include <gtest/gtest.h>

namespace {

DialogueLine LineOf(const std::string& bytes) {
    DialogueLine line;
    for (char c : bytes)
        line.Add(c);
    return line;
}

}  // namespace

TEST(DialogueLine, AShortLineIsKeptWhole) {
    const DialogueLine line = LineOf(std::string("\x0F\x00", 2) + "CHDATAIMG 1FCE0000 0401\r\n");
    EXPECT_TRUE(line.Ended());
    EXPECT_FALSE(line.Cut());
    EXPECT_TRUE(line.Contains("CHDATAIMG"));
    EXPECT_TRUE(line.Contains("1FC"));
    EXPECT_FALSE(line.Contains("UPDB"));
    EXPECT_EQ(line.Shown(), line.Kept());
}

TEST(DialogueLine, AnEndlessLineKeepsItsStartItsEndAndItsKeywords) {
    // "VER" is split by the cut; "UPDB" and ESC CR LF come long after it.
    const std::string start = std::string(DialogueLineKept - 2, 'x') + "VE";
    const DialogueLine line = LineOf(start + "R" + std::string(1 << 20, 'y') + "UPDB\x1B\r\n");
    EXPECT_EQ(line.Kept(), start);
    EXPECT_TRUE(line.Cut());
    EXPECT_TRUE(line.Contains("VER"));
    EXPECT_TRUE(line.Contains("UPDB"));
    EXPECT_FALSE(line.Contains("IDENT"));
    EXPECT_FALSE(line.Contains("UPD")) << "past the cut only the keywords are looked for";
    EXPECT_TRUE(line.EndsWith("\x1B\r\n"));
    EXPECT_EQ(line.Shown(), start + "[... " + std::to_string((1 << 20) + 1 + 7 - 16) +
                                " more bytes ...]" + std::string(9, 'y') + "UPDB\x1B\r\n");
}
