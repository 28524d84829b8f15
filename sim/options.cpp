// Options are "--name value" or "--name=value"; flags take no value. Block numbers K count the
// blocks of a transfer from 1 and may be given more than once (each fault fires once per K).
#include "sim/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

unsigned ToUnsigned(const std::string& name, const std::string& text, unsigned min) {
    char* end = nullptr;
    errno = 0;
    unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value > 0xFFFFFFFFul || value < min ||
        text[0] == '-') {
        throw UsageError("--" + name + ": expected a whole number of at least " +
                         std::to_string(min) + ", got \"" + text + "\"");
    }
    return static_cast<unsigned>(value);
}

double ToSeconds(const std::string& name, const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) {
        throw UsageError("--" + name + ": expected a positive number of seconds, got \"" + text +
                         "\"");
    }
    return value;
}

// "K:MS": a block and a time in milliseconds.
std::pair<unsigned, unsigned> ToBlockAndTime(const std::string& name, const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        throw UsageError("--" + name + ": expected K:MS (a block and milliseconds), got \"" + text +
                         "\"");
    }
    return {ToUnsigned(name, text.substr(0, colon), 1),
            ToUnsigned(name, text.substr(colon + 1), 0)};
}

}  // namespace

unsigned BadCrcsForBlock(unsigned bad_crcs, uint64_t k, uint64_t blocks) {
    if (blocks == 0 || k == 0 || k > blocks) return 0;
    return static_cast<unsigned>(bad_crcs * k / blocks - bad_crcs * (k - 1) / blocks);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    enum Scope { kBoth, kBoot, kSource };
    struct Rule {
        Scope scope;
        bool takes_value;
        std::function<void(const std::string&)> apply;
    };
    const std::map<std::string, Rule> rules = {
        {"help", {kBoth, false, [&](auto&) { o.help = true; }}},
        {"role",
         {kBoth, true,
          [&](const std::string& v) {
              if (v == "bootloader") {
                  o.role = Role::kBootLoader;
              } else if (v == "source") {
                  o.role = Role::kSource;
              } else {
                  throw UsageError("--role: expected bootloader or source, got \"" + v + "\"");
              }
          }}},
        {"link", {kBoth, true, [&](auto& v) { o.link = v; }}},
        {"log", {kBoth, true, [&](auto& v) { o.log = v; }}},
        {"once", {kBoth, false, [&](auto&) { o.once = true; }}},
        {"time-limit",
         {kBoth, true, [&](auto& v) { o.time_limit_seconds = ToSeconds("time-limit", v); }}},
        {"pace", {kBoth, true, [&](auto& v) { o.pace_baud = ToUnsigned("pace", v, 50); }}},
        {"bad-crcs", {kBoth, true, [&](auto& v) { o.bad_crcs = ToUnsigned("bad-crcs", v, 1); }}},
        {"esc", {kBoot, true, [&](auto& v) { o.esc = ToUnsigned("esc", v, 0); }}},
        {"silent", {kBoot, false, [&](auto&) { o.silent = true; }}},
        {"erase-delay",
         {kBoot, true, [&](auto& v) { o.erase_delay_ms = ToUnsigned("erase-delay", v, 0); }}},
        {"flash-delay",
         {kBoot, true, [&](auto& v) { o.flash_delay_ms = ToUnsigned("flash-delay", v, 0); }}},
        {"out", {kBoot, true, [&](auto& v) { o.out = v; }}},
        {"nak-block",
         {kBoot, true, [&](auto& v) { o.nak_blocks.insert(ToUnsigned("nak-block", v, 1)); }}},
        {"garble-block",
         {kBoot, true, [&](auto& v) { o.garble_blocks.insert(ToUnsigned("garble-block", v, 1)); }}},
        {"drop-reply",
         {kBoot, true, [&](auto& v) { o.drop_replies.insert(ToUnsigned("drop-reply", v, 1)); }}},
        {"stall-block",
         {kBoot, true, [&](auto& v) { o.stall_block = ToUnsigned("stall-block", v, 1); }}},
        {"question", {kBoot, false, [&](auto&) { o.question = true; }}},
        {"nak-forever", {kBoot, false, [&](auto&) { o.nak_forever = true; }}},
        {"double-ack",
         {kBoot, true, [&](auto& v) { o.double_acks.insert(ToUnsigned("double-ack", v, 1)); }}},
        {"in", {kSource, true, [&](auto& v) { o.in = v; }}},
        {"command",
         {kSource, true,
          [&](const std::string& v) {
              if (v == "update") {
                  o.command = LoadCommand::kUpdate;
              } else if (v == "updb") {
                  o.command = LoadCommand::kUpdb;
              } else if (v == "chdataimg") {
                  o.command = LoadCommand::kChdataimg;
              } else {
                  throw UsageError("--command: expected update, updb or chdataimg, got \"" + v +
                                   "\"");
              }
          }}},
        {"base", {kSource, true, [&](auto& v) { o.base = v; }}},
        {"size", {kSource, true, [&](auto& v) { o.size = v; }}},
        {"noise", {kSource, false, [&](auto&) { o.noise = true; }}},
        {"corrupt-block",
         {kSource, true,
          [&](auto& v) { o.corrupt_blocks.insert(ToUnsigned("corrupt-block", v, 1)); }}},
        {"stall-in-block",
         {kSource, true,
          [&](auto& v) { o.stall_in_blocks.insert(ToUnsigned("stall-in-block", v, 1)); }}},
        {"pause-before-blocks",
         {kSource, true,
          [&](auto& v) { o.pause_before_blocks_ms = ToUnsigned("pause-before-blocks", v, 1); }}},
        {"pause-in-block",
         {kSource, true,
          [&](auto& v) { o.pause_in_blocks.insert(ToBlockAndTime("pause-in-block", v)); }}},
        {"lose-ack",
         {kSource, true, [&](auto& v) { o.lost_acks.insert(ToUnsigned("lose-ack", v, 1)); }}},
        {"swap-blocks",
         {kSource, true,
          [&](auto& v) { o.swapped_blocks.insert(ToUnsigned("swap-blocks", v, 1)); }}},
        {"cancel-at-block",
         {kSource, true,
          [&](auto& v) { o.cancel_at_block = ToUnsigned("cancel-at-block", v, 1); }}},
        {"hang-at-block",
         {kSource, true, [&](auto& v) { o.hang_at_block = ToUnsigned("hang-at-block", v, 1); }}},
    };

    std::set<Scope> used;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) throw UsageError("unexpected argument \"" + arg + "\"");
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        auto it = rules.find(name);
        if (it == rules.end()) throw UsageError("unknown option --" + name);
        const Rule& rule = it->second;
        if (rule.takes_value && !value) {
            if (i + 1 >= argc) throw UsageError("--" + name + " needs a value");
            value = argv[++i];
        }
        if (!rule.takes_value && value) throw UsageError("--" + name + " takes no value");
        rule.apply(value.value_or(""));
        used.insert(rule.scope);
    }
    if (o.help) return o;
    if (o.role == Role::kBootLoader && used.count(kSource)) {
        throw UsageError("an option of --role source was given to the boot loader");
    }
    if (o.role == Role::kSource && used.count(kBoot)) {
        throw UsageError("an option of the boot loader was given to --role source");
    }
    if (o.role == Role::kSource && o.in.empty()) throw UsageError("--role source needs --in FILE");
    return o;
}

