/*
 * Builds the expected fingerprint line for a file from its size and the digest printed by the
 * system's sha256sum.
 */
#include "support/fingerprint.h"

#include <cstdio>
#include <filesystem>

std::string Sha256Sum(const std::string& path) {
    const std::string command = "sha256sum < '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "sha256sum did not run";
    char digest[65] = "";
    // Takes only the first 64 characters, the hex digest, and leaves the rest of sha256sum's line
    // unread.
    const size_t n = std::fread(digest, 1, 64, pipe);
    pclose(pipe);
    return std::string(digest, n);
}

std::string FingerprintOf(const std::string& path) {
    return "\"" + path + "\": " + std::to_string(std::filesystem::file_size(path)) +
           " bytes, SHA-256 " + Sha256Sum(path);
}
