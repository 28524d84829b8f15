// One image into several receivers at once, one thread a port. Each port has its own
// transfer state and its own console, so that one port's failure, or its adapter pulled out,
// ends that port's load alone. Each log line carries its port; the status line shows the ports
// together; a table at the end gives each port's outcome. Ctrl-C stops them all.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_report.h"
#include "cli/command_line.h"
#include "cli/output.h"
#include "journal/journal.h"

struct PortOutcome {
    std::string port;
    int status = ExitFailed;  // ExitOk, ExitFailed, or ExitCannotOpen: the port did not open
    TransferFigures figures;
    std::string why;  // for a failure: the last line that says why
};

// The closing table: a header, then one row a port: port, result, bytes, time, rate, retries
// and, for a failure, why.
std::string OutcomeTable(const std::vector<PortOutcome>& outcomes);

// Loads arguments.file into every port of arguments.ports. The exit status: 0 when every port
// took the image, 2 when a port could not be opened, else 1.
// Each port's load is recorded in journal.
int ParallelLoad(const Arguments& arguments, Output& out, Journal& journal);