const char* HelpText() {
    return R"(Usage: trovelin-sim [--role bootloader|source] [OPTIONS]

A virtual satellite receiver on a pseudo-terminal. The first line of standard output is the path
of the terminal to open (e.g. /dev/pts/7); every further line is an event (below).

Both roles:
  --link PATH          make PATH a symbolic link to the terminal; removed on exit
                       (an existing symbolic link is replaced, any other file is refused)
  --log FILE           write every byte received from the line to FILE, raw, as it comes
  --once               exit after one job (boot loader: a load closed, an erase answered or a
                       restart; source: one transfer)
  --time-limit SEC     exit after SEC seconds
  --pace BAUD          behave like a line at BAUD, 8N1 (10 bits a byte): bytes leave no faster,
                       and received bytes count only from their modelled arrival
  --bad-crcs N         N checksum failures spread evenly over the blocks of each transfer (no
                       block gets more than one above any other): the source sends those
                       sendings with a flipped data byte; the boot loader answers those
                       arrivals with NAK, as if the line had damaged them
  --help               this text

Role bootloader (default): a receiver's boot loader, switched off at start.
  --esc N              show the prompt ">" after the N-th ESC received (default 3; 0: at the
                       prompt from the start)
  --silent             never send anything (a receiver that does not answer)
  --erase-delay MS     answer ERASEALL after MS milliseconds (default 5000)
  --flash-delay MS     send the closing text MS milliseconds after EOT (default 200)
  --out FILE           store a loaded image, cut to the announced size, in FILE
  --nak-block K        answer block K with NAK once although it is good
  --garble-block K     answer block K with 'X' (0x58) once and keep waiting
  --drop-reply K       do not answer the first good arrival of block K, but keep it; the
                       sender may send block K again or go on with the next
  --stall-block K      receive block K and never send anything again
  --question           answer a load command with "Unknown command ?" instead of a start request
  --nak-forever        answer every block with NAK (a boot loader that never takes a block)
  --double-ack K       answer block K with two ACKs: a stray ACK waits before the next block

  Lines at the prompt end with CR LF (a lone CR or LF also ends one): ERASEALL, RESTART,
  UPDATE <hex size>, UPDB <hex size>, 0x0F 0x00 CHDATAIMG <base> <hex size>. A load is answered
  with the line and "\r\nC" (one start request), then blocks of 1029 bytes (0x02, number,
  255-number, 1024 data bytes, CRC-16/XMODEM high byte first) are answered ACK (0x06) or
  NAK (0x15); after the last block EOT (0x04) is answered ACK, the image stored, and a closing
  text ending in "\r\n>" follows. A block that stops arriving for 2 s is discarded and NAKed.
  At a block boundary an ESC abandons the load and answers ">".

Role source: a working receiver running "Transfer programm" towards the program under test.
  --in FILE            the image to send (required)
  --command C          update (default), updb or chdataimg
  --base TEXT          base address text of chdataimg (default 1FC10000)
  --size TEXT          announce TEXT as the size instead of the file's size, send no block,
                       report what comes back within 3 s (silence is the right answer to an
                       invalid size)
  --noise              before IDENT, send two lines the receiver must only log
  --corrupt-block K    flip a data byte of block K on its first sending
  --stall-in-block K   send only the first half of block K on its first sending, then wait
  --pause-before-blocks MS
                       wait MS milliseconds before every sending of a block (a source that
                       reads its flash between blocks)
  --pause-in-block K:MS
                       on the first sending of block K, send its first half, pause MS
                       milliseconds, then send the rest (a stall that resumes)
  --lose-ack K         act as if the ACK of block K was lost: send block K again, then go on
  --swap-blocks K      send block K+1 before block K (blocks out of order)
  --cancel-at-block K  send CAN CAN (0x18 0x18) where block K belongs, and end the transfer
  --hang-at-block K    send nothing more from block K on (a source that hangs for good)

  The source sends ESC CR LF every 200 ms until ">" comes, checks the answers to IDENT
  ("NEC EMMA2L Ref  \r\n>") and VER ("081302\r\n>"), sends the load command, waits for
  "\r\n\r\nC", sends the blocks (NAK: the same block again; no reply within 10 s: failure),
  sends EOT and checks ACK, "Update Start\r\n", "Done\r\n>". Without --once it starts again.

Events (one per line; K is a block's index in its transfer, from 1; HEX is bytes in hex or
"none"; TEXT has non-printable bytes as \xNN):
  Both roles:
    port-opened | port-closed a program opened or closed the terminal (closing also releases
                              its exclusive claim, TIOCEXCL, so that it may open it again)
  Boot loader:
    esc N                     the N-th ESC while switched off
    prompt                    ">" sent: switched on, or an ESC answered at the prompt
    erase                     ERASEALL received
    erase-answered            its answer sent
    restart                   RESTART received; switched off again
    load TEXT                 a load command (without 0x0F 0x00 and CR LF)
    question                  the load command answered with "?" (--question)
    unknown TEXT              any other line, answered with "?"
    start-request             "C" sent
    block K ack               ACK sent for block K
    block K nak               NAK sent for block K
    block K crc-error         block K failed its checksum (a nak follows)
    block K unexpected got NN block number NN where K was expected: skipped or repeated
                              (a nak follows)
    block K timeout           block K stopped arriving; discarded (a nak follows)
    block K garbled           'X' sent for block K (--garble-block)
    block K ack twice         two ACKs sent for block K (--double-ack)
    block K no-reply          block K left unanswered (--drop-reply)
    block K stalled           block K received; silent from now on (--stall-block)
    stray NN                  a byte at a block boundary that starts no block, ignored
    load-aborted              ESC at a block boundary: the load is abandoned
    eot                       EOT after all blocks; eot early: EOT before all blocks came
    stored PATH N             the image (N bytes) written to PATH ("-" without --out)
    store-failed PATH REASON  the image could not be written
    closing-sent              the closing text sent after EOT
  Source:
    connect-answered          ">" received for a connect line
    noise-sent                the --noise lines sent; noise answered HEX: they got an answer
    ident ok | ident bad HEX  the answer to IDENT
    ver ok | ver bad HEX      the answer to VER
    command TEXT              the load command sent (without 0x0F 0x00 and CR LF)
    answer HEX                what came back within 3 s of a --size command ("none": nothing)
    start-request             "\r\n\r\nC" received
    block K sent [corrupted|half|paused]
                              corrupted: --corrupt-block or --bad-crcs; half: --stall-in-block;
                              paused: --pause-in-block
    block K ack | block K nak | block K reply NN
    block K ack-lost          block K is sent again although it was acknowledged (--lose-ack)
    cancel-sent               CAN CAN sent (--cancel-at-block)
    hang K                    silent from block K on (--hang-at-block)
    eot-sent                  EOT sent
    closing ok | closing bad HEX
    RESULT OK | RESULT FAIL REASON   the end of a transfer; REASON is one of: ident, ver,
                              noise-answered, no-start-request, no-reply-K, reply-K-NN,
                              acked-bad-block-K, too-many-naks-K, closing, answered,
                              cancelled, time-limit, interrupted

Exit status: 0 (source: the last transfer was OK), 1 (source: it failed or none ended),
2 on a usage or system error.
)";
}
