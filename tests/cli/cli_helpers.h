// What the command-line tests share besides the child process: the image files of a transfer,
// and the bytes that the program put on the line as the sim's raw log (--log) holds them.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "support/files.h"

class SimProcess;

// Long enough for a sim event in a sanitizer build on a busy machine; a missing event fails
// the test after it instead of hanging the run.
constexpr std::chrono::milliseconds kEventTimeout{30000};

constexpr char kEsc = '\x1B';
constexpr char kStx = '\x02';
constexpr char kEot = '\x04';
constexpr size_t kBlockSize = 1029;  // marker, number, complement, 1024 bytes, checksum

// A scratch directory with an image of PatternBytes written to the file in, and the paths the
// copy (out) and the sim's raw log (log) go to.
struct ImageFiles {
    explicit ImageFiles(size_t size);

    TempDir dir;
    std::string image;
    std::string in = dir.File("in.img");
    std::string out = dir.File("out.img");
    std::string log = dir.File("line.log");
};

// The command line of command on port with options, ending in the file the command takes: the
// image for load, the copy for receive, none for the others.
std::vector<std::string> CommandOn(const std::string& command, const std::string& port,
                                   const ImageFiles& files,
                                   const std::vector<std::string>& options = {});

// Writes bytes to the terminal at path, as a second program on the same line would.
void SendToPort(const std::string& path, const std::string& bytes);

// Everything the program sent to the sim, once the program has ended. The sim logs bytes as it
// reads them, so the log is known to be complete only when a byte sent after the program's
// last one has been read: this sends an ESC, waits for the sim's event that answers it
// (answered, e.g. "prompt"), and returns the log without that ESC.
std::string LineBytes(SimProcess& sim, const std::string& log, const std::string& answered);

// Drops the bytes that a preceding "init" put on the line: the wake-up line ESC CR LF and the
// ESC bytes sent until the prompt came. Fails the test when bytes does not start that way.
std::string AfterInit(const std::string& bytes);
