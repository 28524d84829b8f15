/*
 * Creates one temporary folder per process on first use, under TMPDIR or /tmp, and registers its
 * removal with everything in it at exit. ReadFile and WriteFile move whole files as binary.
 */
#include "fuzz/scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/checks.h"

namespace {

std::string folder;

void RemoveFolder() {
    std::error_code ignored;
    // The error_code overload is used so a failure during exit throws nothing.
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

const std::string& ScratchFolder() {
    if (folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/trovelin-fuzz.XXXXXX";
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "no scratch folder");
        folder = pattern;
        std::atexit(RemoveFolder);
    }
    return folder;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    // The check comes after close, so a failure while flushing is caught as well.
    FUZZ_CHECK(!out.fail(), "a scratch file cannot be written");
}
