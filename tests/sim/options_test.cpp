// The sim's command line: every option reaches its field, faults given for several blocks
// add up, and what the sim does not accept (a wrong value, an unknown option, an option of the
// other role) is refused with a message that names it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/options.h"

namespace {

// Builds the argv a real process would get, the program name first and then the given arguments,
// so ParseOptions sees argc as args.size() + 1. The const_cast only fits string literals to the
// char* array that ParseOptions takes.
Options Parse(const std::vector<const char*>& args) {
    std::vector<char*> argv = {const_cast<char*>("trovelin-sim")};
    for (const char* arg : args)
        argv.push_back(const_cast<char*>(arg));
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(SimOptions, BootLoaderFields) {
    // Mixes the "--opt value" and "--opt=value" spellings and gives --esc and --nak-block twice
    // each. One call therefore checks both that a repeated single-value option keeps its last
    // value and that a repeated block option adds to its set.
    const Options o = Parse({"--esc",
                             "0",
                             "--silent",
                             "--erase-delay=6000",
                             "--flash-delay",
                             "0",
                             "--out",
                             "/tmp/x",
                             "--nak-block",
                             "2",
                             "--nak-block=4",
                             "--garble-block",
                             "3",
                             "--drop-reply",
                             "5",
                             "--stall-block",
                             "6",
                             "--question",
                             "--nak-forever",
                             "--double-ack",
                             "7",
                             "--flash-fails",
                             "--link",
                             "/tmp/l",
                             "--log",
                             "/tmp/log",
                             "--once",
                             "--time-limit",
                             "1.5",
                             "--pace",
                             "115200",
                             "--bad-crcs",
                             "30",
                             "--esc",
                             "4"});
    // No --role is given, so this is the default role.
    EXPECT_EQ(o.role, Role::kBootLoader);
    EXPECT_EQ(o.esc, 4u) << "the last one counts";
    EXPECT_TRUE(o.silent);
    EXPECT_EQ(o.erase_delay_ms, 6000u);
    EXPECT_EQ(o.flash_delay_ms, 0u);
    EXPECT_EQ(o.out, "/tmp/x");
    // {2, 4}: the second --nak-block adds to the first instead of replacing it, whichever spelling
    // each one uses.
    EXPECT_EQ(o.nak_blocks, (std::set<unsigned>{2, 4}));
    EXPECT_EQ(o.garble_blocks, (std::set<unsigned>{3}));
    EXPECT_EQ(o.drop_replies, (std::set<unsigned>{5}));
    EXPECT_EQ(o.stall_block, 6u);
    EXPECT_TRUE(o.question);
    EXPECT_TRUE(o.nak_forever);
    EXPECT_EQ(o.double_acks, (std::set<unsigned>{7}));
    EXPECT_TRUE(o.flash_fails);
    EXPECT_EQ(o.link, "/tmp/l");
    EXPECT_EQ(o.log, "/tmp/log");
    EXPECT_TRUE(o.once);
    // 1.5 comes through as a fraction, so --time-limit takes a real number while the counts above
    // take whole ones.
    EXPECT_DOUBLE_EQ(o.time_limit_seconds, 1.5);
    EXPECT_EQ(o.pace_baud, 115200u);
    EXPECT_EQ(o.bad_crcs, 30u);
    EXPECT_FALSE(o.help);
}

// The pairs are laid out two to a row only to save width. "--noise" takes no value, so the "2" on
// the next row belongs to "--corrupt-block", and every pair after that is shifted by one place.
TEST(SimOptions, SourceFields) {
    const Options o = Parse({"--role",    "source",
                             "--in",      "image.img",
                             "--command", "chdataimg",
                             "--base",    "1FCE0000",
                             "--size",    "1A0G",
                             "--noise",   "--corrupt-block",
                             "2",         "--stall-in-block",
                             "3",         "--pause-before-blocks",
                             "1500",      "--pause-in-block",
                             "2:1200",    "--pause-in-block",
                             "4:0",       "--lose-ack",
                             "2",         "--swap-blocks",
                             "5",         "--cancel-at-block",
                             "6",         "--hang-at-block",
                             "7",         "--repeat-block",
                             "8"});
    EXPECT_EQ(o.role, Role::kSource);
    EXPECT_EQ(o.in, "image.img");
    EXPECT_EQ(o.command, LoadCommand::kChdataimg);
    // --base and --size keep the text as given. "1A0G" is accepted though it is not hex, so the
    // parser does not read these two as numbers.
    EXPECT_EQ(o.base, "1FCE0000");
    EXPECT_EQ(o.size, "1A0G");
    EXPECT_TRUE(o.noise);
    EXPECT_EQ(o.corrupt_blocks, (std::set<unsigned>{2}));
    EXPECT_EQ(o.stall_in_blocks, (std::set<unsigned>{3}));
    EXPECT_EQ(o.pause_before_blocks_ms, 1500u);
    // --pause-in-block fills a map from block number to milliseconds, and 0 ms for block 4 is kept
    // as an entry.
    EXPECT_EQ(o.pause_in_blocks, (std::map<unsigned, unsigned>{{2, 1200}, {4, 0}}));
    EXPECT_EQ(o.lost_acks, (std::set<unsigned>{2}));
    EXPECT_EQ(o.swapped_blocks, (std::set<unsigned>{5}));
    EXPECT_EQ(o.cancel_at_block, 6u);
    EXPECT_EQ(o.hang_at_block, 7u);
    EXPECT_EQ(o.repeat_block, 8u);
}

TEST(SimOptions, DefaultsHelpAndVersion) {
    // With no arguments every field takes its default; only a few of them are checked here.
    const Options o = Parse({});
    EXPECT_EQ(o.role, Role::kBootLoader);
    EXPECT_EQ(o.esc, 3u);
    EXPECT_EQ(o.erase_delay_ms, 5000u);
    EXPECT_EQ(o.command, LoadCommand::kUpdate);
    EXPECT_EQ(o.base, "1FC10000");
    EXPECT_TRUE(Parse({"--help"}).help);
    // Help is help, whatever else is on the line.
    EXPECT_TRUE(Parse({"--role", "source", "--help"}).help);
    EXPECT_TRUE(Parse({"--version"}).version);
    // TROVELIN_VERSION is a string macro joined to the literal, so the expected text is the
    // program name, a blank and the version.
    EXPECT_EQ(VersionText(), "trovelin-sim " TROVELIN_VERSION);
    const std::string help = HelpText();
    // Spot-checks an option shown with its value form, a flag, a result line that the sim prints,
    // and the section on exit status.
    for (const char* shown : {"--pause-in-block K:MS", "--nak-forever", "RESULT OK", "Exit status"})
        EXPECT_NE(help.find(shown), std::string::npos) << shown;
}

TEST(SimOptions, RefusesWhatItDoesNotTakeAndSaysWhy) {
    struct Case {
        std::vector<const char*> args;
        std::string message;
    };
    // The minimum depends on the option: 0 for --esc, 50 for --pace, and 1 for block numbers and
    // --bad-crcs. "4294967296" is one past the largest 32-bit unsigned value and is refused rather
    // than wrapped. A --time-limit of inf, or anything just over a year, gets the same refusal as
    // 0. The short expected messages check only that the offending word is named: a value missing
    // after --esc, an unknown option, a stray word, and a second value after --nak-block. The last
    // three cases cover options that belong to the other role and a source with no input file.
    const Case cases[] = {
        {{"--esc", "-1"}, "--esc: expected a whole number of at least 0, got \"-1\""},
        {{"--esc", "4294967296"},
         "--esc: expected a whole number of at least 0, got \"4294967296\""},
        {{"--pace", "49"}, "--pace: expected a whole number of at least 50, got \"49\""},
        {{"--nak-block", "0"}, "--nak-block: expected a whole number of at least 1, got \"0\""},
        {{"--bad-crcs", "x"}, "--bad-crcs: expected a whole number of at least 1, got \"x\""},
        {{"--time-limit", "0"},
         "--time-limit: expected a positive number of seconds up to a year (31536000), got \"0\""},
        {{"--time-limit", "inf"}, "got \"inf\""},
        {{"--time-limit", "31536000.5"}, "got \"31536000.5\""},
        {{"--role", "receiver"}, "--role: expected bootloader|source, got \"receiver\""},
        {{"--role", "source", "--in", "x", "--command", "upd"},
         "--command: expected update|updb|chdataimg, got \"upd\""},
        {{"--role", "source", "--in", "x", "--pause-in-block", "2"},
         "--pause-in-block: expected K:MS (a block from 1 and milliseconds), got \"2\""},
        {{"--role", "source", "--in", "x", "--pause-in-block", "0:100"},
         "--pause-in-block: expected K:MS (a block from 1 and milliseconds), got \"0:100\""},
        {{"--esc"}, "--esc"},
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--nak-block", "2", "3"}, "3"},
        {{"--corrupt-block", "2"}, "an option of --role source was given to the boot loader"},
        {{"--role", "source", "--in", "x", "--out", "y"},
         "an option of the boot loader was given to --role source"},
        {{"--role", "source"}, "--role source needs --in FILE"},
    };
    for (const auto& c : cases) {
        try {
            Parse(c.args);
            // ADD_FAILURE rather than FAIL, because FAIL would return from the test and skip the
            // remaining cases.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const UsageError& e) {
            // A substring match, with the whole message printed when it fails.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
