// "trovelin-cli history": the record of jobs (records.csv in the state folder, and the files
// beside it that took the rows when its header differed), oldest first by start, as a table
// for a technician or as JSON for a script; --since, --port and --sha256 (the jobs of one
// image) narrow it.
#pragma once

#include <string>

#include "cli/command_line.h"
#include "cli/output.h"

// The exit status: 0, also when there is no record yet; 1 when the record cannot be read; 2
// when --sha256 is neither a SHA-256 nor a file that can be hashed.
int PrintHistory(const Arguments& arguments, Output& out);

// What is wrong with text as the date of --since; empty when it is a real day as YYYY-MM-DD.
std::string SinceDateProblem(const std::string& text);
