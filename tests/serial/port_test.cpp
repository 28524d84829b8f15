// The port layer over real pseudo-terminal pairs: time-outs, aborts, exclusivity, bytes on the
// line, line events, the port list.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "serial/port_state.h"
#include "support/files.h"
#include "support/pty_pair.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

class PortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(OpenPort(handle, line.SlavePath(), timeouts, settings, &why)) << why;
    }
    void TearDown() override { ClosePort(handle); }

    // Waits until a transfer of another thread is pending on the port.
    void AwaitPending(size_t count = 1) {
        auto end = Clock::now() + 10s;
        while (PendingRequests(handle) < count && Clock::now() < end)
            std::this_thread::yield();
        ASSERT_GE(PendingRequests(handle), count);
    }

    PtyPair line;
    int handle = InvalidHandle;
    CommTimeouts timeouts{};
    LineSettings settings{};
};

// Failures of a port the fixture opened.
class PortErrors : public PortTest {};

template <typename F>
std::chrono::milliseconds Elapsed(F&& f) {
    auto start = Clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

int OpenDescriptors() {
    int count = 0;
    for (auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

template <typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const EAbort& e) {
        return std::string("EAbort: ") + e.what();
    } catch (const Exception& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST_F(PortTest, OpenAppliesRawLineAndNormalTimeouts) {
    termios tio{};
    ASSERT_EQ(tcgetattr(FindPort(handle)->fd, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B115200);
    EXPECT_EQ(tio.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS | CLOCAL | CREAD),
              static_cast<tcflag_t>(CS8 | CLOCAL | CREAD));
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(settings.BaudRate, 115200u);
    EXPECT_EQ(settings.ByteSize, 8u);
    EXPECT_FALSE(settings.Parity);
    EXPECT_EQ(settings.StopBits, 1u);
    EXPECT_FALSE(settings.FlowControl);
    EXPECT_TRUE(settings.Dtr);
    EXPECT_FALSE(settings.Rts);

    CommTimeouts inForce{};
    ASSERT_TRUE(GetCommTimeouts(handle, inForce));
    for (const CommTimeouts* t : {&timeouts, &inForce}) {
        EXPECT_EQ(t->ReadIntervalTimeout, 500u);
        EXPECT_EQ(t->ReadTotalTimeoutMultiplier, 1u);
        EXPECT_EQ(t->ReadTotalTimeoutConstant, 1000u);
        EXPECT_EQ(t->WriteTotalTimeoutMultiplier, 1u);
        EXPECT_EQ(t->WriteTotalTimeoutConstant, 500u);
    }
}

TEST_F(PortTest, EveryByteValueTravelsUnchangedBothWays) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    all += std::string("\0\r\n\x11\x13\xff\r", 7);

    EXPECT_EQ(PortWriteText(handle, all), all.size());
    EXPECT_EQ(line.Receive(all.size(), 5s), all);

    line.Send(all);
    std::string text;
    EXPECT_EQ(PortReadText(handle, text, all.size()), all.size());
    EXPECT_EQ(text, all);
}

TEST_F(PortTest, ReadEndsAtCountIntervalOrTotal) {
    // A silent line: the normal total time-out of 1000 + n ms, and no bytes.
    std::string text = "old";
    auto silent = Elapsed([&] { EXPECT_EQ(PortReadText(handle, text, 1), 0u); });
    EXPECT_TRUE(text.empty());
    EXPECT_GE(silent, 950ms);
    EXPECT_LT(silent, 5s);

    // Two of three bytes, then silence: the interval ends the read well before the total.
    ASSERT_TRUE(SetCommTimeouts(handle, {200, 0, 20000, 0, 500}));
    line.Send("ab");
    char buffer[3] = {'x', 'x', 'x'};
    auto partial = Elapsed([&] { EXPECT_EQ(PortRead(handle, buffer, 3), 2u); });
    EXPECT_EQ(std::string(buffer, 3), "abx");  // the place not read keeps its value
    EXPECT_LT(partial, 15s);

    // The interval timer starts with the first byte, not with the read.
    auto late = std::async(std::launch::async, [&] {
        AwaitPending();
        std::this_thread::sleep_for(400ms);  // the gap under test: longer than the interval
        line.Send("z");
    });
    auto first = Elapsed([&] { EXPECT_EQ(PortRead(handle, buffer, 3), 1u); });
    late.get();
    EXPECT_EQ(buffer[0], 'z');
    EXPECT_GE(first, 400ms);

    // All bytes there: the read ends at once with all of them.
    line.Send("1234");
    auto full = Elapsed([&] { EXPECT_EQ(PortReadText(handle, text, 4), 4u); });
    EXPECT_EQ(text, "1234");
    EXPECT_LT(full, 10s);
}

TEST_F(PortTest, ShortTimeoutsEndASilentReadQuickly) {
    ASSERT_TRUE(SetCommTimeouts(handle, ShortTimeouts));
    char byte;
    auto elapsed = Elapsed([&] { EXPECT_EQ(PortRead(handle, &byte, 1), 0u); });
    EXPECT_GE(elapsed, 45ms);
    EXPECT_LT(elapsed, 900ms);  // well under the normal second
    RestoreNormalTimeouts(handle);
    CommTimeouts inForce{};
    GetCommTimeouts(handle, inForce);
    EXPECT_EQ(inForce.ReadTotalTimeoutConstant, 1000u);
}

TEST_F(PortTest, WriteEndsAtItsTotalTimeoutWithTheCountSent) {
    ASSERT_TRUE(SetCommTimeouts(handle, {500, 1, 1000, 0, 200}));
    std::string big(1 << 20, 'x');  // more than the pseudo-terminal buffers while nobody reads
    uint32_t sent = 0;
    auto elapsed = Elapsed([&] { sent = PortWriteText(handle, big); });
    EXPECT_GT(sent, 0u);
    EXPECT_LT(sent, big.size());
    EXPECT_GE(elapsed, 190ms);
    EXPECT_LT(elapsed, 10s);
}

TEST_F(PortTest, AbortEndsPendingReadOnlyAndKeepsReceivedBytes) {
    ASSERT_TRUE(SetCommTimeouts(handle, {0, 0, 0, 0, 0}));  // reads wait without limit
    auto reader = std::async(std::launch::async, [&] {
        char buffer[4];
        return MessageOf([&] { PortRead(handle, buffer, 4); });
    });
    AwaitPending();
    AbortPortIo(handle);
    EXPECT_EQ(reader.get(), "EAbort: Abort Async");
    EXPECT_EQ(PendingRequests(handle), 0u);

    // An abort with nothing pending neither fails nor touches the next read or the queue.
    line.Send("keep");
    AbortPortIo(handle);
    std::string text;
    EXPECT_EQ(PortReadText(handle, text, 4), 4u);
    EXPECT_EQ(text, "keep");
}

TEST_F(PortTest, AbortEndsPendingWritesAndReadsOfEveryThread) {
    ASSERT_TRUE(SetCommTimeouts(handle, {0, 0, 0, 0, 0}));
    std::string big(1 << 20, 'x');
    auto writer = std::async(std::launch::async,
                             [&] { return MessageOf([&] { PortWriteText(handle, big); }); });
    auto reader = std::async(std::launch::async, [&] {
        char byte;
        return MessageOf([&] { PortRead(handle, &byte, 1); });
    });
    AwaitPending(2);
    AbortPortIo(handle);
    EXPECT_EQ(writer.get(), "EAbort: Abort Async");
    EXPECT_EQ(reader.get(), "EAbort: Abort Async");
}

TEST_F(PortErrors, ClosedOrInvalidHandleGivesTheFixedMessagesAndLeaksNothing) {
    EXPECT_TRUE(ClosePort(handle));
    const int before = OpenDescriptors();

    for (int h : {handle, InvalidHandle}) {
        char byte = 0;
        std::string text;
        EXPECT_EQ(MessageOf([&] { PortWrite(h, &byte, 1); }), "Error write to com port");
        EXPECT_EQ(MessageOf([&] { PortWriteText(h, "x"); }), "Error write to com port");
        EXPECT_EQ(MessageOf([&] { PortRead(h, &byte, 1); }), "ReadFailed");
        EXPECT_EQ(MessageOf([&] { PortReadText(h, text, 1); }), "ReadFailed");
        EXPECT_EQ(MessageOf([&] { AbortPortIo(h); }), "EAbort: Abort com operation");
        EXPECT_EQ(MessageOf([&] { RestoreNormalTimeouts(h); }), "Com timeout not set!");
        EXPECT_FALSE(WaitLineEvent(h, LineEventMask, 10));
        EXPECT_FALSE(PurgePort(h));
        EXPECT_FALSE(ClosePort(h));
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(PortErrors, AVanishedDeviceFailsTheTransferInsteadOfSpinning) {
    ASSERT_TRUE(SetCommTimeouts(handle, {0, 0, 0, 0, 0}));  // only the hang-up can end the read
    auto reader = std::async(std::launch::async, [&] {
        char byte;
        try {
            PortRead(handle, &byte, 1);
        } catch (const EPortGone& e) {
            return std::string("gone: ") + e.what();
        }
        return std::string("no EPortGone");
    });
    AwaitPending();
    line.CloseMaster();
    ASSERT_EQ(reader.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(reader.get(), "gone: ReadFailed");
}

TEST(PortOpen, IsExclusiveAndSaysWhyItFails) {
    PtyPair line;
    CommTimeouts timeouts{};
    LineSettings settings{};
    int first = InvalidHandle;
    ASSERT_TRUE(OpenPort(first, line.SlavePath(), timeouts, settings));

    struct Case {
        std::string name;
        std::string reason;
    };
    std::string missing = "/dev/trovelin-no-such-port";
    // A file that opens but is no terminal: closed again, and never written to.
    TempDir dir;
    const std::string notAPort = dir.File("not-a-port");
    WriteWholeFile(notAPort, "firmware");
    for (const Case& c : {Case{line.SlavePath(), "in use by another program"},
                          Case{missing, "No such file or directory"},
                          Case{"", "no port name given"}, Case{notAPort, "not a serial port"}}) {
        int second = 1234;
        std::string why;
        EXPECT_FALSE(OpenPort(second, c.name, timeouts, settings, &why)) << c.name;
        EXPECT_EQ(second, InvalidHandle);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_NE(why.find("\"" + c.name + "\""), std::string::npos) << why;
        EXPECT_FALSE(ClosePort(second));
        EXPECT_THROW(PortWriteText(second, "RESTART\r\n"), Exception);
    }
    EXPECT_EQ(ReadWholeFile(notAPort), "firmware");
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
    std::string why;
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

TEST_F(PortTest, LineEventWaitSeesOnlyWhatArrivesDuringIt) {
    // Silence: the whole time-out, then false.
    auto silent = Elapsed([&] { EXPECT_FALSE(WaitLineEvent(handle, LineEventMask, 300)); });
    EXPECT_GE(silent, 290ms);

    // Bytes that were already waiting do not count; a new one ends the wait at once.
    line.Send("old");
    for (int waiting = 0; waiting < 3;)
        ASSERT_EQ(ioctl(handle, FIONREAD, &waiting), 0);
    auto sender = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(200ms);  // let the wait begin first
        line.Send("!");
    });
    bool event = false;
    auto elapsed = Elapsed([&] { event = WaitLineEvent(handle, LineEventMask, 20000); });
    sender.get();
    EXPECT_TRUE(event);
    EXPECT_GE(elapsed, 150ms);
    EXPECT_LT(elapsed, 10s);

    // The idle callback keeps being called and can end the wait.
    int calls = 0;
    EXPECT_FALSE(WaitLineEvent(handle, LineEventMask, 20000, [&] { return ++calls < 4; }));
    EXPECT_EQ(calls, 4);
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
