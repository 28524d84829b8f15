// The command line of trovelin-sim, read with CLI11: one Options record filled by ParseOptions,
// which throws UsageError with a message for anything it does not accept. Options of the other
// role are refused rather than ignored, so that a mistyped test fails loudly.
#pragma once

#include <cstdint>
#include <map>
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
    bool help = false;     // --help: print HelpText() and nothing else
    bool version = false;  // --version: print VersionText() and nothing else

    // Both roles.
    std::string link;
    std::string log;
    bool once = false;
    double time_limit_seconds = 0;  // 0: none
    unsigned pace_baud = 0;         // 0: as fast as possible
    unsigned bad_crcs = 0;          // checksum failures spread over the blocks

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
    bool nak_forever = false;
    std::set<unsigned> double_acks;
    bool flash_fails = false;

    // Source.
    std::string in;
    LoadCommand command = LoadCommand::kUpdate;
    std::string base = "1FC10000";
    std::optional<std::string> size;
    bool noise = false;
    std::set<unsigned> corrupt_blocks;
    std::set<unsigned> stall_in_blocks;
    unsigned pause_before_blocks_ms = 0;
    std::map<unsigned, unsigned> pause_in_blocks;  // block K: the pause in milliseconds
    std::set<unsigned> lost_acks;
    std::set<unsigned> swapped_blocks;
    unsigned repeat_block = 0;     // 0: none
    unsigned cancel_at_block = 0;  // 0: none
    unsigned hang_at_block = 0;    // 0: none
};

Options ParseOptions(int argc, char** argv);

// How many of the bad checksums of --bad-crcs fall on block k (from 1) of a transfer of blocks
// blocks: spread evenly, so that no block gets more than its share.
unsigned BadCrcsForBlock(unsigned bad_crcs, uint64_t k, uint64_t blocks);
std::string HelpText();
std::string VersionText();
