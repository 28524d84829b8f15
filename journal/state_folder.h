// Where Trovelin keeps what outlives a run: the daily log files (log/) and the record of every
// job (records.csv). The folder is, in this order: the one the operator chose (--state-dir),
// TROVELIN_STATE_DIR, then the platform's place for a user's state: $XDG_STATE_HOME/trovelin
// (by default ~/.local/state/trovelin), or %LOCALAPPDATA%\Trovelin on Windows. Nothing here
// creates or touches the folder.
#pragma once

#include <string>

// The state folder; chosen is the command line's choice, empty when none was made. Empty when
// no folder can be told (no home, no LOCALAPPDATA).
std::string StateFolder(const std::string& chosen = {});
// The platform's own place, when neither a choice nor TROVELIN_STATE_DIR names one.
std::string DefaultStateFolder();

std::string LogFolder(const std::string& stateFolder);
std::string RecordsFile(const std::string& stateFolder);
