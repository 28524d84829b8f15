// What the port does on Linux alone: a raw terminal, a port held by another program, the port
// list from sysfs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "port_test.h"
#include "serial/port_state_posix.h"
#include "support/files.h"
#include "support/open_watch.h"

const std::string kMissingPort = "/dev/trovelin-no-such-port";
const std::string kMissingPortReason = "No such file or directory";

size_t QueuedInput(int handle) {
    int waiting = 0;
    ioctl(FindPort(handle)->fd, FIONREAD, &waiting);
    return static_cast<size_t>(waiting);
}

int OpenHandles() {
    int count = 0;
    for (auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

TEST_F(PortTest, OpenMakesTheTerminalRaw) {
    termios tio{};
    ASSERT_EQ(tcgetattr(FindPort(handle)->fd, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B115200);
    EXPECT_EQ(tio.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS | CLOCAL | CREAD),
              static_cast<tcflag_t>(CS8 | CLOCAL | CREAD));
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
}

namespace {

// Whether done() comes true within 10 s: far beyond what a loaded machine needs here.
template <typename F>
bool Eventually(F done) {
    const auto end = Clock::now() + 10s;
    while (!done()) {
        if (Clock::now() >= end) return false;
        std::this_thread::yield();
    }
    return true;
}

// What /proc shows of thread tid of this process: its entry's text.
std::string ThreadEntry(pid_t tid, const char* entry) {
    std::ifstream file("/proc/self/task/" + std::to_string(tid) + "/" + entry);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Whether the thread sleeps (in a system call: nothing else in a read sleeps).
bool Asleep(pid_t tid) {
    const std::string stat = ThreadEntry(tid, "stat");
    const size_t name = stat.rfind(')');  // the state follows the thread's name
    return name != std::string::npos && stat.compare(name, 3, ") S") == 0;
}

// The bytes that the thread's reads have taken so far.
uint64_t BytesRead(pid_t tid) {
    const std::string io = ThreadEntry(tid, "io");
    return io.rfind("rchar: ", 0) == 0 ? std::stoull(io.substr(7)) : 0;
}

// Sends piece, and waits until thread reader has taken all of it and sleeps again.
void Deliver(PtyPair& line, pid_t reader, const std::string& piece) {
    const uint64_t before = BytesRead(reader);
    line.Send(piece);
    const bool taken =
        Eventually([&] { return BytesRead(reader) >= before + piece.size() && Asleep(reader); });
    ASSERT_TRUE(taken) << "the reader did not take \"" << piece << "\"";
}

// Brings a long read that thread reader runs into its sleep between pieces, for certain: a
// first piece, taken; then, once the reader sleeps again and later than the line could have
// carried them, the next bytes. Bytes that come at the line's pace cannot come faster later, so
// the read then sleeps until the rest can be there.
void FeedUntilAsleep(PtyPair& line, pid_t reader) {
    ASSERT_NO_FATAL_FAILURE(Deliver(line, reader, "the first pi"));
    std::this_thread::sleep_for(2ms);  // 12 bytes take 1 ms on the line
    ASSERT_NO_FATAL_FAILURE(Deliver(line, reader, "ece, then mo"));
}

}  // namespace

// A long read that the line feeds at its pace sleeps until the rest can have come; an abort, or
// the device's loss, still ends that sleep at once. The bounds are far under the sleep (about
// 50 s for the rest of this read) and far over any scheduling delay.
TEST_F(PortTest, AReadSleepingBetweenPiecesStillEndsAtAnAbortOrALoss) {
    ASSERT_TRUE(SetCommTimeouts(handle, {0, 0, 0, 0, 0}));  // no time-out ends the read
    std::atomic<pid_t> reader{0};
    std::string text;
    auto read = [&] {
        reader = gettid();
        return PortReadText(handle, text, 600000);
    };

    auto aborting = std::async(std::launch::async, [&] { return MessageOf(read); });
    AwaitPending();
    EXPECT_NO_FATAL_FAILURE(FeedUntilAsleep(line, reader));
    auto aborted = Elapsed([&] {
        AbortPortIo(handle);
        EXPECT_EQ(aborting.get(), "EAbort: Abort Async");
    });
    EXPECT_LT(aborted, 20s) << "the abort waited for the sleep to end";

    // The device goes away while the reader sleeps: what it had taken is handed over, and the
    // next read reports the loss.
    auto losing = std::async(std::launch::async, read);
    AwaitPending();
    EXPECT_NO_FATAL_FAILURE(FeedUntilAsleep(line, reader));
    line.CloseMaster();
    ASSERT_EQ(losing.wait_for(20s), std::future_status::ready) << "the loss waited for the sleep";
    EXPECT_EQ(losing.get(), 24u);
    EXPECT_EQ(text, "the first piece, then mo");
    EXPECT_THROW(PortReadText(handle, text, 1), EPortGone);
}

TEST(PortOpen, IsExclusive) {
    PtyPair line;
    CommTimeouts timeouts{};
    LineSettings settings{};
    int first = InvalidHandle;
    ASSERT_TRUE(OpenPort(first, line.SlavePath(), timeouts, settings));
    int second = 1234;
    std::string why;
    EXPECT_FALSE(OpenPort(second, line.SlavePath(), timeouts, settings, &why));
    EXPECT_EQ(second, InvalidHandle);
    // Refused by the lock file where a lock folder took it, else by the exclusive open.
    EXPECT_TRUE(why.find("already open in this program") != std::string::npos ||
                why.find("in use by another program") != std::string::npos)
        << why;
    ClosePort(first);

    // Held by another program.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        int fd = open(line.SlavePath().c_str(), O_RDWR | O_NOCTTY);
        flock(fd, LOCK_EX);
        char b = 1;
        [[maybe_unused]] ssize_t n = write(ready[1], &b, 1);
        pause();
        _exit(0);
    }
    char b;
    ASSERT_EQ(read(ready[0], &b, 1), 1);
    int other = InvalidHandle;
    EXPECT_FALSE(OpenPort(other, line.SlavePath(), timeouts, settings, &why));
    EXPECT_NE(why.find("in use by another program"), std::string::npos) << why;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    // Free again once the holder is gone.
    EXPECT_TRUE(OpenPort(other, line.SlavePath(), timeouts, settings));
    ClosePort(other);
}

namespace {

// A child process that opens path and holds it (no lock, no flag) until it is killed.
pid_t HoldInChild(const std::string& path) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
        char b = fd >= 0;
        [[maybe_unused]] ssize_t n = write(ready[1], &b, 1);
        pause();
        _exit(0);
    }
    char opened = 0;
    const bool ok = child > 0 && read(ready[0], &opened, 1) == 1 && opened;
    close(ready[0]);
    close(ready[1]);
    if (!ok && child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

void EndChild(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

// Another process that has the device open refuses the open, root or not, and is named; the
// program that made a pseudo-terminal pair keeps its slave open, and that is no refusal.
TEST(PortOpen, RefusedWhileAnotherProcessHoldsTheDeviceButNotItsPseudoTerminalsMaker) {
    CommTimeouts timeouts{};
    LineSettings settings{};
    std::string why;

    PtyPair line;
    const pid_t maker = HoldInChild(line.SlavePath());
    ASSERT_GT(maker, 0);
    int handle = InvalidHandle;
    EXPECT_TRUE(OpenPort(handle, line.SlavePath(), timeouts, settings, &why)) << why;
    ClosePort(handle);
    EndChild(maker);

    // A character device that no other test opens; it is no terminal, so it would fail later.
    const std::string device = "/dev/full";
    if (access(device.c_str(), R_OK | W_OK) != 0) GTEST_SKIP() << "no " << device;
    const pid_t holder = HoldInChild(device);
    ASSERT_GT(holder, 0);
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    EXPECT_FALSE(OpenPort(handle, device, timeouts, settings, &why));
    EXPECT_EQ(handle, InvalidHandle);
    EXPECT_TRUE(why.starts_with("Cannot open port \"/dev/full\": in use by ")) << why;
    EXPECT_NE(why.find(name + " (process " + std::to_string(holder) + ")"), std::string::npos)
        << why;
    EndChild(holder);
}

TEST(PortList, ListsHardwarePortsUsbFirstAndAppends) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("trovelin-sysfs-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "dev");
    fs::create_directories(root / "devices" / "usb");
    for (std::string name : {"ttyUSB10", "ttyUSB1", "ttyACM0", "ttyUSB0", "ttyS0", "ttyS1"}) {
        fs::create_directories(root / "class" / name);
        fs::create_directory_symlink(root / "devices" / "usb", root / "class" / name / "device");
        std::ofstream(root / "dev" / name) << "";
    }
    // The 8250 driver's reserved ports: ttyS0 has no hardware (type 0), ttyS1 is a 16550A.
    std::ofstream(root / "class" / "ttyS0" / "type") << "0\n";
    std::ofstream(root / "class" / "ttyS1" / "type") << "4\n";
    fs::create_directories(root / "class" / "tty5");  // no device link: a virtual terminal

    const std::string D = (root / "dev").string();
    std::vector<std::string> list{"kept"};
    OpenWatch devices(D);
    ListComPorts(list, (root / "class").string(), (root / "dev").string());
    EXPECT_EQ(devices.Opens(), 0) << "a listing opened a port";
    EXPECT_EQ(list, (std::vector<std::string>{"kept", D + "/ttyACM0", D + "/ttyUSB0",
                                              D + "/ttyUSB1", D + "/ttyUSB10", D + "/ttyS1"}));

    std::vector<std::string> none;
    ListComPorts(none, (root / "dev").string(), "/dev");
    EXPECT_TRUE(none.empty());

    EXPECT_EQ(MessageOf([&] { ListComPorts(none, (root / "missing").string(), "/dev"); }),
              "Error get com port list");
    EXPECT_TRUE(none.empty());
    fs::remove_all(root);

    // The machine's own list reads without error.
    std::vector<std::string> machine;
    EXPECT_NO_THROW(ListComPorts(machine));
}
