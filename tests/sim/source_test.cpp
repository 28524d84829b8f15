// The source role against a small receiver written here: it answers the way the program answers
// when it plays the receiver being loaded, and takes the blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/sim_process.h"
#include "terminal.h"

namespace {

using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kWait{10000};
// WrongIdentityFails answers with this text minus the two blanks and expects "ident bad".
const std::string kIdent = "NEC EMMA2L Ref  \r\n>";

struct Received {
    std::vector<std::string> other_lines;  // lines that were no query: only logged
    std::string command;                   // the load command line
    std::string image;
    int naks = 0;
    Clock::duration block_time{};  // from the start request to the last block's ACK
};

// Empty text counts as not hex, so a load command with nothing after its key gets no answer.
bool IsHex(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

// Plays the receiver being loaded until the transfer has ended or the sim has gone.
Received Receive(Terminal& line, const std::string& ident_answer) {
    Received r;
    line.DiscardInput();
    // A line with ESC alone gets the prompt, IDENT and VER get fixed answers, and the first line
    // holding "UPD" ends the loop. "UPD" matches UPDATE and UPDB alike.
    for (;;) {
        std::string text = line.ReadUntil("\r\n", kWait);
        // No "\r\n" means the wait timed out or the sim hung up; r is then returned with an empty
        // command.
        if (!text.ends_with("\r\n")) return r;
        if (text.find("\x1B\r\n") != std::string::npos) {
            line.Send(">");
        } else if (text.find("IDENT") != std::string::npos) {
            line.Send(ident_answer);
        } else if (text.find("VER") != std::string::npos) {
            line.Send("081302\r\n>");
        } else if (text.find("UPD") != std::string::npos ||
                   text.find("CHDATAIMG") != std::string::npos) {
            r.command = text;
            break;
        } else {
            r.other_lines.push_back(text);
        }
    }

    // The size is the text after the first blank following the key.
    const std::string key = r.command.find("CHDATAIMG") != std::string::npos ? "1FC" : "UPD";
    const size_t from = r.command.find(key);
    if (from == std::string::npos) return r;
    // Subtracting 2 drops the "\r\n" that the loop above guarantees is there.
    std::string words = r.command.substr(from, r.command.size() - 2 - from);
    const size_t blank = words.find(' ');
    std::string size_text = blank == std::string::npos ? words : words.substr(blank + 1);
    // "UPDATE 1A00 " yields "1A00 " with its blank, which is not hex, so the receiver stays
    // silent.
    if (!IsHex(size_text)) return r;  // an invalid size: no answer at all
    // Base 16: "0BB8" gives 3000 bytes.
    const size_t size = std::stoul(size_text, nullptr, 16);

    line.DiscardInput();
    line.Send("\r\n\r\nC");
    const auto start = Clock::now();
    // A size of 0 skips straight to the closing reply, which is what EmptyImage expects.
    while (r.image.size() < size) {
        // 1029 bytes is 3 header bytes, 1024 data bytes and 2 checksum bytes, the layout that
        // Block builds.
        std::string block = line.Read(1029, milliseconds(1000));
        // A second of silence or two cancel bytes ends the transfer with no closing reply.
        if (block.empty() || block == "\x18\x18") return r;  // silence, or a cancel
        // A short read, such as a half block from --stall-in-block, or a bad checksum is NAKed.
        // The number and complement bytes are not checked, which is why LosesAnAck stores block 1
        // twice.
        const bool whole = block.size() == 1029;
        std::string data = whole ? block.substr(3, 1024) : "";
        // The checksum arrives high byte first, at offsets 1027 and 1028.
        if (!whole || TestCrc(data) != static_cast<uint8_t>(block[1027]) * 256 +
                                           static_cast<uint8_t>(block[1028])) {
            line.Send("\x15");
            ++r.naks;
            continue;
        }
        line.Send("\x06");
        // Only the bytes up to size are kept, which drops the 0x1A fill: 3000 bytes is two whole
        // blocks plus 952 bytes of the third.
        r.image += data.substr(0, std::min<size_t>(1024, size - r.image.size()));
    }
    r.block_time = Clock::now() - start;
    // This ACK answers whatever the source sends after the last block without reading it, and is
    // followed by the closing text and the prompt.
    line.Send("\x06Update Start\r\n");
    line.Send("Done\r\n>");
    return r;
}

struct SourceCase {
    const char* name;
    std::vector<std::string> args;
    size_t size;
    std::string ident_answer;
    std::string command;  // as the receiver must get it; empty: not checked
    std::vector<std::string> events;
    int exit_status;  // -1: the source does not end by itself
};

void PrintTo(const SourceCase& c, std::ostream* os) {
    *os << c.name;
}

class Source : public testing::TestWithParam<SourceCase> {};

TEST_P(Source, LoadsTheReceiver) {
    const SourceCase& c = GetParam();
    TempDir dir;
    const std::string file = PatternBytes(c.size);
    WriteWholeFile(dir.File("image"), file);
    std::vector<std::string> args = {"--role", "source", "--once", "--in", dir.File("image")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SimProcess sim(args);
    Terminal line(sim.PtyPath());

    Received r = Receive(line, c.ident_answer);
    // Each listed event must appear in the sim's output within kWait.
    for (const std::string& event : c.events)
        sim.WaitForLine(event, kWait);
    // A case marked -1 gets no wait for an exit, since that source never ends by itself.
    if (c.exit_status >= 0) {
        EXPECT_EQ(sim.WaitForExit(kWait), c.exit_status);
    }
    // The image is compared only where a command is given, because in the other cases the stored
    // copy is cut short or out of order.
    if (!c.command.empty()) {
        EXPECT_EQ(r.command, c.command);
        EXPECT_EQ(r.image, file);
    }
}

// 3000 is 0x0BB8 and 2048 is 0x0800. In the chdataimg case 1025 bytes is 0x0401, so a second block
// carrying one byte is sent and acknowledged, and the command arrives after two bytes 0x0F 0x00.
// In the invalid-size case the source still ends with RESULT OK after "answer none".
const SourceCase kSources[] = {
    {"SendsTheImageThroughFaults",
     {"--noise", "--corrupt-block", "2", "--stall-in-block", "3"},
     3000,
     kIdent,
     "UPDATE 0BB8\r\n",
     {"connect-answered", "noise-sent", "ident ok", "ver ok", "command UPDATE 0BB8",
      "start-request", "block 1 ack", "block 2 sent corrupted", "block 2 nak", "block 2 sent",
      "block 2 ack", "block 3 sent half", "block 3 nak", "block 3 sent", "block 3 ack", "eot-sent",
      "closing ok", "RESULT OK"},
     0},
    {"ChangHongCommand",
     {"--command", "chdataimg", "--base", "1FCE0000"},
     1025,
     kIdent,
     "\x0F\x00"s
     "CHDATAIMG 1FCE0000 0401\r\n",
     {"command CHDATAIMG 1FCE0000 0401", "block 2 ack", "RESULT OK"},
     0},
    {"EmptyImage",
     {"--command", "updb"},
     0,
     kIdent,
     "UPDB 0000\r\n",
     {"command UPDB 0000", "start-request", "eot-sent", "RESULT OK"},
     0},
    {"WrongIdentityFails",
     {},
     10,
     "NEC EMMA2L Ref\r\n>",
     "",
     {"ident bad 4E454320454D4D41324C205265660D0A3E", "RESULT FAIL ident"},
     1},
    {"PausesBeforeEveryBlockAndInOne",
     {"--pause-before-blocks", "300", "--pause-in-block", "2:400"},
     2048,
     kIdent,
     "UPDATE 0800\r\n",
     {"start-request", "block 1 sent", "block 1 ack", "block 2 sent paused", "block 2 ack",
      "RESULT OK"},
     0},
    {"SpreadsBadChecksumsOverTheBlocks",
     {"--bad-crcs", "3"},
     3000,
     kIdent,
     "UPDATE 0BB8\r\n",
     {"block 1 sent corrupted", "block 1 nak", "block 1 sent", "block 1 ack",
      "block 2 sent corrupted", "block 2 nak", "block 2 sent", "block 2 ack",
      "block 3 sent corrupted", "block 3 nak", "block 3 sent", "block 3 ack", "RESULT OK"},
     0},
    // The receiver here stores what comes, block 1 twice: neither the image nor the end of the
    // transfer is checked for these.
    {"LosesAnAck",
     {"--lose-ack", "1"},
     3000,
     kIdent,
     "",
     {"block 1 sent", "block 1 ack", "block 1 ack-lost", "block 1 sent", "block 1 ack",
      "block 2 sent"},
     -1},
    {"SwapsTwoBlocks",
     {"--swap-blocks", "2"},
     3000,
     kIdent,
     "",
     {"block 1 sent", "block 3 sent", "block 2 sent", "RESULT OK"},
     0},
    {"Cancels",
     {"--cancel-at-block", "2"},
     3000,
     kIdent,
     "",
     {"block 1 ack", "cancel-sent", "RESULT FAIL cancelled"},
     1},
    {"HangsForGood", {"--hang-at-block", "2"}, 3000, kIdent, "", {"block 1 ack", "hang 2"}, -1},
    {"InvalidSizeGetsNoAnswer",
     {"--size", "1A00 "},
     10,
     kIdent,
     "",
     {"command UPDATE 1A00 ", "answer none", "RESULT OK"},
     0},
};

INSTANTIATE_TEST_SUITE_P(Sim, Source, testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Source, NoiseLinesAreOnlyLines) {
    TempDir dir;
    WriteWholeFile(dir.File("image"), "x");
    // Sending the bytes "x" with --noise yields exactly two lines that are not queries, and
    // Receive stores both unanswered.
    SimProcess sim({"--role", "source", "--once", "--noise", "--in", dir.File("image")});
    Terminal line(sim.PtyPath());
    Received r = Receive(line, kIdent);
    sim.WaitForLine("RESULT OK", kWait);
    EXPECT_EQ(r.other_lines,
              (std::vector<std::string>{"Transfer programm\r\n", "hello ident ver updb\r\n"}));
}

TEST(Source, PacedBlocksTakeAtLeastTheTimeOfTheirBytes) {
    TempDir dir;
    WriteWholeFile(dir.File("image"), PatternBytes(10 * 1024));
    SimProcess sim({"--role", "source", "--once", "--pace", "115200", "--in", dir.File("image")});
    Terminal line(sim.PtyPath());
    Received r = Receive(line, kIdent);
    // The timing is checked only after the run ends; 850 ms leaves some margin under the 892 ms
    // worked out below.
    sim.WaitForLine("RESULT OK", kWait);
    // 10 blocks whose last byte leaves 1028 byte times after the first, 10 bits a byte at
    // 115200 baud: 892 ms at least.
    EXPECT_GE(r.block_time, milliseconds(850));
}

}  // namespace
