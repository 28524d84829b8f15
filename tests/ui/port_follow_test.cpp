// The selector following the machine's ports, and an adapter that went away opened again when it
// is back: the test plays the port watch (PortsNow), pseudo-terminals stand in for the adapters.
#include <unistd.h>

#include <chrono>

#include "support/pty_pair.h"
#include "window_fixture.h"

using namespace std::chrono_literals;

namespace {

// A USB adapter as the system lists it: its identity is its ids and serial number.
PortInfo Adapter(const std::string& path, const std::string& serialNumber) {
    PortInfo port;
    port.path = path;
    port.usbId = "0403:6001";
    port.serialNumber = serialNumber;
    port.description = "USB serial adapter";
    return port;
}

const std::string Gone = "\" went away (adapter unplugged?): it opens again when the same "
                         "adapter is back";

}  // namespace

class PortFollowTest : public WindowTest {
  protected:
    // Starts with the adapter listed and open; the listing then stands for the machine.
    void StartWith(const PortInfo& adapter) {
        listed = {adapter};
        window->ListPorts = [this] { return listed; };
        Start();
        ASSERT_FALSE(Red());
        ASSERT_NE(PortHandle, InvalidHandle);
    }
    void PortsNow(const std::vector<PortInfo>& ports) {
        listed = ports;
        window->PortsNow(ports);
    }

    std::vector<PortInfo> listed;
};

TEST_F(PortFollowTest, TheSelectorFollowsThePortsAndKeepsWhatTheOperatorTyped) {
    PtyPair line;
    ports = {"/dev/ttyUSB0"};
    Start({line.SlavePath()});  // a port named at start-up stays offered
    view.portText = "/dev/ttyU";  // being typed

    window->PortsNow(Listed({"/dev/ttyUSB0", "/dev/ttyUSB1"}));
    EXPECT_EQ(view.portList,
              (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB1", line.SlavePath()}));
    window->PortsNow(Listed({"/dev/ttyUSB1"}));
    EXPECT_EQ(view.portList, (std::vector<std::string>{"/dev/ttyUSB1", line.SlavePath()}));
    EXPECT_EQ(view.portText, "/dev/ttyU");
    // The open port is not listed (a pseudo-terminal): the list's changes leave it open.
    EXPECT_FALSE(Red());
    EXPECT_NE(PortHandle, InvalidHandle);
    EXPECT_TRUE(view.boxes.empty());
}

// Gone: closed at once, red, said; back under the old name or a new one: opened again, green,
// said, and nothing sent on the line.
TEST_F(PortFollowTest, TheSameAdapterIsOpenedAgainWhenItIsBack) {
    PtyPair first, second;
    const PortInfo adapter = Adapter(first.SlavePath(), "FT1");
    StartWith(adapter);

    PortsNow({});
    EXPECT_TRUE(Red());
    EXPECT_EQ(PortHandle, InvalidHandle);
    EXPECT_EQ(view.log.back(), "The port \"" + first.SlavePath() + Gone);

    PortsNow({adapter});
    EXPECT_FALSE(Red());
    EXPECT_NE(PortHandle, InvalidHandle);
    EXPECT_EQ(view.log.back(), "The port \"" + first.SlavePath() + "\" is back: open again");
    EXPECT_EQ(first.ReceiveUntilQuiet(200ms), "");

    // The kernel may give it another name when it comes back.
    PortsNow({});
    PortsNow({Adapter(second.SlavePath(), "FT1")});
    EXPECT_FALSE(Red());
    EXPECT_EQ(view.portText, second.SlavePath());
    EXPECT_EQ(view.log.back(), "The port \"" + second.SlavePath() + "\" is back: open again");
    EXPECT_TRUE(view.boxes.empty());
}

TEST_F(PortFollowTest, AnotherAdapterUnderTheOldNameIsNotOpened) {
    PtyPair line;
    StartWith(Adapter(line.SlavePath(), "FT1"));
    PortsNow({});
    PortsNow({Adapter(line.SlavePath(), "CH9")});
    EXPECT_TRUE(Red());
    EXPECT_EQ(PortHandle, InvalidHandle);
    EXPECT_EQ(view.log.back(), "The port \"" + line.SlavePath() + Gone);
}

// The list may show the swap at once: the old name now another adapter's.
TEST_F(PortFollowTest, AnAdapterSwappedBetweenTwoReadingsHasGone) {
    PtyPair line;
    StartWith(Adapter(line.SlavePath(), "FT1"));
    PortsNow({Adapter(line.SlavePath(), "CH9")});
    EXPECT_TRUE(Red());
    EXPECT_EQ(PortHandle, InvalidHandle);
}

TEST_F(PortFollowTest, ChoosingAnotherPortEndsTheWait) {
    PtyPair line, other;
    const PortInfo adapter = Adapter(line.SlavePath(), "FT1");
    StartWith(adapter);
    PortsNow({});
    view.portText = other.SlavePath();
    window->Changed(Control::ComBox);
    ASSERT_FALSE(Red());

    PortsNow({adapter});
    EXPECT_EQ(view.portText, other.SlavePath());
    EXPECT_EQ(view.log.back(), "The port \"" + line.SlavePath() + Gone);
    // The port open is the chosen one: it carries what is sent.
    PortWriteText(PortHandle, "x");
    EXPECT_EQ(other.Receive(1, 5s), "x");
}

// A node may appear before udev has given it its group: the open is tried again for a while,
// and only then is the reason said.
TEST_F(PortFollowTest, AReturnedPortIsTriedAgainBeforeTheWindowGivesUp) {
    PtyPair line;
    const std::string node = dir.File("ttyUSB7");
    ASSERT_EQ(symlink(line.SlavePath().c_str(), node.c_str()), 0);
    const PortInfo adapter = Adapter(node, "FT1");
    StartWith(adapter);
    PortsNow({});
    ASSERT_EQ(unlink(node.c_str()), 0);

    window->ReopenSpan = 30s;  // generous: the retry below must come within it
    PortsNow({adapter});
    EXPECT_TRUE(Red());
    EXPECT_TRUE(view.TimerRunning(Timer::ReopenRetry));
    view.At(100ms, [&] { symlink(line.SlavePath().c_str(), node.c_str()); });
    ASSERT_TRUE(view.RunUntil([&] { return !Red(); }));
    EXPECT_FALSE(view.TimerRunning(Timer::ReopenRetry));
    EXPECT_EQ(view.log.back(), "The port \"" + node + "\" is back: open again");

    // One that never opens: the reason, once the time is up, and the wait ends.
    PortsNow({});
    ASSERT_EQ(unlink(node.c_str()), 0);
    window->ReopenSpan = 0ms;
    PortsNow({adapter});
    EXPECT_TRUE(Red());
    EXPECT_FALSE(view.TimerRunning(Timer::ReopenRetry));
    EXPECT_NE(view.log.back().find("No such file or directory"), std::string::npos)
        << view.log.back();
    EXPECT_TRUE(view.boxes.empty());
}
