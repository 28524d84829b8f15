// Options are "--name value" or "--name=value"; flags take no value; given twice, the last one
// counts. Block numbers K count the blocks of a transfer from 1 and may be given more than once
// (each fault fires once per K).
#include "sim/options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Group headings: Parser passes each of these to option->group(), so CLI11 lists the options under
// them in --help.
const char* const kBoth = "Both roles";
const char* const kBoot =
    "Role bootloader (default): a receiver's boot loader, switched off at start";
const char* const kSource =
    "Role source: a working receiver running \"Transfer programm\" towards the program under test";

// Printed by CLI11 after the option groups; the leading newline leaves a blank line before it. It
// is plain text, so nothing checks its event words against the events the roles actually print.
const char* const kFooter = R"(
Boot loader: lines at the prompt end with CR LF (a lone CR or LF also ends one): ERASEALL,
RESTART, UPDATE <hex size>, UPDB <hex size>, 0x0F 0x00 CHDATAIMG <base> <hex size>. A load is
answered with the line and "\r\nC" (one start request), then blocks of 1029 bytes (0x02, number,
255-number, 1024 data bytes, CRC-16/XMODEM high byte first) are answered ACK (0x06) or NAK
(0x15); after the last block EOT (0x04) is answered ACK, the image stored, and a closing text
ending in "\r\n>" follows: "Writing flash... OK", or "Writing flash... FAILED ?" when blocks are
missing, the image cannot be stored or --flash-fails is given. A block that stops arriving for
2 s is discarded and NAKed. At a block boundary an ESC abandons the load and answers ">".

Source: sends ESC CR LF every 200 ms until ">" comes, checks the answers to IDENT
("NEC EMMA2L Ref  \r\n>") and VER ("081302\r\n>"), sends the load command, waits for
"\r\n\r\nC", sends the blocks (NAK: the same block again; no reply within 10 s: failure), sends
EOT and checks ACK, "Update Start\r\n", "Done\r\n>". Without --once it starts again.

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
    block K repeated          block K is sent once more although it was acknowledged
                              (--repeat-block)
    cancel-sent               CAN CAN sent (--cancel-at-block)
    hang K                    silent from block K on (--hang-at-block)
    eot-sent                  EOT sent
    closing ok | closing bad HEX
    RESULT OK | RESULT FAIL REASON   the end of a transfer; REASON is one of: ident, ver,
                              noise-answered, no-start-request, no-reply-K, reply-K-NN,
                              acked-bad-block-K, too-many-naks-K, repeats-taken-K, closing,
                              answered, cancelled, time-limit, interrupted

Exit status: 0 (source: the last transfer was OK), 1 (source: it failed or none ended),
2 on a usage or system error.)";

// The reason a text is no whole number of at least min, or empty when it is one.
std::string NotUnsigned(const std::string& text, unsigned min) {
    // strtoul only sets errno on overflow (ERANGE), so errno is cleared first to tell a fresh
    // overflow from a stale value.
    char* end = nullptr;
    errno = 0;
    unsigned long value = std::strtoul(text.c_str(), &end, 10);
    // strtoul skips leading spaces, accepts a sign and wraps "-1" to a huge value, hence the
    // explicit first-character checks; an empty text would otherwise pass with end at the
    // terminator and value 0. The 0xFFFFFFFF cap keeps the value within a 32-bit unsigned where
    // unsigned long is wider: "4294967296" is refused, "07" is taken as 7, and "0" with min 1 is
    // refused.
    if (text.empty() || *end != '\0' || errno != 0 || value > 0xFFFFFFFFul || value < min ||
        text[0] == '-' || text[0] == '+' || text[0] == ' ') {
        return "expected a whole number of at least " + std::to_string(min) + ", got \"" + text +
               "\"";
    }
    // An empty string is how a CLI11 validator says "valid"; any other string becomes the error
    // message.
    return "";
}

CLI::Validator AtLeast(unsigned min) {
    // The text is only checked here, not changed; CLI11 converts it into the bound variable
    // itself. The empty second argument adds no description to the help text.
    return CLI::Validator([min](std::string& text) { return NotUnsigned(text, min); }, "");
}

// Up to a year: the sim keeps its deadline on a clock of nanoseconds, which holds some 292
// years, and no run of it needs more.
constexpr double LongestTimeLimit = 365 * 24 * 3600;

CLI::Validator PositiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            // strtod accepts "inf", "nan" and exponents such as "1e9"; isfinite and the two bounds
            // refuse them, so "0.5" passes but "0", "-3" and "1e9" do not.
            double value = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0 ||
                value > LongestTimeLimit) {
                // The number in this message is LongestTimeLimit written out (365 * 24 * 3600 =
                // 31536000) and must be kept equal to it by hand.
                return "expected a positive number of seconds up to a year (31536000), got \"" +
                       text + "\"";
            }
            return "";
        },
        "");
}

