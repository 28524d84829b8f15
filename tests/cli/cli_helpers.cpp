/*
 * Each test gets a state folder of its own through a gtest listener. Beside it are helpers that
 * build a command line, write raw bytes to a terminal, and read back the sim's raw log. LineBytes
 * marks the end of that log with a trailing ESC, so it holds all the program sent.
 */
#include "cli_helpers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "support/sim_process.h"

namespace {

// Each test's programs keep their log and record in a state folder of the test's own: a load or
// a receive tells what the record knows of its image, and no other test's jobs may show there.
class FreshStateFolder : public testing::EmptyTestEventListener {
    // Overwriting TROVELIN_STATE_DIR makes every program started during this test inherit the new
    // folder instead of the previous test's one.
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = std::make_unique<TempDir>();
        setenv("TROVELIN_STATE_DIR", folder_->Path().c_str(), 1);
    }
    void OnTestEnd(const testing::TestInfo&) override { folder_.reset(); }

    std::unique_ptr<TempDir> folder_;
};

// The listener is appended during static initialization, before any test starts; gtest owns it
// from then on.
const bool kFreshStateFolders = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStateFolder);
    return true;
}();

}  // namespace

ImageFiles::ImageFiles(size_t size) : image(PatternBytes(size)) {
    WriteWholeFile(in, image);
}

std::vector<std::string> CommandOn(const std::string& command, const std::string& port,
                                   const ImageFiles& files,
                                   const std::vector<std::string>& options) {
    std::vector<std::string> args = {command, "--port", port};
    args.insert(args.end(), options.begin(), options.end());
    // For example, CommandOn("load", "/dev/pts/3", files, {"--x"}) gives {"load", "--port",
    // "/dev/pts/3", "--x", files.in}; other commands get no file.
    if (command == "load") args.push_back(files.in);
    if (command == "receive") args.push_back(files.out);
    return args;
}

void SendToPort(const std::string& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + path);
    ssize_t n = write(fd, bytes.data(), bytes.size());
    // close may overwrite errno, so the write's errno is kept for the exception.
    int saved = errno;
    close(fd);
    // A short write fails as well as an error does.
    if (n != static_cast<ssize_t>(bytes.size())) {
        throw std::system_error(saved, std::generic_category(), "write " + path);
    }
}

std::string LineBytes(SimProcess& sim, const std::string& log, const std::string& answered) {
    SendToPort(sim.PtyPath(), std::string(1, kEsc));
    sim.WaitForLine(answered, kEventTimeout);
    std::string bytes = ReadWholeFile(log);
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
    // Skips every ESC after the wake-up line: "\x1B\r\n\x1B\x1BUPDATE" gives "UPDATE", and a line
    // of only ESC bytes gives "".
    size_t end = bytes.find_first_not_of(kEsc, wakeUp.size());
    return end == std::string::npos ? "" : bytes.substr(end);
}
