// The selector following the machine's ports, and an adapter that went away opened again when it
// is back, never another one in its place: the test plays the port watch (PortsNow), and
// pseudo-terminals, reached through symlinks that stand for the device nodes, stand in for the
// adapters.
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/pty_pair.h"
#include "ui/logic/window_report.h"
#include "window_fixture.h"

using namespace std::chrono_literals;

namespace {

// A USB adapter as the system lists it, with a serial number of its own or none, plugged into
// place.
PortInfo Adapter(const std::string& path, const std::string& serialNumber,
                 const std::string& place = "1-1") {
    PortInfo port;
    port.path = path;
    port.usbId = "0403:6001";
    port.usbInterface = "1.0";
    port.serialNumber = serialNumber;
    port.place = place;
    port.description = "USB serial adapter";
    return port;
}

// A cheap cable without a serial number.
PortInfo Cable(const std::string& path, const std::string& place) {
    PortInfo port = Adapter(path, "", place);
    port.usbId = "1a86:7523";
    return port;
}

const std::string Gone = "\" went away (adapter unplugged?): it opens again when the same "
                         "adapter is back";

std::string CameBack(const std::string& path) {
    return "An adapter came back on another port, \"" + path + "\": choosing it opens it";
}

}  // namespace

class PortFollowTest : public WindowTest {
  protected:
    // Starts with ports listed and the first one (or name) open; the listing then stands for
    // the machine.
    void StartWith(const std::vector<PortInfo>& ports, const std::string& name = {}) {
        listed = ports;
        window->ListPorts = [this] { return listed; };
        Start(name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name});
        ASSERT_FALSE(Red());
        ASSERT_NE(PortHandle, InvalidHandle);
    }
    void PortsNow(const std::vector<PortInfo>& ports) {
        listed = ports;
        window->PortsNow(ports);
    }
    // A device node in the test's folder that leads to line.
    std::string Node(const std::string& name, const PtyPair& line) {
        const std::string node = dir.File(name);
        unlink(node.c_str());
        EXPECT_EQ(symlink(line.SlavePath().c_str(), node.c_str()), 0);
        return node;
    }
    // The open port is line's: what is sent reaches it.
    void OpenOn(PtyPair& line) {
        ASSERT_FALSE(Red());
        ASSERT_NE(PortHandle, InvalidHandle);
        PortWriteText(PortHandle, "x");
        EXPECT_EQ(line.Receive(1, 5s), "x");
    }
    // What a transfer does when it finds the port's device gone: its report tells the window
    // from the worker's thread.
    void TransferFindsThePortGone() {
        HandOver handOver(view);
        RDThread worker(handOver, window->SaveFileName);
        WindowReport report(*window, worker);
        std::thread engine([&] { report.PortGone(); });
        EXPECT_TRUE(view.RunUntil([&] { return Red(); }));
        engine.join();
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
    StartWith({adapter});

    PortsNow({});
    EXPECT_TRUE(Red());
    EXPECT_EQ(PortHandle, InvalidHandle);
    EXPECT_EQ(view.log.back(), "The port \"" + first.SlavePath() + Gone);

    PortsNow({adapter});
    EXPECT_FALSE(Red());
    EXPECT_NE(PortHandle, InvalidHandle);
    EXPECT_EQ(view.log.back(), "The port \"" + first.SlavePath() + "\" is back: open again");
    EXPECT_EQ(first.ReceiveUntilQuiet(200ms), "");

    // The kernel may give it another name when it comes back, and another socket.
    PortsNow({});
    PortsNow({Adapter(second.SlavePath(), "FT1", "1-4")});
    EXPECT_EQ(view.portText, second.SlavePath());
    EXPECT_EQ(view.log.back(), "The port \"" + second.SlavePath() + "\" is back: open again");
    OpenOn(second);
    EXPECT_TRUE(view.boxes.empty());
}

