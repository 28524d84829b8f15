// SHA-256, the fingerprint of an image: a technician tells two images apart by it, and matches
// the record against `sha256sum` of a file. The digest itself is the platform's (CNG on
// Windows) or a well-kept library's (Nettle on Linux), never our own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class Sha256 {
  public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const void* data, size_t size);
    // The digest of everything given, as 64 lower-case hexadecimal digits (empty when the
    // platform's hash failed); ends the hash.
    std::string HexDigest();

  private:
    // The 32 bytes of the digest; false when the platform's hash failed.
    bool Finish(uint8_t* digest);

    struct State;
    std::unique_ptr<State> state_;
};

// The SHA-256 of the file at path and its size in bytes. Empty, with why set, when the file
// cannot be read.
std::string Sha256OfFile(const std::string& path, uint64_t& size, std::string& why);

// Hashes the file at path into sha256 (empty when it cannot be read) and gives the log line
// that tells it: its fingerprint, or why the file could not be hashed.
std::string FingerprintOfFile(const std::string& path, std::string& sha256);

// The log line that gives a file's fingerprint:
// "image.img": 65536 bytes, SHA-256 5f70bf18...
std::string FingerprintLine(const std::string& path, uint64_t size, const std::string& sha256);
