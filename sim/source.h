// A working receiver running its menu function "Transfer programm": it loads the receiver at the
// other end of the line (here: the program under test) and checks every answer it gets. One Run
// is one transfer, written as straight-line code over the blocking Line; the first wrong answer
// ends it with "RESULT FAIL <reason>".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sim/line.h"
#include "sim/options.h"

class Source {
  public:
    Source(Line& line, const Options& options, std::string image)
        : line_(line), options_(options), image_(std::move(image)) {}
    // One transfer; prints its RESULT line and returns whether it was OK. A Stop in the middle
    // is reported as "RESULT FAIL <reason>" and passed on.
    bool Run();

  private:
    void Transfer();
    void Connect();
    void Noise();
    void Query(const std::string& query, const std::string& answer, const std::string& name);
    std::string CommandLine() const;
    void SendBlocks();
    void SendBlock(size_t k, size_t blocks);
    void Closing();
    std::string Collect(std::chrono::milliseconds limit,
                        const std::function<bool(const std::string&)>& complete,
                        std::chrono::milliseconds quiet);
    void SkipUntilQuiet(std::chrono::milliseconds quiet);

    Line& line_;
    Options options_;  // a copy: faults are taken out of it as they fire
    std::string image_;
};
