// Start-up, the port selector and its indicator, the error box, closing, and the routing of the
// view's events to the handlers.
#include "ui/logic/window_logic.h"

#include <algorithm>

#include "console/log_text.h"
#include "doctor/doctor.h"
#include "journal/state_folder.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "text/translate.h"

using namespace std::chrono_literals;

namespace {

// Why start-up opened nothing although ports are listed: each of them is a console.
std::string NoneOpenedWhy(const std::vector<PortInfo>& consoles) {
    std::string names;
    for (const PortInfo& port : consoles)
        names += (names.empty() ? "" : ", ") + Fill(Tr("Window", "\"%1\""), {port.path});
    return Fill(consoles.size() == 1
                    ? Tr("Window",
                         "No port opened: %1 is the system's console, never opened by itself; "
                         "choosing it opens it")
                    : Tr("Window",
                         "No port opened: %1 are the system's consoles, never opened by "
                         "themselves; choosing one opens it"),
                {names});
}

}  // namespace

WindowLogic::WindowLogic(WindowView& view, const std::string& stateFolder)
    : ListPorts([] { return ListPortInfo(); }),
      WatchPorts([](std::function<void()> changed) {
          return std::make_unique<PortWatch>(std::move(changed));
      }),
      FindingLines([](const std::string& port) { return PortFindingLines(port); }),
      OpenDialog1{FileDialogSettings::Kind::Open,
                  {{Tr("Dialogs", "Image File"), "*.img"},
                   {Tr("Dialogs", "Binarry file"), "*.bin"},
                   {Tr("Dialogs", "All"), "*.*"}},
                  "img"},
      SaveDialog1{FileDialogSettings::Kind::Save,
                  {{Tr("Dialogs", "Image file"), "*.img"},
                   {Tr("Dialogs", "Binarry file"), "*.bin"},
                   {Tr("Dialogs", "All"), "*.*"}},
                  "img"},
      SaveLogDialog{FileDialogSettings::Kind::Save,
                    {{Tr("Dialogs", "Log file"), "*.log"},
                     {Tr("Dialogs", "Text file"), "*.txt"},
                     {Tr("Dialogs", "All"), "*.*"}},
                    "log"},
      view_(view),
      handOver_(view),
      // A problem with the files is told in the window's log alone: it cannot go to the file.
      // It may come from the journal's writer thread: handed to the window's, never waited for.
      journal_(StateFolder(stateFolder), [this](const std::string& line) {
          handOver_.Queue([this, line] { view_.AddLogLine(line); });
      }) {}

WindowLogic::~WindowLogic() {
    FormClose();
    // Once no worker can use it: the port's driver settings are put back as they were.
    ClosePort(PortHandle);
    PortHandle = InvalidHandle;
}

template <typename Handler>
void WindowLogic::Guard(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        AppException(error);
    }
}

void WindowLogic::Created(const std::vector<std::string>& portNames) {
    Guard([&] { FormCreate(portNames); });
}

void WindowLogic::FilesDropped(const std::vector<std::string>& paths) {
    Guard([&] { FileDropped(paths); });
}

void WindowLogic::Clicked(Control control) {
    Guard([&] {
        switch (control) {
            case Control::BInit:
                return BInitClick();
            case Control::BLoad:
                return BLoadClick();
            case Control::BErase:
                return BEraseClick();
            case Control::BRestart:
                return BRestartClick();
            case Control::BSave:
                return BSaveClick();
            case Control::BDl:
                return BDlClick();
            case Control::Babort:
                return BabortClick();
            default:
                return;  // the check boxes and lists have no click handler
        }
    });
}

void WindowLogic::Changed(Control control) {
    if (control == Control::ComBox) Guard([&] { ComBoxChange(); });
}

void WindowLogic::TimerFired(Timer timer) {
    Guard([&] {
        switch (timer) {
            case Timer::Timer1:
                return Timer1Timer();
            case Timer::ProgressPoll:
                return ShowNewProgress();
            case Timer::ReopenRetry:
                return FollowTimer();
        }
    });
}