// Another adapter under the open port's name: the open one went, whether a reading between
// showed the name free or not, and the other is not opened in its place.
TEST_F(PortFollowTest, AnotherAdapterUnderTheOldNameIsNotOpened) {
    struct Case {
        const char* what;
        bool readingBetween;
    };
    for (const Case& c : {Case{"a reading between", true}, Case{"swapped between two", false}}) {
        SCOPED_TRACE(c.what);
        MakeWindow({});
        PtyPair line;
        StartWith({Adapter(line.SlavePath(), "FT1")});
        if (c.readingBetween) PortsNow({});
        PortsNow({Adapter(line.SlavePath(), "CH9")});
        EXPECT_TRUE(Red());
        EXPECT_EQ(PortHandle, InvalidHandle);
        EXPECT_EQ(view.log.back(), "The port \"" + line.SlavePath() + Gone);
    }
}

TEST_F(PortFollowTest, ChoosingAnotherPortEndsTheWait) {
    PtyPair line, other;
    const PortInfo adapter = Adapter(line.SlavePath(), "FT1");
    StartWith({adapter});
    PortsNow({});
    view.portText = other.SlavePath();
    window->Changed(Control::ComBox);
    ASSERT_FALSE(Red());

    PortsNow({adapter});
    EXPECT_EQ(view.portText, other.SlavePath());
    EXPECT_EQ(view.log.back(), "The port \"" + line.SlavePath() + Gone);
    OpenOn(other);  // the port open is the chosen one
}

// A node may appear before udev has given it its group: the open is tried again for a while,
// and only then is the reason said. The adapter is still awaited: plugged in again, it opens.
TEST_F(PortFollowTest, AReturnedPortIsTriedAgainBeforeTheWindowGivesUp) {
    PtyPair line;
    const std::string node = Node("ttyUSB7", line);
    const PortInfo adapter = Adapter(node, "FT1");
    StartWith({adapter});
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

    // One that never opens: the reason, once the time is up, and the tries end.
    PortsNow({});
    ASSERT_EQ(unlink(node.c_str()), 0);
    window->ReopenSpan = 0ms;
    PortsNow({adapter});
    EXPECT_TRUE(Red());
    EXPECT_FALSE(view.TimerRunning(Timer::ReopenRetry));
    EXPECT_NE(view.log.back().find("No such file or directory"), std::string::npos)
        << view.log.back();
    PortsNow({adapter});
    EXPECT_TRUE(Red());  // still the same appearance: not tried again

    Node("ttyUSB7", line);
    PortsNow({});
    PortsNow({adapter});
    OpenOn(line);
    EXPECT_TRUE(view.boxes.empty());
}

// Two cables of one model without serial numbers: udev gives both one by-id name and points it
// at the one plugged in last. The window opened by that name keeps its own cable, and takes it
// back only from its own socket.
TEST_F(PortFollowTest, TwinCablesWithoutSerialNumbersAreToldApartByTheirSockets) {
    PtyPair lineA, lineB;
    const std::string nodeA = Node("ttyUSB0", lineA), nodeB = Node("ttyUSB1", lineB);
    const std::string byId = dir.File("usb-1a86_USB_Serial-if00-port0");
    ASSERT_EQ(symlink(nodeA.c_str(), byId.c_str()), 0);
    PortInfo a = Cable(nodeA, "1-1"), b = Cable(nodeB, "1-2");
    a.stableName = byId;
    StartWith({a}, byId);
    const size_t lines = view.log.size();

    // B plugged in: the link moves to it.
    ASSERT_EQ(unlink(byId.c_str()), 0);
    ASSERT_EQ(symlink(nodeB.c_str(), byId.c_str()), 0);
    std::swap(a.stableName, b.stableName);
    PortsNow({a, b});
    OpenOn(lineA);
    // B pulled out: the link comes back to A.
    ASSERT_EQ(unlink(byId.c_str()), 0);
    ASSERT_EQ(symlink(nodeA.c_str(), byId.c_str()), 0);
    std::swap(a.stableName, b.stableName);
    PortsNow({a});
    OpenOn(lineA);
    EXPECT_EQ(view.log.size(), lines) << view.log.back();

    // A pulled out, and plugged into another socket, where the kernel gives it its old name:
    // a cable of its kind that the window cannot tell from another.
    PortsNow({});
    EXPECT_EQ(view.log.back(), "The port \"" + byId + Gone);
    PortsNow({Cable(nodeA, "1-3")});
    EXPECT_TRUE(Red());
    EXPECT_EQ(PortHandle, InvalidHandle);
    EXPECT_EQ(view.log.back(), CameBack(nodeA));

    // Back in its own socket: opened again, by the name the operator chose.
    PortsNow({});
    PortsNow({a});
    EXPECT_EQ(view.log.back(), "The port \"" + byId + "\" is back: open again");
    OpenOn(lineA);
}