// "K:MS": a block and a time in milliseconds.
CLI::Validator BlockAndTime() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Only the first colon splits the text: "3:4:5" fails because "4:5" is not a number,
            // "3:" fails because an empty text is refused, and "0:10" fails because blocks start
            // at 1.
            const size_t colon = text.find(':');
            if (colon == std::string::npos || !NotUnsigned(text.substr(0, colon), 1).empty() ||
                !NotUnsigned(text.substr(colon + 1), 0).empty()) {
                return "expected K:MS (a block from 1 and milliseconds), got \"" + text + "\"";
            }
            return "";
        },
        "");
}

// One of the words, each standing for a value.
template <typename T>
CLI::Option* AddChoice(CLI::App& app, const std::string& name, T& value,
                       std::vector<std::pair<std::string, T>> choices,
                       const std::string& description) {
    // Builds the alternatives joined by '|', e.g. "bootloader|source", for both the help's type
    // name and the error message.
    std::string words;
    for (const auto& choice : choices)
        words += (words.empty() ? "" : "|") + choice.first;
    return app
        .add_option_function<std::string>(
            name,
            [&value, choices](const std::string& word) {
                for (const auto& choice : choices) {
                    if (choice.first == word) value = choice.second;
                }
            },
            description)
        ->type_name(words)
        ->check(CLI::Validator(
            [choices, words](std::string& word) -> std::string {
                for (const auto& choice : choices) {
                    if (choice.first == word) return "";
                }
                return "expected " + words + ", got \"" + word + "\"";
            },
            ""));
}

// A fault at block K that may be given for several blocks.
CLI::Option* AddBlocks(CLI::App& app, const std::string& name, std::set<unsigned>& blocks,
                       const std::string& description) {
    // TakeAll overrides the app's TakeLast default, so "--nak-block 3 --nak-block 5" yields both
    // blocks, and inserting into a set makes a repeated K count once. allow_extra_args(false)
    // keeps a following word from being taken as a second block, and AtLeast(1) is applied to each
    // value.
    return app
        .add_option_function<std::vector<unsigned>>(
            name,
            [&blocks](const std::vector<unsigned>& values) {
                blocks.insert(values.begin(), values.end());
            },
            description)
        ->type_name("K")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(AtLeast(1));
}

CLI::Option* AddUnsigned(CLI::App& app, const std::string& name, unsigned& value, unsigned min,
                         const std::string& type, const std::string& description) {
    // With min 0 any whole number is accepted; the bound variable is only written when the option
    // is given.
    return app.add_option(name, value, description)->type_name(type)->check(AtLeast(min));
}

// The parser, writing into o; the options that belong to one role are gathered in boot and
// source, so that an option of the other role can be refused.
struct Parser {
    // The second argument is the program name CLI11 shows in the usage line.
    CLI::App app{
        "A virtual satellite receiver on a pseudo-terminal. The first line of standard "
        "output is the path\nof the terminal to open (e.g. /dev/pts/7); every further "
        "line is an event (below).",
        "trovelin-sim"};
    // Options that only one role may take, kept so ParseOptions can refuse them under the other
    // role; options of both roles are not kept because either role accepts them.
    std::vector<CLI::Option*> boot;
    std::vector<CLI::Option*> source;

    // Every option is bound to a field of o by reference, so the Parser must not outlive o.
    explicit Parser(Options& o) {
        // Must come before any option is added, because option defaults are copied onto options as
        // they are created; it gives "given twice, the last one counts".
        app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        // Replaces CLI11's default help flag, so only --help exists; CLI11 reports it by throwing
        // CallForHelp, handled in ParseOptions.
        app.set_help_flag("--help", "this text")->group(kBoth);
        // CLI11 reports this flag by throwing CallForVersion, also handled in ParseOptions.
        app.set_version_flag("--version", VersionText(), "the version")->group(kBoth);
        app.footer(kFooter);
        AddBoth(o);
        AddBootLoader(o);
        AddSource(o);
    }

