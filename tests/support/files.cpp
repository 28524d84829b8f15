/*
 * Makes a fresh, uniquely named temporary directory that is removed with its contents on
 * destruction. It also provides repeatable test bytes and whole-file reads and writes in binary
 * mode.
 */
#include "support/files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

// A name nobody else chose, made with create_directory (which refuses an existing one), since
// mkdtemp is POSIX only.
TempDir::TempDir() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name exists, so the loop draws another number until
    // one is new.
    for (;;) {
        std::ostringstream name;
        name << "trovelin-test-" << std::hex << random();
        if (std::filesystem::create_directory(base / name.str())) {
            path_ = (base / name.str()).string();
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // directory_iterator's order is unspecified, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string PatternBytes(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 0x12345678;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245 + 12345;
        // The fixed starting state makes every run alike. The xor with i/1024 changes the pattern
        // from one 1024-byte block to the next.
        bytes[i] = static_cast<char>((state >> 16) ^ (i / 1024));
    }
    return bytes;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream failed, so this one check reports both cases.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}
