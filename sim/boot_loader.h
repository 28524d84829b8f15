// The receiver's boot loader, written as straight-line code over the blocking Line: switched
// off until the N-th ESC, then a prompt that takes lines (ERASEALL, RESTART, the three load
// commands) and, for a load, the block exchange. Requested faults fire once each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/line.h"
#include "sim/options.h"

class BootLoader {
  public:
    BootLoader(Line& line, const Options& options) : line_(line), options_(options) {}
    // Serves until Stop; with --once returns after the first job is complete.
    void Run();

  private:
    enum class Outcome { kNothing, kJobDone, kRestarted };

    void SwitchOn();
    Outcome ServeLine();
    Outcome Answer(std::string text);
    Outcome Erase();
    Outcome Load(const std::string& command, uint64_t size);
    Outcome Finish(uint64_t size, uint64_t accepted, uint64_t blocks, std::vector<uint8_t>& image);
    [[noreturn]] void StaySilent();
    void Reply(uint8_t byte, uint64_t block, const char* what);

    Line& line_;
    Options options_;  // a copy: faults are taken out of it as they fire
    bool after_cr_ = false;
};
