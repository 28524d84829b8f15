// See source.h. The answers are compared byte for byte; a short quiet window after each answer
// catches bytes that should not have been sent. The receiver purges its input before it sends
// the start request, so nothing is sent between the load command and "\r\n\r\nC".
#include "sim/source.h"

#include <cstdio>
#include <numeric>
#include <vector>

#include "sim/crc16.h"
#include "sim/events.h"

namespace {

using std::chrono::milliseconds;

constexpr char kEot = 0x04;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
constexpr size_t kData = 1024;
constexpr int kMaxNaks = 20;  // a receiver that refuses a block for ever fails the run
constexpr int kMaxRepeats = 20;  // so does one that takes a repeated block for ever

struct Fail {
    std::string reason;
};

std::string SizeText(size_t size) {
    char text[32];
    std::snprintf(text, sizeof text, "%04zX", size);
    return text;
}

std::string BuildBlock(const std::string& image, size_t index) {
    std::string data = image.substr((index - 1) * kData, kData);
    data.resize(kData, '\x1A');
    const uint8_t number = static_cast<uint8_t>(index & 0xFF);
    uint16_t crc = Crc16Xmodem(reinterpret_cast<const uint8_t*>(data.data()), kData);
    std::string block;
    block += '\x02';
    block += static_cast<char>(number);
    block += static_cast<char>(0xFF - number);
    block += data;
    block += static_cast<char>(crc >> 8);
    block += static_cast<char>(crc & 0xFF);
    return block;
}

}  // namespace

bool Source::Run() {
    try {
        Transfer();
        Event("RESULT OK");
        return true;
    } catch (const Fail& fail) {
        Event("RESULT FAIL " + fail.reason);
        return false;
    } catch (const Stop& stop) {
        Event("RESULT FAIL " + stop.reason);
        throw;
    }
}

void Source::Transfer() {
    Connect();
    if (options_.noise) Noise();
    Query("IDENT\r\n", "NEC EMMA2L Ref  \r\n>", "ident");
    Query("VER\r\n", "081302\r\n>", "ver");

    std::string command = CommandLine();
    std::string shown = command.substr(command[0] == 0x0F ? 2 : 0);
    shown.resize(shown.size() - 2);
    line_.Send(command, "command " + Printable(shown));

    if (options_.size) {
        // An invalid size: the receiver is expected to drop the transfer without a word.
        std::string answer = Collect(milliseconds(3000), [](auto&) { return false; }, {});
        Event("answer " + Hex(answer));
        if (!answer.empty()) throw Fail{"answered"};
        return;
    }

    std::string text =
        Collect(milliseconds(10000),
                [](const std::string& t) { return t.find("\r\n\r\nC") != std::string::npos; }, {});
    if (text.find("\r\n\r\nC") == std::string::npos) throw Fail{"no-start-request"};
    Event("start-request");
    SendBlocks();
    Closing();
}

// Connect lines every 200 ms until the prompt; the receiver answers every line it gets, so the
// answers to lines still under way are let through before the next query.
void Source::Connect() {
    TimePoint next = Clock::now();
    for (;;) {
        if (Clock::now() >= next) {
            // A program that does not read yet must not make the queue grow without bound.
            if (!line_.OutputPending()) line_.Send("\x1B\r\n");
            next += milliseconds(200);
        }
        std::optional<uint8_t> byte = line_.ReadByte(next);
        if (byte && *byte == '>') break;
    }
    Event("connect-answered");
    SkipUntilQuiet(milliseconds(300));
}

// Lines that are none of the receiver's queries; lower-case names must not count as queries.
void Source::Noise() {
    line_.Send("Transfer programm\r\nhello ident ver updb\r\n", "noise-sent");
    std::string answer = Collect(milliseconds(500), [](auto&) { return false; }, {});
    if (!answer.empty()) {
        Event("noise answered " + Hex(answer));
        throw Fail{"noise-answered"};
    }
}

void Source::Query(const std::string& query, const std::string& answer, const std::string& name) {
    line_.Send(query);
    const size_t size = answer.size();
    std::string got = Collect(
        milliseconds(3000),
        [size](const std::string& t) { return t.size() >= size && t.back() == '>'; },
        milliseconds(150));
    if (got != answer) {
        Event(name + " bad " + Hex(got));
        throw Fail{name};
    }
    Event(name + " ok");
}

std::string Source::CommandLine() const {
    std::string size = options_.size.value_or(SizeText(image_.size()));
    switch (options_.command) {
        case LoadCommand::kUpdb:
            return "UPDB " + size + "\r\n";
        case LoadCommand::kChdataimg:
            return std::string("\x0F\x00", 2) + "CHDATAIMG " + options_.base + " " + size + "\r\n";
        case LoadCommand::kUpdate:
            break;
    }
    return "UPDATE " + size + "\r\n";
}

