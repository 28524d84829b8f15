// A file's name is UTF-8 text everywhere in the program: the window's dialogs give UTF-8, and
// so does the command line (its code page is UTF-8 on Windows). The system takes it as it is on
// POSIX and as UTF-16 on Windows; these convert at that edge, never through the code page.
#pragma once

#include <filesystem>
#include <string>

// On Windows, text that is not UTF-8 (an argument in the ANSI code page) is read in the ANSI
// code page.
std::filesystem::path PathOf(const std::string& name);
std::string TextOf(const std::filesystem::path& path);

// The folder that holds name: "." for a bare name.
std::string FolderOf(const std::string& name);