    // An empty --link or --log string means the option was not given; Line and PortLink test for
    // that.
    void AddBoth(Options& o) {
        const std::vector<CLI::Option*> both = {
            AddChoice<Role>(app, "--role", o.role,
                            {{"bootloader", Role::kBootLoader}, {"source", Role::kSource}},
                            "the receiver to play (default bootloader)"),
            app.add_option("--link", o.link,
                           "make PATH a symbolic link to the terminal; removed on exit\n"
                           "(an existing symbolic link is replaced, any other file is refused)")
                ->type_name("PATH"),
            app.add_option("--log", o.log,
                           "write every byte received from the line to FILE, raw, as it comes")
                ->type_name("FILE"),
            app.add_flag("--once", o.once,
                         "exit after one job (boot loader: a load closed, an erase answered or "
                         "a\nrestart; source: one transfer)"),
            app.add_option("--time-limit", o.time_limit_seconds,
                           "exit after SEC seconds (at most a year)")
                ->type_name("SEC")
                ->check(PositiveSeconds()),
            AddUnsigned(app, "--pace", o.pace_baud, 50, "BAUD",
                        "behave like a line at BAUD, 8N1 (10 bits a byte): bytes leave no "
                        "faster,\nand received bytes count only from their modelled arrival"),
            AddUnsigned(app, "--bad-crcs", o.bad_crcs, 1, "N",
                        "N checksum failures spread evenly over the blocks of each transfer (no\n"
                        "block gets more than one above any other): the source sends those\n"
                        "sendings with a flipped data byte; the boot loader answers those\n"
                        "arrivals with NAK, as if the line had damaged them"),
        };
        // Groups are assigned after creation so that each Add helper stays free of group choices.
        for (CLI::Option* option : both)
            option->group(kBoth);
    }

    // The defaults named in these descriptions are not set here: a field keeps whatever Options
    // already holds unless its option is given.
    void AddBootLoader(Options& o) {
        boot = {
            AddUnsigned(app, "--esc", o.esc, 0, "N",
                        "show the prompt \">\" after the N-th ESC received (default 3; 0: at "
                        "the\nprompt from the start)"),
            app.add_flag("--silent", o.silent,
                         "never send anything (a receiver that does not answer)"),
            AddUnsigned(app, "--erase-delay", o.erase_delay_ms, 0, "MS",
                        "answer ERASEALL after MS milliseconds (default 5000)"),
            AddUnsigned(app, "--flash-delay", o.flash_delay_ms, 0, "MS",
                        "send the closing text MS milliseconds after EOT (default 200)"),
            app.add_option("--out", o.out,
                           "store a loaded image, cut to the announced size, in FILE")
                ->type_name("FILE"),
            AddBlocks(app, "--nak-block", o.nak_blocks,
                      "answer block K with NAK once although it is good"),
            AddBlocks(app, "--garble-block", o.garble_blocks,
                      "answer block K with 'X' (0x58) once and keep waiting"),
            AddBlocks(app, "--drop-reply", o.drop_replies,
                      "do not answer the first good arrival of block K, but keep it; the\n"
                      "sender may send block K again or go on with the next"),
            AddUnsigned(app, "--stall-block", o.stall_block, 1, "K",
                        "receive block K and never send anything again"),
            app.add_flag("--question", o.question,
                         "answer a load command with \"Unknown command ?\" instead of a start "
                         "request"),
            app.add_flag("--nak-forever", o.nak_forever,
                         "answer every block with NAK (a boot loader that never takes a block)"),
            AddBlocks(app, "--double-ack", o.double_acks,
                      "answer block K with two ACKs: a stray ACK waits before the next block"),
            app.add_flag("--flash-fails", o.flash_fails,
                         "close a whole load with \"Writing flash... FAILED ?\" (a flash that "
                         "will not\ntake the image)"),
        };
        // The same loop is used for the source options below, keeping each role's options under
        // its own heading.
        for (CLI::Option* option : boot)
            option->group(kBoot);
    }

