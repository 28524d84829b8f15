// "trovelin-cli history": the record of jobs (records.csv in the state folder), oldest first,
// as a table for a technician or as JSON for a script; --since and --port narrow it.
#pragma once

#include "cli/command_line.h"
#include "cli/output.h"

// The exit status: 0, also when there is no record yet; 1 when the record cannot be read.
int PrintHistory(const Arguments& arguments, Output& out);
