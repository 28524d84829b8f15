// The port selector follows the machine's ports, and an adapter that went away is opened again
// when it comes back.
//
// The open port's adapter is followed through these states:
//
//   Nothing    the open port is no listed device (a pseudo-terminal), or none is open.
//   Present    its device is listed. A reading without it (its path gone, or another device
//              under its name) means it went: Left.
//   Gone       a transfer found it gone, while the list may still show it: a pulled adapter
//              leaves the list at once, but a driver may end a transfer for its own reasons
//              (Windows' do) and leave the device listed. A reading without it: Left. Still
//              listed after StillListedWait: Reopening, since it may never leave.
//   Left       a reading has shown it gone: its adapter is awaited (port_info.h tells how it is
//              known). Listed again: Reopening. An adapter that may be it but cannot be told
//              from others (no serial number and another socket, or a serial number that twins
//              share) is never opened: the log says that choosing it opens it.
//   Reopening  its port is opened, tried again for ReopenSpan, since udev may give the node its
//              group a moment after it appeared. Open: Present. Never opened: the log says why,
//              and Refused. Back as the system's console: not opened (the operator may choose
//              it), and Refused.
//   Refused    listed, but it would not open or is the console: awaited once it has left the
//              list (Left).
//
// Whenever it went, the port is closed at once, or as soon as the transfer or console wait that
// uses it has ended, so that the kernel can give the returning adapter its old name. Reopening
// only opens: nothing is sent, and a transfer that the loss cut stays ended. The operator
// choosing a port ends the following. The lines that say it went or would not open are followed
// by what the doctor finds for the port.
#include <algorithm>
#include <filesystem>
#include <string_view>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "text/translate.h"
#include "ui/logic/window_logic.h"

namespace {

// How often a returned adapter's port is tried while its node may still lack its group.
constexpr int ReopenRetryMs = 250;

// What a console's entry in the selector carries after its name.
constexpr std::string_view ConsoleMark = " (system console)";

using Clock = std::chrono::steady_clock;

// The device a name opens: a symlink (a by-id name) followed as it points now, since it may
// point at a twin later.
std::string DeviceOf(const std::string& name) {
    std::error_code error;
    if (!std::filesystem::is_symlink(name, error)) return name;
    const auto real = std::filesystem::canonical(name, error);
    return error ? name : real.string();
}

bool Lists(const std::vector<PortInfo>& ports, const PortInfo& device) {
    return std::any_of(ports.begin(), ports.end(),
                       [&](const PortInfo& port) { return SameDevice(port, device); });
}

}  // namespace

void WindowLogic::PortsChanged() {
    changePosted_ = false;
    ReadPorts();
}

void WindowLogic::ReadPorts() {
    std::vector<PortInfo> ports;
    try {
        ports = ListPorts();
    } catch (const Exception&) {
        return;  // unreadable now: the selector keeps what it shows, and says nothing each time
    }
    PortsNow(ports);
}

void WindowLogic::PortsNow(const std::vector<PortInfo>& ports) {
    const std::vector<PortInfo> before = std::exchange(listed_, ports);
    adapters_.Learn(listed_);
    ShowPortList();
    FollowReading(before);
}

void WindowLogic::ShowPortList() {
    std::vector<std::string> names;
    for (const PortInfo& port : listed_)
        names.push_back(EntryOf(port.path));
    for (const std::string& name : givenNames_) {
        if (std::find(names.begin(), names.end(), EntryOf(name)) == names.end())
            names.push_back(name);
    }
    if (names == shownList_) return;
    shownList_ = std::move(names);
    view_.SetPortList(shownList_);
}

std::string WindowLogic::EntryOf(const std::string& name) const {
    const bool console = std::any_of(listed_.begin(), listed_.end(), [&](const PortInfo& port) {
        return port.console && port.path == name;
    });
    return console ? name + std::string(ConsoleMark) : name;
}

std::string WindowLogic::NameOf(const std::string& entry) {
    const size_t mark = entry.size() - std::min(entry.size(), ConsoleMark.size());
    return entry.compare(mark, std::string::npos, ConsoleMark) == 0 ? entry.substr(0, mark) : entry;
}

const PortInfo* WindowLogic::FirstToOpen() const {
    const auto first = std::find_if(listed_.begin(), listed_.end(),
                                    [](const PortInfo& port) { return !port.console; });
    return first == listed_.end() ? nullptr : &*first;
}

void WindowLogic::FollowOpened(const std::string& name) {
    openedDevice_ = DeviceOf(name);
    FollowOpenPort();
}

void WindowLogic::FollowOpenPort() {
    const PortInfo* port = FindPort(listed_, openedDevice_);
    follow_ = port ? Follow::Present : Follow::Nothing;
    if (port) adapter_ = *port;
}

