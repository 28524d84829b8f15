// See boot_loader.h. The block exchange checks more than the program under test does on its own
// receiving side: the marker and the block number are tested too, because a skipped or repeated
// block is a fault of the sender that the tests must see (as an event, a NAK and a stored image
// that differs).
#include "sim/boot_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

#include "sim/crc16.h"
#include "sim/events.h"

namespace {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kEot = 0x04;
constexpr uint8_t kAck = 0x06;
constexpr uint8_t kNak = 0x15;
constexpr uint8_t kEsc = 0x1B;
constexpr size_t kData = 1024;
constexpr size_t kBlock = kData + 5;
constexpr size_t kMaxLine = 256;
constexpr auto kByteTimeout = std::chrono::seconds(2);

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        if (end > pos) words.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

// Hexadecimal of any length and case, at most 0xFFFFFFFF.
std::optional<uint64_t> ParseSize(const std::string& text) {
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return std::nullopt;
        }
        value = value * 16 + static_cast<uint64_t>(digit);
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return value;
}

// Takes K out of a fault set: true when the fault is to fire now.
bool Fire(std::set<unsigned>& faults, uint64_t block) {
    return block <= 0xFFFFFFFFull && faults.erase(static_cast<unsigned>(block)) > 0;
}

std::string StoreImage(const std::string& path, const std::vector<uint8_t>& image) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    size_t done = 0;
    while (done < image.size()) {
        ssize_t n = write(fd, image.data() + done, image.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string reason = n < 0 ? std::strerror(errno) : "short write";
            close(fd);
            return reason;
        }
        done += static_cast<size_t>(n);
    }
    if (close(fd) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

void BootLoader::Run() {
    for (;;) {
        SwitchOn();
        for (;;) {
            Outcome outcome = ServeLine();
            if (outcome != Outcome::kNothing && options_.once) return;
            if (outcome == Outcome::kRestarted) break;
        }
    }
}

// Switched off: only ESC bytes count, as the operator's program keeps sending them while the
// receiver is being switched on.
void BootLoader::SwitchOn() {
    after_cr_ = false;
    if (options_.esc == 0 && !options_.silent) return;  // at the prompt already
    unsigned count = 0;
    while (options_.silent || count < options_.esc) {
        if (line_.ReadByte() != kEsc) continue;
        Event("esc " + std::to_string(++count));
    }
    line_.Send("\r\nIRD boot loader (trovelin-sim)\r\n>", "prompt");
}

// Reads up to the end of one line and answers it; an ESC is answered with a prompt at once.
BootLoader::Outcome BootLoader::ServeLine() {
    std::string text;
    for (;;) {
        uint8_t byte = line_.ReadByte();
        if (byte == '\n' && after_cr_) {
            after_cr_ = false;
            continue;
        }
        after_cr_ = byte == '\r';
        if (byte == '\r' || byte == '\n') return Answer(std::move(text));
        if (byte == kEsc) {
            text.clear();
            line_.Send(">", "prompt");
            continue;
        }
        if (text.size() < kMaxLine) text += static_cast<char>(byte);
    }
}

BootLoader::Outcome BootLoader::Answer(std::string text) {
    if (text.size() >= 2 && text[0] == 0x0F && text[1] == 0x00) text.erase(0, 2);
    if (text.empty()) {
        line_.Send("\r\n>");
        return Outcome::kNothing;
    }
    if (text == "ERASEALL") return Erase();
    if (text == "RESTART") {
        Event("restart");
        return Outcome::kRestarted;
    }
    std::vector<std::string> words = Words(text);
    std::optional<uint64_t> size;
    if (words.empty()) {
        // blanks only: not a command
    } else if ((words[0] == "UPDATE" || words[0] == "UPDB") && words.size() == 2) {
        size = ParseSize(words[1]);
    } else if (words[0] == "CHDATAIMG" && words.size() >= 3) {
        size = ParseSize(words.back());
    }
    if (size) return Load(text, *size);
    Event("unknown " + Printable(text));
    line_.Send(text + "\r\nUnknown command ?\r\n>");
    return Outcome::kNothing;
}

BootLoader::Outcome BootLoader::Erase() {
    Event("erase");
    line_.WaitUntil(Clock::now() + std::chrono::milliseconds(options_.erase_delay_ms));
    line_.Send("\r\nErasing flash...\r\nDone\r\n>", "erase-answered");
    return Outcome::kJobDone;
}

BootLoader::Outcome BootLoader::Load(const std::string& command, uint64_t size) {
    Event("load " + Printable(command));
    if (options_.question) {
        options_.question = false;
        line_.Send(command + "\r\nUnknown command ?\r\n>", "question");
        return Outcome::kNothing;
    }
    // The echo never follows a line break: "\r\nCHDATAIMG" would pass for the start request.
    // Exactly one "C": the sender reads one reply byte after each block, so a repeated start
    // request would be taken for a reply.
    line_.Send(command + "\r\nC", "start-request");

    const uint64_t blocks = (size + kData - 1) / kData;
    std::vector<uint8_t> image;
    uint64_t k = 1;           // the block expected next
    uint64_t may_repeat = 0;  // a block left unanswered, which the sender may send again
    std::map<uint64_t, unsigned> bad_crcs_sent;  // --bad-crcs: NAKs given for each block
    std::array<uint8_t, kBlock> block;
    for (;;) {
        uint8_t first = line_.ReadByte();
        if (after_cr_) {
            after_cr_ = false;
            if (first == '\n') continue;  // the rest of the command line's CR LF
        }
        if (first == kEot) return Finish(size, k - 1, blocks, image);
        if (first == kEsc) {
            Event("load-aborted");
            line_.Send(">", "prompt");
            return Outcome::kNothing;
        }
        if (first != kStx) {
            Event("stray " + HexByte(first));
            continue;
        }
        block[0] = first;
        size_t have = 1;
        while (have < kBlock) {
            size_t n =
                line_.Read(block.data() + have, kBlock - have, line_.LastArrival() + kByteTimeout);
            if (n == 0) break;
            have += n;
        }
        if (have < kBlock) {
            Event("block " + std::to_string(k) + " timeout");
            Reply(kNak, k, "nak");
            continue;
        }
        if (options_.stall_block == k) {
            Event("block " + std::to_string(k) + " stalled");
            StaySilent();
        }

        uint64_t index = k;
        const uint8_t number = block[1];
        if (may_repeat != 0 && number == (may_repeat & 0xFF)) index = may_repeat;
        may_repeat = 0;
        if (number != (index & 0xFF) || block[2] != 0xFF - number || index > blocks) {
            Event("block " + std::to_string(k) + " unexpected got " + HexByte(number));
            Reply(kNak, k, "nak");
            continue;
        }
        const uint8_t* data = block.data() + 3;
        uint16_t crc = static_cast<uint16_t>(block[kBlock - 2] << 8 | block[kBlock - 1]);
        if (Crc16Xmodem(data, kData) != crc) {
            Event("block " + std::to_string(index) + " crc-error");
            Reply(kNak, index, "nak");
            continue;
        }
        // A checksum failure that --bad-crcs asks for: as if the line had damaged the block.
        const bool bad_crc =
            options_.bad_crcs > 0 &&
            bad_crcs_sent[index] < BadCrcsForBlock(options_.bad_crcs, index, blocks);
        if (bad_crc) ++bad_crcs_sent[index];
        if (bad_crc || options_.nak_forever) {
            Reply(kNak, index, "nak");
            continue;
        }
        if (Fire(options_.nak_blocks, index)) {
            Reply(kNak, index, "nak");
            continue;
        }
        if (Fire(options_.garble_blocks, index)) {
            Reply('X', index, "garbled");
            continue;
        }
        if (image.size() < index * kData) image.resize(index * kData);
        std::copy_n(data, kData, image.begin() + static_cast<long>((index - 1) * kData));
        if (index == k) ++k;
        if (Fire(options_.drop_replies, index)) {
            Event("block " + std::to_string(index) + " no-reply");
            may_repeat = index;
            continue;
        }
        if (Fire(options_.double_acks, index)) {
            line_.Send(std::string(2, static_cast<char>(kAck)),
                       "block " + std::to_string(index) + " ack twice");
            continue;
        }
        Reply(kAck, index, "ack");
    }
}

BootLoader::Outcome BootLoader::Finish(uint64_t size, uint64_t accepted, uint64_t blocks,
                                       std::vector<uint8_t>& image) {
    const bool complete = accepted == blocks;
    Event(complete ? "eot" : "eot early");
    image.resize(std::min<uint64_t>(size, accepted * kData));
    const std::string path = options_.out.empty() ? "-" : options_.out;
    std::string failure = options_.out.empty() ? "" : StoreImage(options_.out, image);
    if (failure.empty()) {
        Event("stored " + path + " " + std::to_string(image.size()));
    } else {
        Event("store-failed " + path + " " + failure);
    }
    line_.Send(std::string(1, static_cast<char>(kAck)));
    line_.WaitUntil(Clock::now() + std::chrono::milliseconds(options_.flash_delay_ms));
    const bool written = complete && failure.empty() && !options_.flash_fails;
    line_.Send(written ? "\r\nWriting flash... OK\r\n>" : "\r\nWriting flash... FAILED ?\r\n>",
               "closing-sent");
    return Outcome::kJobDone;
}

// A receiver that has hung (or was never switched on): it takes bytes and answers nothing.
void BootLoader::StaySilent() {
    for (;;)
        line_.ReadByte();
}

void BootLoader::Reply(uint8_t byte, uint64_t block, const char* what) {
    line_.Send(std::string(1, static_cast<char>(byte)),
               "block " + std::to_string(block) + " " + what);
}
