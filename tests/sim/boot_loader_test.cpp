// The boot-loader role, driven as the program drives a receiver: the ESC handshake, the console
// commands with the exact bytes on the line, and loads with and without faults.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/sim_process.h"
#include "terminal.h"

namespace {

using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kWait{10000};  // for anything the sim does at once; only a hang reaches it

TEST(BootLoader, PromptComesWithTheThirdEscAndAnswersEscAfterwards) {
    SimProcess sim({"--esc", "3"});
    Terminal line(sim.PtyPath());

    line.Send("\x1B\r\n");  // the wake-up line, then single ESC bytes
    sim.WaitForLine("esc 1", kWait);
    line.Send("\x1B");
    sim.WaitForLine("esc 2", kWait);
    line.Send("\x1B");
    sim.WaitForLine("esc 3", kWait);
    sim.WaitForLine("prompt", kWait);
    std::string banner = line.ReadUntil(">", kWait);
    ASSERT_TRUE(banner.ends_with(">")) << banner;

    // An early prompt would have left the banner's own ">" to be read here.
    line.Send("\x1B");
    EXPECT_EQ(line.Read(1, kWait), ">");
    sim.WaitForLine("prompt", kWait);
}

TEST(BootLoader, EraseIsAnsweredAfterItsDelayAndRestartSwitchesOff) {
    TempDir dir;
    SimProcess sim({"--esc", "1", "--erase-delay", "300", "--log", dir.File("log")});
    Terminal line(sim.PtyPath());
    line.Send("\x1B");
    const std::string banner = line.ReadUntil(">", kWait);

    const auto erase_sent = Clock::now();
    line.Send("ERASEALL\r\n");
    sim.WaitForLine("erase", kWait);
    std::string answer = line.ReadUntil("\r\n>", kWait);
    EXPECT_GE(Clock::now() - erase_sent, milliseconds(300)) << "answered before its delay";
    EXPECT_TRUE(answer.ends_with("\r\n>")) << answer;
    sim.WaitForLine("erase-answered", kWait);

    line.Send("RESTART\r\n");
    sim.WaitForLine("restart", kWait);
    line.Send("\x1B");
    sim.WaitForLine("esc 1", kWait);  // counting from the start again: switched off
    EXPECT_EQ(line.ReadUntil(">", kWait), banner) << "RESTART got an answer";

    EXPECT_EQ(ReadWholeFile(dir.File("log")),
              "\x1B"
              "ERASEALL\r\n"
              "RESTART\r\n"
              "\x1B");
}

// One block sent by the test and the reply it must get.
enum class Mangle { kNone, kCorrupt, kHalf };
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
constexpr char kNoReply = 0;
struct Step {
    size_t block;  // its index in the file, from 1; also its number on the line
    char reply;    // kNoReply: the test waits for the event "block K no-reply" instead
    Mangle mangle = Mangle::kNone;
};

struct LoadCase {
    const char* name;
    std::vector<std::string> args;
    std::string command;  // the load command line as sent
    size_t size;          // of the file
    bool start_request;   // the command is answered with one, or else with a "?" text
    std::vector<Step> steps;
    bool eot;
    std::vector<std::string> events;  // in this order
    long stored;                      // bytes of the file the image must hold; -1: none stored
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class Load : public testing::TestWithParam<LoadCase> {};

TEST_P(Load, RepliesAndStoresTheImage) {
    const LoadCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> args = {"--esc", "0", "--once", "--flash-delay", "50"};
    args.insert(args.end(), {"--out", dir.File("image"), "--log", dir.File("log")});
    args.insert(args.end(), c.args.begin(), c.args.end());
    SimProcess sim(args);
    Terminal line(sim.PtyPath());
    const std::string file = PatternBytes(c.size);

    std::string sent = c.command;
    line.Send(c.command);
    std::string answer = line.ReadUntil(c.start_request ? "\r\nC" : "\r\n>", kWait);
    if (c.start_request) {
        ASSERT_TRUE(answer.ends_with("\r\nC")) << answer;
    } else {
        EXPECT_TRUE(answer.ends_with("\r\n>")) << answer;
        EXPECT_NE(answer.find('?'), std::string::npos) << answer;
        EXPECT_EQ(answer.find("\r\nC"), std::string::npos) << answer;
    }

    for (const Step& step : c.steps) {
        std::string block =
            Block(static_cast<uint8_t>(step.block), file.substr((step.block - 1) * 1024, 1024));
        if (step.mangle == Mangle::kCorrupt) block[100] ^= 0x40;
        if (step.mangle == Mangle::kHalf) block.resize(block.size() / 2);
        line.Send(block);
        sent += block;
        if (step.reply == kNoReply) {
            sim.WaitForLine("block " + std::to_string(step.block) + " no-reply", kWait);
        } else {
            ASSERT_EQ(line.Read(1, kWait), std::string(1, step.reply)) << "block " << step.block;
        }
    }
    if (c.eot) {
        line.Send("\x04");
        sent += "\x04";
        EXPECT_EQ(line.Read(1, kWait), std::string(1, kAck));
        std::string closing = line.ReadUntil("\r\n>", kWait);
        EXPECT_TRUE(closing.ends_with("\r\n>")) << closing;
    }
    for (const std::string& event : c.events)
        sim.WaitForLine(event, kWait);

    EXPECT_EQ(ReadWholeFile(dir.File("log")), sent);
    if (c.stored >= 0) {
        EXPECT_EQ(ReadWholeFile(dir.File("image")), file.substr(0, static_cast<size_t>(c.stored)));
    }
    if (c.eot) {
        EXPECT_EQ(sim.WaitForExit(kWait), 0);
    }
}

const LoadCase kLoads[] = {
    {"NakedBlockIsSentAgain",
     {"--nak-block", "2"},
     "UPDATE 0401\r\n",
     1025,
     true,
     {{1, kAck}, {2, kNak}, {2, kAck}},
     true,
     {"load UPDATE 0401", "start-request", "block 1 ack", "block 2 nak", "block 2 ack", "eot",
      "stored", "closing-sent"},
     1025},
    {"BadChecksumIsRefused",
     {},
     "UPDB 0400\r\n",
     1024,
     true,
     {{1, kNak, Mangle::kCorrupt}, {1, kAck}},
     true,
     {"block 1 crc-error", "block 1 nak", "block 1 ack", "eot"},
     1024},
    {"PartialBlockIsRefusedAfterTwoSeconds",
     {},
     "UPDB 0400\r\n",
     1024,
     true,
     {{1, kNak, Mangle::kHalf}, {1, kAck}},
     true,
     {"block 1 timeout", "block 1 nak", "block 1 ack"},
     1024},
    {"ChangHongLoad",
     {},
     "\x0F\x00"s
     "CHDATAIMG 1FCE0000 0800\r\n",
     2048,
     true,
     {{1, kAck}, {2, kAck}},
     true,
     {"load CHDATAIMG 1FCE0000 0800", "stored"},
     2048},
    {"EmptyLoadHasNoBlocks",
     {},
     "UPDB 0000\r\n",
     0,
     true,
     {},
     true,
     {"start-request", "eot", "stored"},
     0},
    {"UnansweredBlockMayComeAgain",
     {"--drop-reply", "2"},
     "UPDATE 0834\r\n",
     2100,
     true,
     {{1, kAck}, {2, kNoReply}, {2, kAck}, {3, kAck}},
     true,
     {"block 2 ack", "block 3 ack", "eot"},
     2100},
    {"SkippedBlockIsCaught",
     {},
     "UPDATE 0834\r\n",
     2100,
     true,
     {{1, kAck}, {3, kNak}},
     true,
     {"block 2 unexpected got 03", "block 2 nak", "eot early"},
     1024},
    {"GarbledReplyKeepsWaiting",
     {"--garble-block", "1"},
     "UPDATE 0400\r\n",
     1024,
     true,
     {{1, 'X'}, {1, kAck}},
     true,
     {"block 1 garbled", "block 1 ack"},
     1024},
    {"NakForEver",
     {"--nak-forever"},
     "UPDATE 0400\r\n",
     1024,
     true,
     {{1, kNak}, {1, kNak}, {1, kNak}},
     false,
     {"block 1 nak", "block 1 nak", "block 1 nak"},
     -1},
    {"BadChecksumsSpreadOverTheBlocks",
     {"--bad-crcs", "2"},
     "UPDATE 0800\r\n",
     2048,
     true,
     {{1, kNak}, {1, kAck}, {2, kNak}, {2, kAck}},
     true,
     {"block 1 nak", "block 1 ack", "block 2 nak", "block 2 ack", "eot"},
     2048},
    {"QuestionInsteadOfStartRequest",
     {"--question"},
     "UPDATE 0400\r\n",
     1024,
     false,
     {},
     false,
     {"load UPDATE 0400", "question"},
     -1},
};

INSTANTIATE_TEST_SUITE_P(BootLoader, Load, testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BootLoader, DoubleAckSendsTwoAcksForOneBlock) {
    SimProcess sim({"--esc", "0", "--double-ack", "1"});
    Terminal line(sim.PtyPath());
    line.Send("UPDATE 0400\r\n");
    line.ReadUntil("\r\nC", kWait);
    line.Send(Block(1, PatternBytes(1024)));
    EXPECT_EQ(line.Read(2, kWait), std::string(2, kAck));
    sim.WaitForLine("block 1 ack twice", kWait);
}

TEST(BootLoader, PacedLineTakesAtLeastTheTimeOfItsBytes) {
    SimProcess sim({"--esc", "0", "--pace", "115200"});
    Terminal line(sim.PtyPath());
    const std::string file = PatternBytes(10 * 1024);
    line.Send("UPDATE 2800\r\n");
    line.ReadUntil("\r\nC", kWait);

    const auto start = Clock::now();
    for (size_t k = 1; k <= 10; ++k) {
        line.Send(Block(static_cast<uint8_t>(k), file.substr((k - 1) * 1024, 1024)));
        ASSERT_EQ(line.Read(1, kWait), std::string(1, kAck));
    }
    // 10 blocks of 1029 bytes, 10 bits a byte at 115200 baud: 893 ms at least, since the sim
    // acts on a byte only from its modelled arrival; the bound leaves room for clock jitter.
    EXPECT_GE(Clock::now() - start, milliseconds(850));
}

}  // namespace
