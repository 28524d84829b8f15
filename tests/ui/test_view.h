// A view of the window's logic for tests, without a toolkit: it records what the logic asks,
// answers its questions from what the test sets, and is the window thread's event loop. The
// test's thread is the window's thread: posted hand-overs, timers and the operator's timed
// events run only when the logic or the test processes events, so a test can hold a hand-over
// back, or let an event in, at the moment it wants.
//
// Every test checks, through PumpsInsideTasks, that no posted task (a hand-over, a finished
// handler) processed the window's events.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ui/logic/window_logic.h"
#include "ui/logic/window_view.h"

class TestView : public WindowView {
  public:
    // Where timer expiries go.
    WindowLogic* logic = nullptr;

    // What the operator has chosen.
    std::string chosenFile;  // the file dialogs' answer; empty: cancelled
    bool goOn = false;       // the questions' answer: their second button
    std::string portText = "ComBox";
    bool svec = false;
    bool changhong = false;
    std::string base = "1FC10000";

    // What the logic asked for.
    std::vector<std::string> log;  // the log's lines
    std::vector<std::string> boxes;
    std::vector<FileDialogSettings> dialogs;
    std::vector<std::string> dialogFolders;  // where each dialog opened
    struct Question {
        std::string text, refuse, goOn;
    };
    std::vector<Question> questions;
    int beeps = 0;
    PortColour colour = PortColour::Green;
    std::string progressText = "000000";
    int gaugePosition = 0;
    int gaugeMaximum = 100;
    std::vector<std::string> portList;
    std::vector<std::string> openedFolders;
    // Called after a control has been switched.
    std::function<void(Control, bool)> onSetEnabled;

    bool Enabled(Control control) const;
    bool TimerRunning(Timer timer) const { return timers_[static_cast<int>(timer)].running; }

    // An operator's event, handled the first time events are processed after the delay.
    void At(std::chrono::milliseconds delay, std::function<void()> event);
    // The window's event loop: processes events until done() holds; false when the time ran
    // out first.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Waits, without running anything, until a task has been posted.
    bool AwaitPost(std::chrono::milliseconds timeout);
    size_t PendingPosts() const;
    // Runs the tasks posted so far.
    void RunPosted();
    // How often a posted task processed events; always 0 in a good window.
    int PumpsInsideTasks() const { return pumpsInsideTasks_; }

    void Post(std::function<void()> task) override;
    void ProcessEvents() override;
    void WaitForEvents() override;
    void StartTimer(Timer timer, int milliseconds) override;
    void StopTimer(Timer timer) override;
    void SetEnabled(Control control, bool enabled) override;
    void AddLogLine(const std::string& text) override;
    void SetPortColour(PortColour c) override { colour = c; }
    void SetProgressText(const std::string& text) override { progressText = text; }
    void SetGauge(int position, int maximum) override;
    void SetPortList(const std::vector<std::string>& names) override { portList = names; }
    void SetPortText(const std::string& name) override { portText = name; }
    std::string PortText() override { return portText; }
    bool Checked(Control box) override { return box == Control::CSVEC ? svec : changhong; }
    std::string BaseText() override { return base; }
    void Beep() override { ++beeps; }
    void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
    bool Ask(const std::string& text, const std::string& refuse, const std::string& go) override {
        questions.push_back({text, refuse, go});
        return goOn;
    }
    std::string ChooseFile(const FileDialogSettings& dialog, const std::string& folder) override;
    std::string LogText() override;
    void OpenFolder(const std::string& path) override { openedFolders.push_back(path); }

  private:
    using Clock = std::chrono::steady_clock;
    struct TimerState {
        bool running = false;
        std::chrono::milliseconds interval{0};
        Clock::time_point due;
    };
    struct Event {
        Clock::time_point due;
        std::function<void()> run;
    };

    void NotePump();
    void FireDueTimers();
    void RunDueEvents();
    Clock::time_point NextDue() const;

    std::map<Control, bool> enabled_;
    TimerState timers_[3];
    std::vector<Event> events_;
    bool inTask_ = false;
    int pumpsInsideTasks_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};
