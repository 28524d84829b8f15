// What the window's logic asks of a view: the Qt window on Linux, the Win32 window on Windows, a
// recording view in the tests. A view draws the controls, routes their events to the logic
// (WindowLogic's Clicked, Changed, TimerFired, Created, Closing) and carries out these requests.
// It decides nothing itself.
//
// Every call comes on the window's thread, except Post, which any thread may call. None of them
// may process the window's events, except ProcessEvents and WaitForEvents (the console
// operations' waits) and the modal ShowErrorBox, Ask and ChooseFile.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The controls the logic switches or reads, by their names in the window.
enum class Control {
    BInit,
    BLoad,
    BErase,
    BRestart,
    ComBox,
    CSVEC,
    CHBox,
    CCHang,
    BSave,
    BDl,
    Babort
};

// The log's context menu entries that are behaviour; Copy and Select All are the toolkit's.
enum class LogMenu { SaveAs, OpenFolder };

// The timers the view runs for the logic: Timer1 bounds the console operations' waits, the
// progress poll shows a running transfer's count, the reopen retry tries a returned adapter's
// port again while its node may still lack its group. Each expiry goes to
// WindowLogic::TimerFired.
enum class Timer { Timer1, ProgressPoll, ReopenRetry };

// The colour of the port indicator PCon: green (0, 128, 0) or red (255, 0, 0).
enum class PortColour { Green, Red };

// How a file dialog is set up.
struct FileDialogSettings {
    struct Filter {
        std::string name;     // "Image File"
        std::string pattern;  // "*.img"; "*.*" stands for every file, with or without a dot
    };
    enum class Kind { Open, Save };

    Kind kind;
    std::vector<Filter> filters;  // the first one is selected
    // Appended to a name typed without one by the logic, never by the dialog: the logic takes
    // an existing file to open as it is named, extension or not.
    std::string defaultExtension;
    // Save only: an existing file is replaced without asking.
    bool promptBeforeReplace = false;
};

class WindowView {
  public:
    virtual ~WindowView() = default;

    // Runs task on the window's thread, soon, in the order posted; returns at once. Callable
    // from any thread. A view that is gone drops the task.
    virtual void Post(std::function<void()> task) = 0;
    // Handles every event that waits (paints, clicks, timer expiries, posted tasks), then returns.
    virtual void ProcessEvents() = 0;
    // Sleeps until at least one event has been handled; a running timer bounds the sleep.
    virtual void WaitForEvents() = 0;
    // Starts a repeating countdown of interval milliseconds, replacing one that runs.
    virtual void StartTimer(Timer timer, int milliseconds) = 0;
    virtual void StopTimer(Timer timer) = 0;

    virtual void SetEnabled(Control control, bool enabled) = 0;
    // Adds text (UTF-8, control bytes already made visible) as the log's new last line; a line
    // break in it starts a further line. The log then shows its end.
    virtual void AddLogLine(const std::string& text) = 0;
    virtual void SetPortColour(PortColour colour) = 0;
    // The progress label Label1.
    virtual void SetProgressText(const std::string& text) = 0;
    // The progress bar Gauge1: 0 <= position <= maximum, maximum >= 1.
    virtual void SetGauge(int position, int maximum) = 0;
    // The port selector ComBox: its entries, and its text (the matching entry selected, if any).
    // Replacing the entries leaves the text as it is, a name being typed included (its cursor
    // and selection too), and is no operator change: ComBoxChange does not run.
    virtual void SetPortList(const std::vector<std::string>& names) = 0;
    virtual void SetPortText(const std::string& name) = 0;
    virtual std::string PortText() = 0;
    // CSVEC and CCHang.
    virtual bool Checked(Control box) = 0;
    // The text of CHBox.
    virtual std::string BaseText() = 0;

    // The system's default beep.
    virtual void Beep() = 0;
    // The one modal error box, with the program's name as its title.
    virtual void ShowErrorBox(const std::string& text) = 0;
    // A modal question with a warning's icon and two buttons, refuse (the default, and what
    // closing the box or Escape answers) and then goOn; true only when goOn was clicked.
    virtual bool Ask(const std::string& text, const std::string& refuse,
                     const std::string& goOn) = 0;
    // A modal file dialog opened in folder (empty: the dialog's own default); the path as
    // chosen or typed, or empty when it was cancelled.
    virtual std::string ChooseFile(const FileDialogSettings& dialog, const std::string& folder) = 0;
    // Every line of the log as it is shown, each ended by a line feed.
    virtual std::string LogText() = 0;
    // Shows the folder in the desktop's file manager (no shell command built from the path).
    virtual void OpenFolder(const std::string& path) = 0;
};
