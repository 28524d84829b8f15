// What the port does on Windows alone, under Wine: the DCB it writes, a read interval of
// MAXDWORD, the port list from the registry and its descriptions. (How Windows' device IDs are
// read: port_info_win32_test.cpp.)
#include <gtest/gtest.h>

#include <future>

#include "port_test.h"
#include "serial/port_info.h"
#include "serial/port_list_win32.h"
#include "serial/port_state_win32.h"

const std::string kMissingPort = "COM250";
const std::string kMissingPortReason = "no such port";

size_t QueuedInput(int handle) {
    DWORD errors = 0;
    COMSTAT status{};
    ClearCommError(FindPort(handle)->device, &errors, &status);
    return status.cbInQue;
}

int OpenHandles() {
    DWORD count = 0;
    GetProcessHandleCount(GetCurrentProcess(), &count);
    return static_cast<int>(count);
}

namespace {

DCB CommState(HANDLE device) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    EXPECT_TRUE(GetCommState(device, &dcb));
    return dcb;
}

}  // namespace

// Flow control of every kind that the driver had on (here set by an earlier program) is off.
TEST(PortOpen, WritesEveryFieldOfTheLineSettings) {
    PtyPair line;
    HANDLE earlier =
        CreateFileA(("\\\\.\\" + line.SlavePath()).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(earlier, INVALID_HANDLE_VALUE);
    DCB before = CommState(earlier);
    before.BaudRate = CBR_9600;
    before.fOutxCtsFlow = TRUE;
    before.fRtsControl = RTS_CONTROL_HANDSHAKE;
    before.fOutX = TRUE;
    before.fInX = TRUE;
    before.Parity = EVENPARITY;
    before.ByteSize = 7;
    ASSERT_TRUE(SetCommState(earlier, &before));
    CloseHandle(earlier);

    int handle = InvalidHandle;
    CommTimeouts timeouts{};
    LineSettings settings{};
    ASSERT_TRUE(OpenPort(handle, line.SlavePath(), timeouts, settings));
    const DCB dcb = CommState(FindPort(handle)->device);
    EXPECT_EQ(dcb.BaudRate, 115200u);
    EXPECT_TRUE(dcb.fBinary);
    EXPECT_FALSE(dcb.fParity);
    EXPECT_FALSE(dcb.fOutxCtsFlow);
    EXPECT_FALSE(dcb.fOutxDsrFlow);
    EXPECT_EQ(dcb.fDtrControl, static_cast<DWORD>(DTR_CONTROL_ENABLE));
    EXPECT_FALSE(dcb.fDsrSensitivity);
    EXPECT_FALSE(dcb.fOutX);
    EXPECT_FALSE(dcb.fInX);
    EXPECT_FALSE(dcb.fNull);
    EXPECT_EQ(dcb.fRtsControl, static_cast<DWORD>(RTS_CONTROL_DISABLE));
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, NOPARITY);
    EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
    ClosePort(handle);
}

// Windows reads an interval of MAXDWORD with no totals as "return at once", and Wine leaves such
// a read pending for ever; here it is the longest interval, so the read waits for its byte.
TEST_F(PortTest, AReadIntervalOfMaxdwordIsALongInterval) {
    ASSERT_TRUE(SetCommTimeouts(handle, {MAXDWORD, 0, 0, 0, 0}));
    auto late = std::async(std::launch::async, [&] {
        AwaitPending();
        std::this_thread::sleep_for(200ms);  // the read must still wait then
        line.Send("z");
    });
    char byte = 0;
    auto waited = Elapsed([&] { EXPECT_EQ(PortRead(handle, &byte, 1), 1u); });
    late.get();
    EXPECT_EQ(byte, 'z');
    EXPECT_GE(waited, 190ms);
}

TEST(PortList, ListsTheRegisteredPortsWholeInNaturalOrderAndAppends) {
    const std::string path =
        "Software\\Trovelin\\test-" + std::to_string(GetCurrentProcessId()) + "\\SERIALCOMM";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (auto [device, name] : {std::pair{"\\Device\\Serial2", "COM10"},
                                {"\\Device\\Serial0", "COM1"},
                                {"\\Device\\VCP0", "COM3"},
                                {"\\Device\\com0com10", "CNCA0"}}) {
        RegSetValueExA(key, device, 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                       static_cast<DWORD>(strlen(name) + 1));
    }
    RegCloseKey(key);

    std::vector<std::string> list{"kept"};
    ListComPorts(list, HKEY_CURRENT_USER, path.c_str());
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "CNCA0", "COM1", "COM3", "COM10"}));
    RegDeleteTreeA(HKEY_CURRENT_USER,
                   ("Software\\Trovelin\\test-" + std::to_string(GetCurrentProcessId())).c_str());

    // No key: a machine without serial ports.
    std::vector<std::string> none;
    EXPECT_NO_THROW(ListComPorts(none, HKEY_CURRENT_USER, path.c_str()));
    EXPECT_TRUE(none.empty());

    // The machine's own list reads without error, and each port is described in its order.
    std::vector<std::string> machine;
    EXPECT_NO_THROW(ListComPorts(machine));
    std::vector<std::string> described;
    for (const PortInfo& port : ListPortInfo()) {
        described.push_back(port.path);
        EXPECT_FALSE(port.description.empty()) << port.path;
    }
    EXPECT_EQ(described, machine);
}

// A USB adapter pulled out often ends its pending requests as cancelled: a cancel that this
// program did not make is the device's loss, not the operator's abort.
TEST_F(PortTest, ACancelFromElsewhereIsTheDevicesLoss) {
    ASSERT_TRUE(SetCommTimeouts(handle, {0, 0, 0, 0, 0}));  // reads wait without limit
    auto reader = std::async(std::launch::async, [&] {
        char byte;
        return MessageOf([&] { PortRead(handle, &byte, 1); });
    });
    AwaitPending();
    // The request is registered before its ReadFile starts: cancel until it has ended.
    const HANDLE device = FindPort(handle)->device;
    for (int i = 0; i < 1000 && reader.wait_for(10ms) != std::future_status::ready; ++i)
        CancelIoEx(device, nullptr);
    ASSERT_EQ(reader.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(reader.get(), "ReadFailed");  // EPortGone, not "EAbort: Abort Async"
}

// An abort that comes after a read was registered but before its ReadFile was issued finds no
// transfer to cancel; the read must still end as aborted, not wait for its byte.
TEST_F(PortTest, AnAbortBeforeTheReadIsIssuedStillEndsIt) {
    ASSERT_TRUE(SetCommTimeouts(handle, {0, 0, 0, 0, 0}));  // reads wait without limit
    std::promise<void> held;
    std::promise<void> released;
    BeforeTransferIssued = [&, release = released.get_future().share()] {
        held.set_value();
        release.wait();
    };
    auto reader = std::async(std::launch::async, [&] {
        char byte;
        return MessageOf([&] { PortRead(handle, &byte, 1); });
    });
    held.get_future().wait();
    AbortPortIo(handle);
    released.set_value();
    // The read's start cancels it at once, or the cancel made again while it runs within a
    // quarter of a second; 20 s is for a loaded machine.
    const bool ended = reader.wait_for(20s) == std::future_status::ready;
    if (!ended) line.Send("x");  // frees the read, so that the test can end
    EXPECT_TRUE(ended) << "the read went on after the abort";
    EXPECT_EQ(reader.get(), "EAbort: Abort Async");
    BeforeTransferIssued = nullptr;
}
