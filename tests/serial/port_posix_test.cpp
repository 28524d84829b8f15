// What the port does on Linux alone: a raw terminal, a port held by another program, the port
// list from sysfs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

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

// A long read that the line feeds at its pace sleeps until the rest can have come; an abort, or
// the device's loss, still ends that sleep at once. The bounds are far under the sleep (about
// 50 s for the rest of this read) and far over any scheduling delay.
TEST_F(PortTest, AReadSleepingBetweenPiecesStillEndsAtAnAbortOrALoss) {
    ASSERT_TRUE(SetCommTimeouts(handle, {0, 0, 0, 0, 0}));  // no time-out ends the read
    const std::string start = "the first pieces of a long block, 36";
    constexpr uint32_t count = 600000;

    auto reader = std::async(std::launch::async, [&] {
        std::string text;
        return MessageOf([&] { PortReadText(handle, text, count); });
    });
    AwaitPending();
    SendPaced(line, start);
    std::this_thread::sleep_for(50ms);  // most often the reader sleeps by now; if not, no harm
    auto aborted = Elapsed([&] {
        AbortPortIo(handle);
        EXPECT_EQ(reader.get(), "EAbort: Abort Async");
    });
    EXPECT_LT(aborted, 20s) << "the abort waited for the sleep to end";

    // The device goes away while the reader sleeps. A hung-up terminal drops the input nobody
    // has read yet, so what the reader had taken (a prefix of what was sent) is handed over,
    // and the next read reports the loss; with nothing taken, the loss is reported at once.
    ASSERT_TRUE(PurgePort(handle));  // what the aborted read left unread is not this read's
    std::string text;
    auto lost = std::async(std::launch::async, [&] {
        try {
            return std::optional<uint32_t>(PortReadText(handle, text, count));
        } catch (const EPortGone&) {
            return std::optional<uint32_t>();
        }
    });
    AwaitPending();
    SendPaced(line, start);
    std::this_thread::sleep_for(50ms);
    line.CloseMaster();
    ASSERT_EQ(lost.wait_for(20s), std::future_status::ready) << "the loss waited for the sleep";
    if (auto taken = lost.get()) {
        EXPECT_GT(*taken, 0u);
        EXPECT_EQ(text, start.substr(0, *taken));
        EXPECT_THROW(PortReadText(handle, text, 1), EPortGone);
    }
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
