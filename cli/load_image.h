// A load as trovelin-cli runs it on one port, alone or beside others: the image file, "init"
// when asked, the load command line and the blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "cli/cli_report.h"
#include "cli/command_line.h"
#include "cli/output.h"
#include "journal/journal.h"
#include "transfer/file_of_bytes.h"

// The image to load, open at its start, with its size. When it cannot be loaded, the reason is
// on standard error and the exit status is returned instead, before any port is opened: 2 when
// it cannot be opened or the check refuses it (empty, too large to announce, or, unless
// arguments.force, no image by its first bytes), 1 when its size cannot be told. Its SHA-256 is
// empty when it could not be computed; the image still loads.
struct Image {
    std::unique_ptr<FileOfBytes> file;
    uint32_t size = 0;
    std::string sha256;
    std::string fingerprint;  // the line a load logs first: the size and SHA-256, or why not
    std::string forced;       // the check's refusal that --force went past; empty when none
    std::string history;      // what the record in the state folder knows of it; empty: nothing
};
std::variant<Image, int> OpenImage(const Arguments& arguments, const std::string& stateFolder,
                                   Output& out);

// "Load to IRD" on an open port, named portName: "init" first when asked (a job of its own,
// recorded in journal), then the check's line that --force went past, the image's fingerprint
// and what the record knows of it, the load command line (logged as the window logs it) and
// file, the image open at its start. True when the boot loader took the whole file and wrote
// its flash. Every line goes to report; the port's exceptions pass.
bool LoadInto(int port, const std::string& portName, const Arguments& arguments, FileOfBytes& file,
              const Image& image, CliReport& report, Journal& journal);

// Runs operation and gives its result. An operation stopped by an interrupt is a failure; any
// other error of the port is a failure whose message goes to failed.
bool Attempt(const std::function<bool()>& operation,
             const std::function<void(const std::string&)>& failed);
