// What a ReplacingFile asks of the system: the same questions on POSIX
// (replacing_file_posix.cpp) and on Windows (replacing_file_win32.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "transfer/file_of_bytes.h"

namespace replacing {

// What is under a name now.
struct Found {
    enum class Kind {
        Nothing,   // no such name (yet)
        File,      // a regular file: replaced
        Folder,    // never written
        InPlace,   // a device or a pipe: written into, never replaced
        Unusable,  // nothing a program can write (a socket); why says what it is
    } kind = Kind::Nothing;
    // A file's mode, owner and group (POSIX) or attributes (Windows): what the new file takes.
    uint32_t mode = 0, owner = 0, group = 0;
    std::string why;
};

// The name that name leads to: symbolic links followed, also to a file that does not exist
// yet. False, with why, when the links go round in a circle.
bool FinalName(const std::string& name, std::string& final, std::string& why);

Found Look(const std::string& name);

// Why this user may not write what is under name (InPlace), or may not put a new file in its
// place (File); empty when they may.
std::string WhyNotWritable(const std::string& name, const Found& found);

// Gives the new file, open as part, what the file it replaces had (its mode; run as root, its
// owner and group; on Windows its attributes). What the file system cannot hold is left out.
void TakeOver(FileOfBytes& part, const Found& replaced);
// After the part file is closed: what can only be given by name.
void TakeOverByName(const std::string& part, const Found& replaced);

// Renames from over to, and puts the new name on the disk. False, with why, when it fails.
bool Rename(const std::string& from, const std::string& to, std::string& why);

// This machine's name and this process's id, and whether a process of this machine has ended.
std::string MachineName();
unsigned long ProcessId();
bool ProcessGone(unsigned long id);

}  // namespace replacing
