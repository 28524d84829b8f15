// The port selector follows the machine's ports, and an adapter that went away is opened again
// when it comes back.
//
// When the open port's device goes, the port is closed at once (or as soon as the transfer or
// console wait that uses it has ended), so that the kernel can give the returning adapter its
// old name, and the window waits for that adapter: the same identity (PortIdentity), whatever
// name it comes back under. Once it is listed again its port is opened; a node that udev has
// not yet given its group is tried again for ReopenSpan before the window says why it fails.
// Reopening only opens: nothing is sent, and a transfer that the loss cut stays ended. The
// operator choosing a port ends the wait.
#include <algorithm>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "ui/logic/window_logic.h"

namespace {

// How often a returned adapter's port is tried while its node may still lack its group.
constexpr int ReopenRetryMs = 250;

}  // namespace

void WindowLogic::PortsChanged() {
    changePosted_ = false;
    std::vector<PortInfo> ports;
    try {
        ports = ListPorts();
    } catch (const Exception&) {
        return;  // unreadable now: the selector keeps what it shows, and says nothing each time
    }
    PortsNow(ports);
}

void WindowLogic::PortsNow(const std::vector<PortInfo>& ports) {
    if (PortHandle != InvalidHandle && !awaited_) {
        const PortInfo* was = FindPort(listed_, portName_);
        const PortInfo* now = FindPort(ports, portName_);
        if (was && (!now || PortIdentity(*now) != PortIdentity(*was))) ShowPortGone();
    }
    if (awaited_) {
        // Only a list without the old device lets it be opened again: until then a listed name
        // may still be the device that went.
        const PortInfo* old = FindPort(ports, awaitedName_);
        awaitedLeft_ = awaitedLeft_ || !old || PortIdentity(*old) != *awaited_ ||
                       std::none_of(ports.begin(), ports.end(), [&](const PortInfo& port) {
                           return PortIdentity(port) == *awaited_;
                       });
    }
    listed_ = ports;
    ShowPortList();
    TryReopen();
}

void WindowLogic::ShowPortList() {
    std::vector<std::string> names;
    for (const PortInfo& port : listed_)
        names.push_back(port.path);
    for (const std::string& name : givenNames_) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    if (names == shownList_) return;
    shownList_ = std::move(names);
    view_.SetPortList(shownList_);
}

void WindowLogic::ShowPortGone() {
    if (awaited_) return;  // the watch and the transfer can both tell of it
    const PortInfo* port = FindPort(listed_, portName_);
    awaited_ = port ? PortIdentity(*port) : portName_;
    awaitedName_ = portName_;
    awaitedLeft_ = false;
    reopenByStableName_ = port && port->stableName == portName_;
    view_.SetPortColour(PortColour::Red);
    AddLogLine("The port \"" + portName_ +
               "\" went away (adapter unplugged?): it opens again when the same adapter is back");
    if (!portInUse_) CloseGonePort();
}

void WindowLogic::CloseGonePort() {
    ClosePort(PortHandle);
    PortHandle = InvalidHandle;
}

void WindowLogic::PortFree() {
    if (!awaited_) return;
    CloseGonePort();
    TryReopen();
}

void WindowLogic::TryReopen() {
    if (!awaited_ || !awaitedLeft_ || portInUse_ || closing_) return;
    const auto back = std::find_if(listed_.begin(), listed_.end(), [&](const PortInfo& port) {
        return PortIdentity(port) == *awaited_;
    });
    if (back == listed_.end()) {
        view_.StopTimer(Timer::ReopenRetry);
        reopenUntil_ = {};
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (reopenUntil_ == std::chrono::steady_clock::time_point{}) reopenUntil_ = now + ReopenSpan;

    const std::string name = reopenByStableName_ ? back->stableName : back->path;
    std::string why;
    if (OpenPort(PortHandle, name, NormalTimeouts, PortSettings, &why)) {
        EndWait();
        portName_ = name;
        view_.SetPortText(name);
        view_.SetPortColour(PortColour::Green);
        AddLogLine("The port \"" + name + "\" is back: open again");
    } else if (now < reopenUntil_) {
        view_.StartTimer(Timer::ReopenRetry, ReopenRetryMs);
    } else {
        EndWait();
        AddLogLine(why);
    }
}

void WindowLogic::EndWait() {
    awaited_.reset();
    reopenUntil_ = {};
    view_.StopTimer(Timer::ReopenRetry);
}