// Counterfeit chips carry one serial number: once two are seen at once, it is no adapter's own,
// and their sockets tell them apart.
TEST_F(PortFollowTest, TwinAdaptersWithOneSerialNumberAreToldApartByTheirSockets) {
    PtyPair lineA, lineB, lineC;
    const std::string nodeA = Node("ttyUSB0", lineA), nodeB = Node("ttyUSB1", lineB),
                      nodeC = Node("ttyUSB2", lineC);
    const PortInfo a = Adapter(nodeA, "A50285BI", "1-1"), b = Adapter(nodeB, "A50285BI", "1-2");
    StartWith({a});
    const size_t lines = view.log.size();

    PortsNow({a, b});
    OpenOn(lineA);
    EXPECT_EQ(view.log.size(), lines);

    // A pulled out: B, plugged in all along, is not it.
    PortsNow({b});
    EXPECT_EQ(view.log.back(), "The port \"" + nodeA + Gone);
    EXPECT_EQ(PortHandle, InvalidHandle);
    // One of them comes into a third socket: which one, no one can tell.
    PortsNow({b, Adapter(nodeC, "A50285BI", "1-3")});
    EXPECT_EQ(PortHandle, InvalidHandle);
    EXPECT_EQ(view.log.back(), CameBack(nodeC));
    // A in its own socket.
    PortsNow({b});
    PortsNow({b, a});
    EXPECT_EQ(view.log.back(), "The port \"" + nodeA + "\" is back: open again");
    OpenOn(lineA);
}

// While a transfer holds the port, the list tells that its adapter went (or that another one
// is under its name): said at once, but the port is closed only when the transfer lets go of
// it, and opened again when the adapter is back.
TEST_F(PortFollowTest, AnAdapterGoneUnderATransferIsClosedWhenTheTransferEnds) {
    struct Case {
        const char* what;
        std::vector<PortInfo> during;
    };
    PtyPair line;
    const std::string node = Node("ttyUSB0", line);
    const PortInfo adapter = Adapter(node, "FT1");
    for (const Case& c : {Case{"the list without it", {}},
                          Case{"another adapter under its name", {Adapter(node, "CH9")}}}) {
        SCOPED_TRACE(c.what);
        MakeWindow({});
        listed = {adapter};
        window->ListPorts = [this] { return listed; };
        ASSERT_NO_FATAL_FAILURE(StartLoad(line, 4096));
        const size_t lines = view.log.size();

        PortsNow(c.during);
        EXPECT_EQ(view.log.back(), "The port \"" + line.SlavePath() + Gone);
        EXPECT_TRUE(Red());
        EXPECT_NE(PortHandle, InvalidHandle);  // the transfer still holds it
        EXPECT_FALSE(Idle());

        window->Clicked(Control::Babort);
        ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
        EXPECT_EQ(PortHandle, InvalidHandle);
        EXPECT_TRUE(Red());
        line.ReceiveUntilQuiet(200ms);  // what the load sent before its abort

        PortsNow({adapter});
        EXPECT_EQ(view.log.back(), "The port \"" + line.SlavePath() + "\" is back: open again");
        OpenOn(line);
        const auto gone = std::count(view.log.begin() + static_cast<long>(lines), view.log.end(),
                                     "The port \"" + line.SlavePath() + Gone);
        EXPECT_EQ(gone, 1);
    }
}