void WindowLogic::LogMenuChosen(LogMenu item) {
    Guard([&] { item == LogMenu::SaveAs ? SaveLogClick() : OpenLogFolderClick(); });
}

void WindowLogic::LanguageMenuChosen(const std::string& code) {
    Guard([&] { LanguageChosen(code); });
}

void WindowLogic::Closing() {
    Guard([&] { FormClose(); });
}

void WindowLogic::FormCreate(const std::vector<std::string>& portNames) {
    view_.StartTimer(Timer::Timer1, timer1Interval_);  // counting from the window's creation

    // The watch first: a port that comes while the list is read is not missed.
    watch_ = WatchPorts([this] {
        if (!changePosted_.exchange(true)) view_.Post([this] { Guard([&] { PortsChanged(); }); });
    });
    if (watch_ && !watch_->Watching()) AddLogLine(watch_->Why());
    givenNames_ = portNames;
    listed_ = ListPorts();
    adapters_.Learn(listed_);
    ShowPortList();

    // Setting the text here is no operator change: the port is opened once, below. With no
    // port listed the first entry reads as the empty name. The system's console is opened only
    // when the operator names it: a login or the kernel's messages may be on it.
    const PortInfo* first = FirstToOpen();
    if (portNames.empty() && !first && !listed_.empty()) {
        // Consoles alone: as with no port, red and "Port not open!", and the log says why.
        view_.SetPortText({});
        AddLogLine(NoneOpenedWhy(listed_));
        return ShowPortState(false);
    }
    view_.SetPortText(EntryOf(!portNames.empty() ? portNames.front()
                              : first            ? first->path
                                                 : std::string()));
    OpenPortNamed(NameOf(view_.PortText()));
}

void WindowLogic::ComBoxChange() {
    StopFollowing();  // the operator has chosen
    ClosePort(PortHandle);
    OpenPortNamed(NameOf(view_.PortText()));
}

void WindowLogic::OpenPortNamed(const std::string& name) {
    std::string why;
    const bool open = OpenPort(PortHandle, name, NormalTimeouts, PortSettings, &why);
    if (open) {
        portName_ = name;
        FollowOpened(name);
    } else {
        AddLogLine(why);
        if (!name.empty()) LogFindings(name);
    }
    ShowPortState(open);
}

void WindowLogic::LogFindings(const std::string& port) {
    std::vector<std::string> lines;
    try {
        lines = FindingLines(port);
    } catch (const std::exception&) {
        return;  // the finding only adds to the line before it: that line, red and the box stand
    }
    for (const std::string& line : lines)
        AddLogLine(line);
}

void WindowLogic::ShowPortState(bool open) {
    view_.SetPortColour(open ? PortColour::Green : PortColour::Red);
    if (!open) throw Exception(Tr("Dialogs", "Port not open!"));
}


std::optional<std::string> ErrorBoxText(const std::exception& error) {
    if (dynamic_cast<const EAbort*>(&error)) return std::nullopt;
    std::string text = error.what();
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

void WindowLogic::AppException(const std::exception& error) {
    if (auto text = ErrorBoxText(error)) view_.ShowErrorBox(*text);
}

void WindowLogic::AddLogLine(const std::string& bytes) {
    // The program's own text keeps its letters (a translation's); bytes from the line in it are
    // shown so that nothing acts on the display.
    const std::string text = DisplayText(bytes);
    view_.AddLogLine(text);
    lastLogLine_ = text;
    journal_.Log(portName_, text);
}

void WindowLogic::FormClose() {
    closing_ = true;  // a waiting console operation ends
    watch_.reset();
    StopFollowing();
    handOver_.Cancel();
    StopWorker(SendWorker.get());
    StopWorker(ReceiveWorker.get());
}

void WindowLogic::StopWorker(TransferWorker* worker) {
    if (!worker) return;
    worker->Terminate();
    // A port request that began just before the termination request is not pending yet when
    // the first abort comes: abort again until the body has ended.
    do {
        try {
            AbortPortIo(PortHandle);
        } catch (const EAbort&) {
        }
    } while (!worker->WaitForEnd(50ms));
    worker->Join();
}
