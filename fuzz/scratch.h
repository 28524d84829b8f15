// A folder of a fuzz target's own for the files its code writes, removed when the run ends.
#pragma once

#include <string>

// The folder, made at the first call.
const std::string& ScratchFolder();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