// A transfer found the device gone, but the list still shows it. A pulled adapter soon leaves
// the list: until the wait is over the port is not opened again. A driver that merely ended
// the transfer (Windows' may) leaves it listed for good: it is then tried again, and opens when
// the device is still there.
TEST_F(PortFollowTest, AStillListedPortIsTriedAgainOnlyAfterAWait) {
    struct Case {
        const char* what;
        bool vanished;
    };
    for (const Case& c : {Case{"the device still there", false}, Case{"the device gone", true}}) {
        SCOPED_TRACE(c.what);
        MakeWindow({});
        PtyPair line;
        const std::string node = Node("ttyUSB0", line);
        const PortInfo adapter = Adapter(node, "FT1");
        StartWith({adapter});
        window->StillListedWait = 1h;

        TransferFindsThePortGone();
        EXPECT_EQ(view.log.back(), "The port \"" + node + Gone);
        EXPECT_EQ(PortHandle, InvalidHandle);
        EXPECT_TRUE(view.TimerRunning(Timer::ReopenRetry));
        if (c.vanished) {
            ASSERT_EQ(unlink(node.c_str()), 0);
        }
        PortsNow({adapter});
        EXPECT_TRUE(Red());
        EXPECT_EQ(PortHandle, InvalidHandle);

        // The test plays the timer that the view fires once the wait is over.
        window->StillListedWait = 0ms;
        window->ReopenSpan = 0ms;
        window->TimerFired(Timer::ReopenRetry);
        if (!c.vanished) {
            EXPECT_EQ(view.log.back(), "The port \"" + node + "\" is back: open again");
            OpenOn(line);
            continue;
        }
        EXPECT_TRUE(Red());
        EXPECT_EQ(PortHandle, InvalidHandle);
        EXPECT_NE(view.log.back().find("No such file or directory"), std::string::npos)
            << view.log.back();
        // Really back.
        Node("ttyUSB0", line);
        PortsNow({});
        PortsNow({adapter});
        OpenOn(line);
    }
}

// The line that says the port went, or that its adapter is back but would not open, is followed
// by the doctor's finding for the port, asked once this program no longer holds it.
TEST_F(PortFollowTest, WentOrRefusedIsFollowedByTheFinding) {
    PtyPair line;
    const std::string node = Node("ttyUSB7", line);
    const PortInfo adapter = Adapter(node, "FT1");
    StartWith({adapter});
    const std::string brltty = "brltty has taken the adapter. Mend: sudo apt remove brltty";
    window->FindingLines = [&](const std::string& port) {
        EXPECT_EQ(PortHandle, InvalidHandle) << "asked while the port is held";
        findingsAskedFor.push_back(port);
        return std::vector<std::string>{brltty};
    };
    const auto lastTwo = [&] {
        return std::vector<std::string>(view.log.end() - 2, view.log.end());
    };

    PortsNow({});
    EXPECT_EQ(lastTwo(), (std::vector<std::string>{"The port \"" + node + Gone, brltty}));
    ASSERT_EQ(unlink(node.c_str()), 0);
    window->ReopenSpan = 0ms;
    PortsNow({adapter});
    EXPECT_EQ(lastTwo(),
              (std::vector<std::string>{
                  "Cannot open port \"" + node + "\": No such file or directory", brltty}));
    EXPECT_EQ(findingsAskedFor, (std::vector<std::string>{node, node}));
}

// A console the operator chose, gone and back, is not opened again by itself: the log says so
// once, and choosing it opens it.
TEST_F(PortFollowTest, TheConsoleIsNeverOpenedAgainByItself) {
    PtyPair line;
    PortInfo console = Adapter(line.SlavePath(), "FT1");
    console.console = true;
    StartWith({console}, console.path);
    const std::string back = "The port \"" + console.path +
                             "\" is back as the system's console: it is not opened by itself; "
                             "choosing it opens it";

    PortsNow({});
    PortsNow({console});
    PortsNow({console});
    EXPECT_TRUE(Red());
    EXPECT_EQ(PortHandle, InvalidHandle);
    EXPECT_FALSE(view.TimerRunning(Timer::ReopenRetry));
    EXPECT_EQ(view.log.back(), back);
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), back), 1);
    EXPECT_EQ(line.ReceiveUntilQuiet(100ms), "");

    view.portText = view.portList.at(0);
    window->Changed(Control::ComBox);
    OpenOn(line);
}