// The blocks in their order (or out of it, --swap-blocks), with the faults asked for.
void Source::SendBlocks() {
    const size_t blocks = (image_.size() + kData - 1) / kData;
    std::vector<size_t> order(blocks);
    std::iota(order.begin(), order.end(), size_t{1});
    for (unsigned k : options_.swapped_blocks) {
        if (k < blocks) std::swap(order[k - 1], order[k]);
    }
    for (size_t position = 1; position <= blocks; ++position) {
        if (position == options_.cancel_at_block) {
            line_.Send("\x18\x18", "cancel-sent");
            // The terminal's hang-up at the sim's end would discard what the program has not
            // read yet.
            line_.WaitUntilTaken(Clock::now() + std::chrono::seconds(2));
            throw Fail{"cancelled"};
        }
        if (position == options_.hang_at_block) {
            Event("hang " + std::to_string(position));
            line_.WaitUntil(TimePoint::max());
        }
        const size_t k = order[position - 1];
        SendBlock(k, blocks);
        if (options_.lost_acks.erase(static_cast<unsigned>(k)) > 0) {
            Event("block " + std::to_string(k) + " ack-lost");
            SendBlock(k, blocks);
        }
        if (k == options_.repeat_block) {
            // Ends when the receiver gives up and stops answering (no-reply-K).
            for (int repeats = 0; repeats < kMaxRepeats; ++repeats) {
                Event("block " + std::to_string(k) + " repeated");
                SendBlock(k, blocks);
            }
            throw Fail{"repeats-taken-" + std::to_string(k)};
        }
    }
}

// Block k until it is acknowledged. Like a real source, it takes the first byte it reads after
// the block as the answer, even one that came before the block (a NAK for a silence, say).
void Source::SendBlock(size_t k, size_t blocks) {
    const std::string block = BuildBlock(image_, k);
    const std::string name = "block " + std::to_string(k);
    const auto key = static_cast<unsigned>(k);
    unsigned bad_crcs = BadCrcsForBlock(options_.bad_crcs, k, blocks);
    for (int naks = 0;;) {
        if (options_.pause_before_blocks_ms > 0) {
            line_.WaitUntil(Clock::now() + milliseconds(options_.pause_before_blocks_ms));
        }
        std::string bytes = block;
        std::string tag;
        bool corrupt = options_.corrupt_blocks.erase(key) > 0;
        if (!corrupt && bad_crcs > 0) {
            --bad_crcs;
            corrupt = true;
        }
        if (corrupt) {
            bytes[3 + kData / 2] ^= 0x01;
            tag = " corrupted";
        } else if (options_.stall_in_blocks.erase(key) > 0) {
            bytes.resize(bytes.size() / 2);
            tag = " half";
        }
        const bool damaged = !tag.empty();
        if (auto pause = options_.pause_in_blocks.find(key);
            pause != options_.pause_in_blocks.end()) {
            line_.Send(bytes.substr(0, bytes.size() / 2));
            line_.Drain(TimePoint::max());
            line_.WaitUntil(Clock::now() + milliseconds(pause->second));
            bytes.erase(0, bytes.size() / 2);
            options_.pause_in_blocks.erase(pause);
            tag += " paused";
        }
        line_.Send(bytes, name + " sent" + tag);
        line_.Drain(TimePoint::max());
        std::optional<uint8_t> reply = line_.ReadByte(Clock::now() + milliseconds(10000));
        if (!reply) throw Fail{"no-reply-" + std::to_string(k)};
        if (*reply == kAck) {
            Event(name + " ack");
            if (damaged) throw Fail{"acked-bad-block-" + std::to_string(k)};
            return;
        }
        if (*reply != kNak) {
            Event(name + " reply " + HexByte(*reply));
            throw Fail{"reply-" + std::to_string(k) + "-" + HexByte(*reply)};
        }
        Event(name + " nak");
        if (++naks >= kMaxNaks) throw Fail{"too-many-naks-" + std::to_string(k)};
    }
}

// The receiver answers the end without reading the EOT: ACK, "Update Start\r\n", a pause, then
// "Done\r\n>".
void Source::Closing() {
    line_.Send(std::string(1, kEot), "eot-sent");
    const std::string expected = std::string(1, kAck) + "Update Start\r\nDone\r\n>";
    std::string got = Collect(
        milliseconds(5000),
        [](const std::string& t) {
            return t.size() >= 7 && t.compare(t.size() - 7, 7, "Done\r\n>") == 0;
        },
        milliseconds(200));
    if (got != expected) {
        Event("closing bad " + Hex(got));
        throw Fail{"closing"};
    }
    Event("closing ok");
}

// Bytes until complete() holds or the limit has passed; then more bytes for as long as they
// keep coming within the quiet time, so that anything sent too much is seen as well.
std::string Source::Collect(std::chrono::milliseconds limit,
                            const std::function<bool(const std::string&)>& complete,
                            std::chrono::milliseconds quiet) {
    std::string text;
    const TimePoint deadline = Clock::now() + limit;
    while (!complete(text)) {
        std::optional<uint8_t> byte = line_.ReadByte(deadline);
        if (!byte) return text;
        text += static_cast<char>(*byte);
    }
    while (quiet.count() > 0) {
        std::optional<uint8_t> byte = line_.ReadByte(Clock::now() + quiet);
        if (!byte) break;
        text += static_cast<char>(*byte);
    }
    return text;
}

void Source::SkipUntilQuiet(std::chrono::milliseconds quiet) {
    while (line_.ReadByte(Clock::now() + quiet)) {
    }
}
