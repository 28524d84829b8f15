// The port layer over real pseudo-terminal pairs, on every platform: time-outs, aborts, bytes
// on the line, line events, failed opens. Under Wine the pair's slave is a COM port.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "port_test.h"
#include "support/files.h"

TEST_F(PortTest, OpenReportsTheLineSettingsAndNormalTimeouts) {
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

TEST_F(PortTest, AReplyThatComesPieceByPieceIsReadWhole) {
    std::string block;
    for (int i = 0; i < 1029; ++i)
        block += static_cast<char>(i * 7);
    auto source = std::async(std::launch::async, [&] {
        AwaitPending();
        SendPaced(line, block);
    });
    // Limits far above the pacing: on a loaded machine (Wine's line peer especially) the source
    // may stall for more than the normal half second between pieces. What is checked is that a
    // read does not end at the end of a piece.
    ASSERT_TRUE(SetCommTimeouts(handle, {10000, 1, 20000, 1, 500}));
    std::string text;
    EXPECT_EQ(PortReadText(handle, text, 1029), 1029u);
    source.get();
    EXPECT_EQ(text, block);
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
    const int before = OpenHandles();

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
    EXPECT_EQ(OpenHandles(), before);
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

TEST_F(PortTest, LineEventWaitSeesOnlyWhatArrivesDuringIt) {
    // Silence: the whole time-out, then false.
    auto silent = Elapsed([&] { EXPECT_FALSE(WaitLineEvent(handle, LineEventMask, 300)); });
    EXPECT_GE(silent, 290ms);

    // Bytes that were already waiting do not count; a new one ends the wait at once.
    line.Send("old");
    while (QueuedInput(handle) < 3)
        std::this_thread::yield();
    // The new byte is sent once the wait has begun: its first idle call says so.
    bool sent = false;
    auto sendOnce = [&] {
        if (!sent) line.Send("!");
        sent = true;
        return true;
    };
    bool event = false;
    auto elapsed = Elapsed([&] { event = WaitLineEvent(handle, LineEventMask, 20000, sendOnce); });
    EXPECT_TRUE(event);
    EXPECT_LT(elapsed, 10s);  // the byte ended it, not the time-out

    // The idle callback keeps being called and can end the wait.
    int calls = 0;
    EXPECT_FALSE(WaitLineEvent(handle, LineEventMask, 20000, [&] { return ++calls < 4; }));
    EXPECT_EQ(calls, 4);
}

TEST(PortOpen, AFailedOpenSaysWhyAndLeavesNothingOpen) {
    // A file that opens but is no serial port: closed again, and never written to.
    TempDir dir;
    const std::string notAPort = dir.File("not-a-port");
    WriteWholeFile(notAPort, "firmware");
    struct Case {
        std::string name;
        std::string reason;
    };
    for (const Case& c : {Case{kMissingPort, kMissingPortReason}, Case{"", "no port name given"},
                          Case{notAPort, "not a serial port"}}) {
        CommTimeouts timeouts{};
        LineSettings settings{};
        int handle = 1234;
        std::string why;
        EXPECT_FALSE(OpenPort(handle, c.name, timeouts, settings, &why)) << c.name;
        EXPECT_EQ(handle, InvalidHandle);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_NE(why.find("\"" + c.name + "\""), std::string::npos) << why;
        EXPECT_FALSE(ClosePort(handle));
        EXPECT_THROW(PortWriteText(handle, "RESTART\r\n"), Exception);
    }
    EXPECT_EQ(ReadWholeFile(notAPort), "firmware");
}