    // --in is not marked required in CLI11, because the boot loader role must not need it;
    // ParseOptions enforces it for the source role only.
    void AddSource(Options& o) {
        source = {
            app.add_option("--in", o.in, "the image to send (required)")->type_name("FILE"),
            AddChoice<LoadCommand>(app, "--command", o.command,
                                   {{"update", LoadCommand::kUpdate},
                                    {"updb", LoadCommand::kUpdb},
                                    {"chdataimg", LoadCommand::kChdataimg}},
                                   "the load command (default update)"),
            app.add_option("--base", o.base, "base address text of chdataimg (default 1FC10000)")
                ->type_name("TEXT"),
            app.add_option("--size", o.size,
                           "announce TEXT as the size instead of the file's size, send no "
                           "block,\nreport what comes back within 3 s (silence is the right "
                           "answer to an\ninvalid size)")
                ->type_name("TEXT"),
            app.add_flag("--noise", o.noise,
                         "before IDENT, send two lines the receiver must only log"),
            AddBlocks(app, "--corrupt-block", o.corrupt_blocks,
                      "flip a data byte of block K on its first sending"),
            AddBlocks(app, "--stall-in-block", o.stall_in_blocks,
                      "send only the first half of block K on its first sending, then wait"),
            AddUnsigned(app, "--pause-before-blocks", o.pause_before_blocks_ms, 1, "MS",
                        "wait MS milliseconds before every sending of a block (a source that\n"
                        "reads its flash between blocks)"),
            app.add_option_function<std::vector<std::string>>(
                   "--pause-in-block",
                   [&o](const std::vector<std::string>& values) {
                       // Each text has passed BlockAndTime before this callback runs, so it has a
                       // colon and stoul cannot throw; both parts are capped at 0xFFFFFFFF, so the
                       // casts to unsigned keep their values.
                       for (const auto& text : values) {
                           const size_t colon = text.find(':');
                           o.pause_in_blocks.insert(
                               {static_cast<unsigned>(std::stoul(text.substr(0, colon))),
                                static_cast<unsigned>(std::stoul(text.substr(colon + 1)))});
                       }
                   },
                   "on the first sending of block K, send its first half, pause MS\n"
                   "milliseconds, then send the rest (a stall that resumes)")
                ->type_name("K:MS")
                ->allow_extra_args(false)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                ->check(BlockAndTime()),
            AddBlocks(app, "--lose-ack", o.lost_acks,
                      "act as if the ACK of block K was lost: send block K again, then go on"),
            AddUnsigned(app, "--repeat-block", o.repeat_block, 1, "K",
                        "send block K again and again although it is acknowledged (a source\n"
                        "that never takes the ACK of block K)"),
            AddBlocks(app, "--swap-blocks", o.swapped_blocks,
                      "send block K+1 before block K (blocks out of order)"),
            AddUnsigned(app, "--cancel-at-block", o.cancel_at_block, 1, "K",
                        "send CAN CAN (0x18 0x18) where block K belongs, and end the transfer"),
            AddUnsigned(app, "--hang-at-block", o.hang_at_block, 1, "K",
                        "send nothing more from block K on (a source that hangs for good)"),
        };
        // Groups are assigned as in AddBoth, after each option is created.
        for (CLI::Option* option : source)
            option->group(kSource);
    }
};

// count() is how many times the option appeared on the command line, so a field holding its
// default counts as not given.
bool AnyGiven(const std::vector<CLI::Option*>& options) {
    for (const CLI::Option* option : options) {
        if (option->count() > 0) return true;
    }
    return false;
}

}  // namespace

// Splits bad_crcs failures over the blocks as floor(b*k/n) - floor(b*(k-1)/n); the sum over k =
// 1..n telescopes to exactly b, and neighbouring shares differ by at most one. For b=3, n=4 the
// blocks get 0, 1, 1, 1; for b=5, n=2 they get 2 and 3. The products are computed in 64 bits.
unsigned BadCrcsForBlock(unsigned bad_crcs, uint64_t k, uint64_t blocks) {
    // Zero blocks would divide by zero, and a k outside 1..blocks gets no failure.
    if (blocks == 0 || k == 0 || k > blocks) return 0;
    return static_cast<unsigned>(bad_crcs * k / blocks - bad_crcs * (k - 1) / blocks);
}

// The only exceptions thrown are UsageError, for main to report with exit status 2; help and
// version return early with the flag set, skipping the role checks.
Options ParseOptions(int argc, char** argv) {
    Options o;
    Parser parser(o);
    try {
        parser.app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        o.help = true;
        return o;
    } catch (const CLI::CallForVersion&) {
        o.version = true;
        return o;
    } catch (const CLI::ParseError& e) {
        // Any other CLI11 error, such as an unknown option or a failed validator, carries its
        // message through as the usage error.
        throw UsageError(e.what());
    }
    // Role checks can only come after parsing, since --role may appear anywhere on the command
    // line; without --role, the role stays whatever Options holds.
    if (o.role == Role::kBootLoader && AnyGiven(parser.source)) {
        throw UsageError("an option of --role source was given to the boot loader");
    }
    if (o.role == Role::kSource && AnyGiven(parser.boot)) {
        throw UsageError("an option of the boot loader was given to --role source");
    }
    // A source run with no image would fail later when the file is read, so this is caught here as
    // a usage error instead.
    if (o.role == Role::kSource && o.in.empty()) throw UsageError("--role source needs --in FILE");
    return o;
}

// Builds a fresh Parser on a throwaway Options only to render the text, which includes the footer.
std::string HelpText() {
    Options o;
    return Parser(o).app.help();
}

std::string VersionText() {
    // TROVELIN_VERSION must expand to a string literal, since it is joined to the text by
    // adjacent-literal concatenation at compile time.
    return "trovelin-sim " TROVELIN_VERSION;
}
