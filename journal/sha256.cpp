/*
 * Hashes files with Sha256 and builds the log's fingerprint line. Sha256OfFile streams a file
 * through Update and HexDigest, and FingerprintOfFile adds the path and size. Each failure gives
 * an empty digest and a reason to log.
 */
#include "journal/sha256.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "journal/state_folder.h"
#include "text/translate.h"

std::string Sha256::HexDigest() {
    uint8_t digest[32];
    if (!Finish(digest)) return {};
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // The high nibble comes first, so the byte 0x5f gives "5f" and the 32 bytes give 64 digits.
    for (uint8_t byte : digest) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string Sha256OfFile(const std::string& path, uint64_t& size, std::string& why) {
    // A UTF-8 path, as the window gives it on Windows too.
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) {
        // Kept at once, before building the message can change errno.
        const int error = errno;
        why = Fill(Tr("Journal", "cannot read \"%1\" for its SHA-256: %2"),
                   {path, std::strerror(error)});
        return {};
    }
    Sha256 hash;
    std::vector<char> buffer(1 << 16);
    size = 0;
    // The last read is short and ends the loop, but gcount still counts its bytes, so they are
    // hashed. An empty file hashes nothing and gives size 0.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        hash.Update(buffer.data(), static_cast<size_t>(in.gcount()));
        size += static_cast<uint64_t>(in.gcount());
    }
    // Unlike the end of the file, bad means a read failed, so no partial digest is given.
    if (in.bad()) {
        why = Fill(Tr("Journal", "cannot read \"%1\" for its SHA-256"), {path});
        return {};
    }
    std::string digest = hash.HexDigest();
    if (digest.empty()) why = Fill(Tr("Journal", "the system's SHA-256 failed for \"%1\""), {path});
    return digest;
}

std::string FingerprintOfFile(const std::string& path, std::string& sha256) {
    uint64_t size = 0;
    std::string why;
    sha256 = Sha256OfFile(path, size, why);
    return sha256.empty() ? why : FingerprintLine(path, size, sha256);
}

std::string FingerprintLine(const std::string& path, uint64_t size, const std::string& sha256) {
    return Fill(TrN("Journal", "\"%1\": %n byte(s), SHA-256 %2", nullptr, size),
                {path, sha256});
}