void WindowLogic::FollowReading(const std::vector<PortInfo>& before) {
    switch (follow_) {
        case Follow::Nothing:
            // A port opened before the list showed it is followed from the reading that does.
            if (PortHandle != InvalidHandle) FollowOpenPort();
            return;
        case Follow::Present:
            if (const auto now = std::find_if(
                    listed_.begin(), listed_.end(),
                    [&](const PortInfo& port) { return SameDevice(port, adapter_); });
                now != listed_.end()) {
                adapter_ = *now;  // its by-id link may have moved: nothing else has
                return;
            }
            Went(Follow::Left);
            return AwaitAdapter(before);
        case Follow::Gone:
            if (Lists(listed_, adapter_)) {
                if (Clock::now() >= goneAt_ + StillListedWait) StartReopening();
                return;
            }
            view_.StopTimer(Timer::ReopenRetry);
            follow_ = Follow::Left;
            return AwaitAdapter(before);
        case Follow::Left:
            return AwaitAdapter(before);
        case Follow::Reopening:
            if (adapters_.Find(adapter_, listed_).same) return;
            view_.StopTimer(Timer::ReopenRetry);
            follow_ = Follow::Left;
            return AwaitAdapter(before);
        case Follow::Refused:
            if (!Lists(listed_, adapter_)) follow_ = Follow::Left;
            return;
    }
}

void WindowLogic::ShowPortGone() {
    // The watch and the transfer can both tell of it: once is enough.
    if (follow_ != Follow::Nothing && follow_ != Follow::Present) return;
    if (follow_ == Follow::Nothing) {
        adapter_ = PortInfo{};  // not listed: known by its path alone
        adapter_.path = openedDevice_;
    }
    goneAt_ = Clock::now();
    Went(Follow::Gone);
    view_.StartTimer(Timer::ReopenRetry, static_cast<int>(StillListedWait.count()));
}

void WindowLogic::Went(Follow next) {
    follow_ = next;
    view_.SetPortColour(PortColour::Red);
    AddLogLine(Fill(Tr("Window", "The port \"%1\" went away (adapter unplugged?): it opens again "
                              "when the same adapter is back"),
                    {portName_}));
    if (!portInUse_) CloseGonePort();  // first: this program holding it is no finding
    LogFindings(adapter_.path);
}

void WindowLogic::AwaitAdapter(const std::vector<PortInfo>& before) {
    const AdapterFinder::Found found = adapters_.Find(adapter_, listed_);
    if (found.same) return StartReopening();
    for (const PortInfo* port : found.alike) {
        if (!Lists(before, *port)) {
            AddLogLine(Fill(Tr("Window", "An adapter came back on another port, \"%1\": choosing it "
                                      "opens it"),
                            {port->path}));
        }
    }
}

void WindowLogic::CloseGonePort() {
    ClosePort(PortHandle);
    PortHandle = InvalidHandle;
}

void WindowLogic::PortFree() {
    if (follow_ == Follow::Nothing || follow_ == Follow::Present) return;
    CloseGonePort();
    TryReopen();
}

void WindowLogic::FollowTimer() {
    switch (follow_) {
        case Follow::Gone:
            return ReadPorts();  // the still-listed wait is over, or the list was unreadable
        case Follow::Reopening:
            return TryReopen();
        default:
            return view_.StopTimer(Timer::ReopenRetry);
    }
}

void WindowLogic::StartReopening() {
    follow_ = Follow::Reopening;
    reopenUntil_ = {};  // counted from the first try, once nothing uses the port
    view_.StopTimer(Timer::ReopenRetry);
    TryReopen();
}

void WindowLogic::TryReopen() {
    if (follow_ != Follow::Reopening || portInUse_ || closing_) return;
    const PortInfo* back = adapters_.Find(adapter_, listed_).same;
    if (!back) return;  // the next reading says where it went
    adapter_ = *back;
    if (back->console) {
        StopFollowing();
        follow_ = Follow::Refused;
        AddLogLine(Fill(Tr("Window", "The port \"%1\" is back as the system's console: it is not "
                                  "opened by itself; choosing it opens it"),
                        {back->path}));
        return;
    }
    const auto now = Clock::now();
    if (reopenUntil_ == Clock::time_point{}) reopenUntil_ = now + ReopenSpan;

    // Opened by its path, which names this very device; shown by the name the operator chose
    // when that name leads to it now.
    const std::string name = FindPort(listed_, portName_) == back ? portName_ : back->path;
    std::string why;
    if (OpenPort(PortHandle, back->path, NormalTimeouts, PortSettings, &why)) {
        StopFollowing();
        portName_ = name;
        FollowOpened(back->path);
        view_.SetPortText(name);
        view_.SetPortColour(PortColour::Green);
        AddLogLine(Fill(Tr("Window", "The port \"%1\" is back: open again"), {name}));
    } else if (now < reopenUntil_) {
        view_.StartTimer(Timer::ReopenRetry, ReopenRetryMs);
    } else {
        StopFollowing();
        follow_ = Follow::Refused;
        AddLogLine(why);
        LogFindings(back->path);
    }
}

void WindowLogic::StopFollowing() {
    follow_ = Follow::Nothing;
    view_.StopTimer(Timer::ReopenRetry);
}
