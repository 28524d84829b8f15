// The command line of trovelin-sim: one Options record filled by ParseOptions, which throws
// UsageError with a message for anything it does not accept. Options of the other role are
// refused rather than ignored, so that a mistyped test fails loudly.
#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Role { kBootLoader, kSource };
enum class LoadCommand { kUpdate, kUpdb, kChdataimg };

struct Options {
    Role role = Role::kBootLoader;
    bool help = false;

    // Both roles.
    std::string link;
    std::string log;
    bool once = false;
    double time_limit_seconds = 0;  // 0: none
    unsigned pace_baud = 0;         // 0: as fast as possible

    // Boot loader.
    unsigned esc = 3;
    bool silent = false;
    unsigned erase_delay_ms = 5000;  // erasing a flash takes seconds
    unsigned flash_delay_ms = 200;
    std::string out;
    std::set<unsigned> nak_blocks;
    std::set<unsigned> garble_blocks;
    std::set<unsigned> drop_replies;
    unsigned stall_block = 0;  // 0: none
    bool question = false;

    // Source.
    std::string in;
    LoadCommand command = LoadCommand::kUpdate;
    std::string base = "1FC10000";
    std::optional<std::string> size;
    bool noise = false;
    std::set<unsigned> corrupt_blocks;
    std::set<unsigned> stall_in_blocks;
};

Options ParseOptions(int argc, char** argv);
const char* HelpText();
