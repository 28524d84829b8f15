// Where Trovelin keeps what outlives a run: the daily log files (log/) and the record of every
// job (records.csv). The folder is, in this order: the one the operator chose (--state-dir),
// TROVELIN_STATE_DIR, then the platform's place for a user's state: $XDG_STATE_HOME/trovelin
// (by default ~/.local/state/trovelin), or %LOCALAPPDATA%\Trovelin on Windows. Nothing here
// creates or touches the folder.
//
// Paths are UTF-8 on every platform; on Windows they reach the system through its wide calls,
// so that a profile folder outside the ANSI code page works. A path that is not UTF-8 there (an
// argument that came in the ANSI code page) is taken in that code page.
#pragma once

#include <string>

#include "journal/file_names.h"

// The state folder; chosen is the command line's choice, empty when none was made. Empty when
// no folder can be told (no home, no LOCALAPPDATA).
std::string StateFolder(const std::string& chosen = {});
// The platform's own place, when neither a choice nor TROVELIN_STATE_DIR names one.
std::string DefaultStateFolder();
// Why StateFolder is empty: "neither HOME nor TROVELIN_STATE_DIR is set", or its like.
std::string NoStateFolderReason();
// The environment variable name in UTF-8; empty when it is not set.
std::string EnvironmentText(const char* name);

std::string LogFolder(const std::string& stateFolder);
// records.csv; with a number above 1, the file of that number beside it: records-2.csv, ...
std::string RecordsFile(const std::string& stateFolder, int number = 1);
