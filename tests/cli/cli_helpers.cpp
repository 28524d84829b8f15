#include "cli_helpers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "support/sim_process.h"

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trovelin-cli-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string PatternBytes(size_t size) {
    std::mt19937 generator(20240601);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

void SendToPort(const std::string& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + path);
    ssize_t n = write(fd, bytes.data(), bytes.size());
    int saved = errno;
    close(fd);
    if (n != static_cast<ssize_t>(bytes.size())) {
        throw std::system_error(saved, std::generic_category(), "write " + path);
    }
}

std::string LineBytes(SimProcess& sim, const std::string& log, const std::string& answered) {
    SendToPort(sim.PtyPath(), std::string(1, kEsc));
    sim.WaitForLine(answered, kEventTimeout);
    std::string bytes = ReadBytes(log);
    if (bytes.empty() || bytes.back() != kEsc) {
        ADD_FAILURE() << "the sim's log does not end with the test's own ESC";
        return bytes;
    }
    bytes.pop_back();
    return bytes;
}

std::string AfterInit(const std::string& bytes) {
    const std::string wakeUp = "\x1B\r\n";
    if (!bytes.starts_with(wakeUp)) {
        ADD_FAILURE() << "the line does not start with the wake-up line ESC CR LF";
        return bytes;
    }
    size_t end = bytes.find_first_not_of(kEsc, wakeUp.size());
    return end == std::string::npos ? "" : bytes.substr(end);
}
