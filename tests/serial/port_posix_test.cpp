// What the port does on Linux alone: a raw terminal, a port held by another program, the port
// list from sysfs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "port_test.h"
#include "serial/port_state_posix.h"
#include "support/files.h"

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
// the device's loss, still ends that sleep at once.
TEST_F(PortTest, AReadSleepingBetweenPiecesStillEndsAtAnAbortOrALoss) {
    ASSERT_TRUE(SetCommTimeouts(handle, {0, 0, 0, 0, 0}));  // no time-out ends the read
    const std::string start(36, 'p');
    constexpr uint32_t count = 60000;  // the rest would take about 5 s on the line

    auto reader = std::async(std::launch::async, [&] {
        std::string text;
        return MessageOf([&] { PortReadText(handle, text, count); });
    });
    AwaitPending();
    SendPaced(line, start);
    std::this_thread::sleep_for(50ms);  // let the reader begin its sleep
    auto aborted = Elapsed([&] {
        AbortPortIo(handle);
        EXPECT_EQ(reader.get(), "EAbort: Abort Async");
    });
    EXPECT_LT(aborted, 3s) << "the abort waited for the sleep to end";

    // The device goes away while the reader sleeps: what came is handed over, and the next
    // read reports the loss.
    std::string text;
    auto lost = std::async(std::launch::async, [&] { return PortReadText(handle, text, count); });
    AwaitPending();
    SendPaced(line, start);
    std::this_thread::sleep_for(50ms);
    line.CloseMaster();
    ASSERT_EQ(lost.wait_for(3s), std::future_status::ready) << "the loss waited for the sleep";
    EXPECT_EQ(lost.get(), start.size());
    EXPECT_EQ(text, start);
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
    EXPECT_NE(why.find("in use by another program"), std::string::npos) << why;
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
    for (std::string name : {"ttyUSB10", "ttyUSB1", "ttyACM0", "ttyUSB0", "ttyS0"}) {
        fs::create_directories(root / "class" / name);
        fs::create_directory_symlink(root / "devices" / "usb", root / "class" / name / "device");
    }
    fs::create_directories(root / "class" / "tty5");  // no device link: a virtual terminal

    const std::string D = (root / "dev").string();
    std::vector<std::string> list{"kept"};
    ListComPorts(list, (root / "class").string(), (root / "dev").string());
    // ttyS0 has no node here, so it is a phantom of the 8250 driver and is left out.
    EXPECT_EQ(list, (std::vector<std::string>{"kept", D + "/ttyACM0", D + "/ttyUSB0",
                                              D + "/ttyUSB1", D + "/ttyUSB10"}));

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
