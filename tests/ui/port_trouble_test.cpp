// The window when the port is the problem: the doctor's finding after the line that says a port
// would not open, and the system's console, which the window never opens by itself.
#include <algorithm>
#include <chrono>

#include "support/journal_files.h"
#include "support/pty_pair.h"
#include "window_fixture.h"

using namespace std::chrono_literals;

namespace {

// Ports as the system lists them, the ones named in consoles being the system's console.
std::vector<PortInfo> WithConsoles(const std::vector<std::string>& paths,
                                   const std::vector<std::string>& consoles) {
    std::vector<PortInfo> ports = Listed(paths);
    for (PortInfo& port : ports)
        port.console = std::find(consoles.begin(), consoles.end(), port.path) != consoles.end();
    return ports;
}

// Where each of lines stands in the daily log's text, in their order, each ending an entry;
// npos for the first one missing.
size_t InOrder(const std::string& log, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        at = log.find(" " + line + "\n", at);
        if (at == std::string::npos) return at;
    }
    return at;
}

}  // namespace

// At start-up and after the operator's choice: the reason, then the finding, in the window's log
// and in the daily log; red and "Port not open!" as ever.
TEST_F(WindowTest, AFailedOpenIsFollowedByTheDoctorsFinding) {
    const std::string state = dir.File("state");
    MakeWindow(state);
    const std::string brltty = "brltty has taken the adapter. Mend: sudo apt remove brltty";
    const std::string modemManager =
        "ModemManager probes new ports. Mend: sudo systemctl mask ModemManager";
    findings = {brltty, modemManager};
    const std::string failed = "Cannot open port \"/dev/trovelin-gone\": No such file or directory";

    Start({"/dev/trovelin-gone"});
    EXPECT_EQ(view.log, (std::vector<std::string>{failed, brltty, modemManager}));
    EXPECT_EQ(findingsAskedFor, std::vector<std::string>{"/dev/trovelin-gone"});
    EXPECT_EQ(view.boxes, std::vector<std::string>{"Port not open!"});
    EXPECT_TRUE(Red());

    view.log.clear();
    findings.resize(1);
    window->Changed(Control::ComBox);
    EXPECT_EQ(view.log, (std::vector<std::string>{failed, brltty}));
    EXPECT_EQ(view.boxes.size(), 2u);

    // Nothing known: the reason alone. No name: no port to ask about.
    view.log.clear();
    findings.clear();
    window->Changed(Control::ComBox);
    EXPECT_EQ(view.log, std::vector<std::string>{failed});
    view.portText = "";
    window->Changed(Control::ComBox);
    EXPECT_EQ(findingsAskedFor.size(), 3u);

    window.reset();  // its journal writes what is queued
    view.logic = nullptr;
    const std::string daily = DailyLogText(state);
    EXPECT_NE(InOrder(daily, {failed, brltty, modemManager, failed, brltty, failed}),
              std::string::npos)
        << daily;
}

// A look at the system that fails takes nothing from the failed open: its line, red, the box.
TEST_F(WindowTest, ADoctorThatFailsLeavesTheFailedOpenAsItIs) {
    window->FindingLines = [](const std::string&) -> std::vector<std::string> {
        throw Exception("cannot read /sys");
    };
    Start({"/dev/trovelin-gone"});
    EXPECT_EQ(view.log, std::vector<std::string>{
                            "Cannot open port \"/dev/trovelin-gone\": No such file or directory"});
    EXPECT_EQ(view.boxes, std::vector<std::string>{"Port not open!"});
    EXPECT_TRUE(Red());
}

// Start-up opens the first port that is not the system's console; a console named at start-up
// is the operator's choice, and opens.
TEST_F(WindowTest, StartUpNeverOpensTheConsoleByItself) {
    const std::string mark = " (system console)";
    PtyPair a, b;
    const std::string A = a.SlavePath(), B = b.SlavePath();
    struct Case {
        const char* what;
        std::vector<std::string> listed, consoles, named;
        std::vector<std::string> entries;
        std::string text;  // the selector's text; empty: nothing opened
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"console first", {A, B}, {A}, {}, {A + mark, B}, B, {}},
        {"only the console",
         {A},
         {A},
         {},
         {A + mark},
         "",
         {"No port opened: \"" + A +
          "\" is the system's console, never opened by itself; choosing it opens it"}},
        {"only consoles",
         {A, B},
         {A, B},
         {},
         {A + mark, B + mark},
         "",
         {"No port opened: \"" + A + "\", \"" + B +
          "\" are the system's consoles, never opened by themselves; choosing one opens it"}},
        {"no console", {A, B}, {}, {}, {A, B}, A, {}},
        {"none listed", {}, {}, {}, {}, "", {"Cannot open port \"\": no port name given"}},
        {"the console named", {A, B}, {A}, {A}, {A + mark, B}, A + mark, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.log.clear();
        view.boxes.clear();
        view.portList.clear();
        view.portText = "ComBox";
        view.colour = PortColour::Green;
        MakeWindow({});
        window->ListPorts = [&] { return WithConsoles(c.listed, c.consoles); };
        Start(c.named);
        EXPECT_EQ(view.portList, c.entries);
        EXPECT_EQ(view.portText, c.text);
        EXPECT_EQ(view.log, c.log);
        const bool opened = !c.text.empty();
        EXPECT_EQ(Red(), !opened);
        EXPECT_EQ(view.boxes,
                  opened ? std::vector<std::string>{} : std::vector<std::string>{"Port not open!"});
        EXPECT_EQ(PortHandle != InvalidHandle, opened);
        EXPECT_TRUE(findingsAskedFor.empty());
        window.reset();
    }
    EXPECT_EQ(a.ReceiveUntilQuiet(100ms), "");
}

// The console's entry carries its mark; choosing it opens the port it names.
TEST_F(WindowTest, TheConsoleChosenByHandOpens) {
    PtyPair console;
    window->ListPorts = [&] { return WithConsoles({console.SlavePath()}, {console.SlavePath()}); };
    Start();
    ASSERT_TRUE(Red());

    view.portText = view.portList.at(0);
    window->Changed(Control::ComBox);
    EXPECT_FALSE(Red());
    PortWriteText(PortHandle, "x");
    EXPECT_EQ(console.Receive(1, 5s), "x");
    EXPECT_EQ(view.boxes.size(), 1u);  // start-up's alone
}
