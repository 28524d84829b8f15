// The fingerprint line a load or receive logs, with the digest from the system's sha256sum: the
// program's own SHA-256 must agree with it.
#pragma once

#include <string>

std::string Sha256Sum(const std::string& path);
// "\"PATH\": SIZE bytes, SHA-256 DIGEST".
std::string FingerprintOf(const std::string& path);
