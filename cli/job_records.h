// The records trovelin-cli keeps of its jobs (journal/records.h): what a load or a receive
// adds to a record beside the start and the end.
#pragma once

#include <string>

#include "cli/cli_report.h"
#include "cli/command_line.h"
#include "cli/load_image.h"
#include "journal/records.h"

// A load of image on port begins.
JobRecord LoadRecord(const Arguments& arguments, const std::string& port, const Image& image);
// A transfer has ended: its figures, the result (aborted when Ctrl-C stopped it), and the last
// line it logged, which says why when it failed.
void EndTransferRecord(JobRecord& record, bool ok, const CliReport& report);
