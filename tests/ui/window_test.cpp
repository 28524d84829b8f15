// The window's logic through its handlers, on a test view: start-up and the port selector, the
// error box, and the console buttons with their waits.
#include <chrono>

#include "support/pty_pair.h"
#include "window_fixture.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST_F(WindowTest, StartUpWithoutAPortShowsOneBoxAndARedIndicator) {
    Start();
    EXPECT_EQ(view.boxes, std::vector<std::string>{"Port not open!"});
    EXPECT_TRUE(Red());
    EXPECT_TRUE(view.portList.empty());
    EXPECT_EQ(view.portText, "");
    EXPECT_EQ(view.log, std::vector<std::string>{"Cannot open port \"\": no port name given"});
    EXPECT_TRUE(view.TimerRunning(Timer::Timer1));
}

TEST_F(WindowTest, StartUpWhenThePortListCannotBeRead) {
    listFails = true;
    Start();
    EXPECT_EQ(view.boxes, std::vector<std::string>{"Error get com port list."});
    EXPECT_EQ(view.portText, "ComBox");
    EXPECT_FALSE(Red());  // nothing was tried, so nothing turned it red
    EXPECT_EQ(PortHandle, InvalidHandle);
}

TEST_F(WindowTest, PortsGivenAsArgumentsAreOfferedAndTheFirstOpens) {
    PtyPair line;
    ports = {"/dev/trovelin-listed"};
    Start({line.SlavePath(), "/dev/trovelin-listed", "/tmp/trovelin-other"});
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_FALSE(Red());
    // A listed name is not added twice.
    EXPECT_EQ(view.portList, (std::vector<std::string>{"/dev/trovelin-listed", line.SlavePath(),
                                                       "/tmp/trovelin-other"}));
    EXPECT_EQ(view.portText, line.SlavePath());
    EXPECT_NE(PortHandle, InvalidHandle);
}

TEST_F(WindowTest, ChangingThePort) {
    PtyPair held, free;
    int other = InvalidHandle;
    CommTimeouts t{};
    LineSettings s{};
    ASSERT_TRUE(OpenPort(other, held.SlavePath(), t, s));  // the first port is taken
    ports = {held.SlavePath(), free.SlavePath()};
    Start();
    EXPECT_EQ(view.boxes, std::vector<std::string>{"Port not open!"});
    EXPECT_TRUE(Red());
    // Taken by this process: refused by the lock file where a lock folder took it, else by the
    // exclusive open.
    EXPECT_TRUE(view.log.back().find("already open in this program") != std::string::npos ||
                view.log.back().find("in use by another program") != std::string::npos)
        << view.log.back();

    view.portText = free.SlavePath();
    window->Changed(Control::ComBox);
    EXPECT_FALSE(Red());
    // Picking the port that is open closes it and opens it again.
    window->Changed(Control::ComBox);
    EXPECT_FALSE(Red());
    EXPECT_EQ(view.boxes.size(), 1u);

    view.portText = "/dev/nope";
    window->Changed(Control::ComBox);
    EXPECT_EQ(view.boxes.size(), 2u);
    EXPECT_TRUE(Red());
    EXPECT_NE(view.log.back().find("\"/dev/nope\": No such file or directory"), std::string::npos);
    ClosePort(other);
}

TEST_F(WindowTest, ARegularFileGivenAsThePortIsNeverWrittenTo) {
    const std::string path = dir.File("notes.txt");
    WriteWholeFile(path, "keep these bytes\n");
    Start({path});
    EXPECT_EQ(view.boxes, std::vector<std::string>{"Port not open!"});
    EXPECT_TRUE(Red());
    EXPECT_EQ(PortHandle, InvalidHandle);

    window->Clicked(Control::BRestart);
    EXPECT_EQ(view.boxes.back(), "Error write to com port.");
    EXPECT_EQ(ReadWholeFile(path), "keep these bytes\n");
}

TEST_F(WindowTest, TheErrorBoxAddsAFullStopAndNeverShowsAnAbort) {
    struct Case {
        std::string message, shown;
    };
    for (const Case& c : {Case{"Port not open!", "Port not open!"},
                          Case{"Error get com port list", "Error get com port list."},
                          Case{"ends.", "ends."}, Case{"(x)", "(x)"}, Case{"code 9", "code 9."}}) {
        view.boxes.clear();
        window->AppException(Exception(c.message));
        EXPECT_EQ(view.boxes, std::vector<std::string>{c.shown});
    }
    view.boxes.clear();
    window->AppException(EAbort("Abort Async"));
    // Abort with no port open raises a silent error: no box, no log line.
    window->Clicked(Control::Babort);
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_TRUE(view.log.empty());
}

TEST_F(WindowTest, InitBootConnectsAndKeepsOtherPortOperationsOffMeanwhile) {
    SimProcess sim({"--esc", "3"});
    Start({sim.PtyPath()});
    std::vector<bool> during;
    view.At(30ms, [&] {
        for (Control c : {Control::BInit, Control::BLoad, Control::BErase, Control::BDl,
                          Control::ComBox, Control::BSave, Control::Babort}) {
            during.push_back(view.Enabled(c));
        }
    });
    window->Clicked(Control::BInit);
    EXPECT_EQ(view.log, (std::vector<std::string>{"PowerOn IRD", "Waiting 10sec to connect",
                                                  "Connect OK :)"}));
    EXPECT_EQ(during, (std::vector<bool>{false, false, false, false, false, false, true}));
    for (Control c : BusySet)
        EXPECT_TRUE(view.Enabled(c));
    EXPECT_TRUE(view.boxes.empty());
}

TEST_F(WindowTest, InitBootGivesUpWhenTimer1Expires) {
    SimProcess sim({"--silent"});
    Start({sim.PtyPath()});
    // Timer1's expiry, however soon it comes, ends the wait.
    view.At(200ms, [&] { window->TimerFired(Timer::Timer1); });
    window->Clicked(Control::BInit);
    EXPECT_EQ(view.log.back(), "Not Connect or TimeOut :(");
    EXPECT_FALSE(view.TimerRunning(Timer::Timer1));
}

TEST_F(WindowTest, AbortWithNothingRunningOnlySaysSo) {
    PtyPair line;
    Start({line.SlavePath()});
    window->Clicked(Control::Babort);
    EXPECT_EQ(view.log, std::vector<std::string>{"Aborting operation"});
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(line.ReceiveUntilQuiet(100ms), "");
}

TEST_F(WindowTest, EraseKeepsTheWindowAnsweringWhileTheReceiverErases) {
    // The receiver answers 4 s after the 2 s pause, during which an answer is not looked for: a
    // pause that a loaded machine stretches must not make it miss the answer.
    SimProcess sim({"--esc", "0", "--erase-delay", "6000"});
    Start({sim.PtyPath()});
    // An event due inside the line-event wait (after the 2 s pause) is still handled.
    bool answered = false;
    view.At(3500ms, [&] { answered = true; });
    window->Clicked(Control::BErase);
    EXPECT_TRUE(answered);
    EXPECT_EQ(view.log, (std::vector<std::string>{"Wait max 30s..", "Erased"}));
}

TEST_F(WindowTest, ClosingTheWindowEndsAWaitingInitBoot) {
    SimProcess sim({"--silent"});
    Start({sim.PtyPath()});
    view.At(500ms, [&] { window->Closing(); });
    auto start = Clock::now();
    window->Clicked(Control::BInit);
    EXPECT_LT(Clock::now() - start, 5s);  // not Timer1's 10 s
}
