/*
 * Records every call the logic makes on its view and acts as its event loop on the test's thread.
 * Posted tasks sit in a mutex-guarded queue and may come from other threads; timers and timed
 * events are checked only when ProcessEvents runs. WaitForEvents sleeps until a post arrives or
 * the next due time, and RunUntil repeats it until the condition holds or time runs out.
 */
#include "test_view.h"

#include <algorithm>

// A control never switched counts as enabled.
bool TestView::Enabled(Control control) const {
    auto at = enabled_.find(control);
    return at == enabled_.end() || at->second;
}

void TestView::SetEnabled(Control control, bool enabled) {
    enabled_[control] = enabled;
    if (onSetEnabled) onSetEnabled(control, enabled);
}

// Splits on '\n', so "a\nb\n" adds "a", "b" and a last empty line.
void TestView::AddLogLine(const std::string& text) {
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        log.push_back(text.substr(start, end - start));
    log.push_back(text.substr(start));
}

std::string TestView::LogText() {
    std::string text;
    for (const std::string& line : log)
        text += line + "\n";
    return text;
}

void TestView::SetGauge(int position, int maximum) {
    gaugePosition = position;
    gaugeMaximum = maximum;
}

std::string TestView::ChooseFile(const FileDialogSettings& dialog, const std::string& folder) {
    dialogs.push_back(dialog);
    dialogFolders.push_back(folder);
    return chosenFile;
}

void TestView::At(std::chrono::milliseconds delay, std::function<void()> event) {
    events_.push_back({Clock::now() + delay, std::move(event)});
}

// The notify wakes AwaitPost and WaitForEvents, which wait on the same condition.
void TestView::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_all();
}

size_t TestView::PendingPosts() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

bool TestView::AwaitPost(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !tasks_.empty(); });
}

void TestView::RunPosted() {
    // The count is taken once, so tasks posted by a running task wait for the next round. The lock
    // is released before each task runs, so a task can post without deadlock.
    for (size_t n = PendingPosts(); n > 0; --n) {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        inTask_ = true;
        task();
        inTask_ = false;
    }
}

void TestView::StartTimer(Timer timer, int milliseconds) {
    TimerState& t = timers_[static_cast<int>(timer)];
    t.running = true;
    t.interval = std::chrono::milliseconds(milliseconds);
    t.due = Clock::now() + t.interval;
}

void TestView::StopTimer(Timer timer) {
    timers_[static_cast<int>(timer)].running = false;
}

void TestView::FireDueTimers() {
    for (Timer timer : {Timer::Timer1, Timer::ProgressPoll, Timer::ReopenRetry}) {
        TimerState& t = timers_[static_cast<int>(timer)];
        if (!t.running || Clock::now() < t.due) continue;
        // The next due time counts from now, not from the old due time, so a late pump fires a
        // timer only once.
        t.due = Clock::now() + t.interval;
        if (logic) logic->TimerFired(timer);
    }
}

void TestView::RunDueEvents() {
    // An event may add events: take the due ones out first.
    std::vector<Event> due;
    auto split = std::stable_partition(events_.begin(), events_.end(),
                                       [](const Event& e) { return e.due > Clock::now(); });
    std::move(split, events_.end(), std::back_inserter(due));
    events_.erase(split, events_.end());
    for (Event& e : due)
        e.run();
}

TestView::Clock::time_point TestView::NextDue() const {
    // The wait is capped at 50 ms even with nothing due, so RunUntil checks done() and its timeout
    // regularly.
    auto next = Clock::now() + std::chrono::milliseconds(50);
    for (const TimerState& t : timers_) {
        if (t.running) next = std::min(next, t.due);
    }
    for (const Event& e : events_)
        next = std::min(next, e.due);
    return next;
}

void TestView::NotePump() {
    if (inTask_) ++pumpsInsideTasks_;
}

void TestView::ProcessEvents() {
    NotePump();
    RunPosted();
    FireDueTimers();
    RunDueEvents();
}

void TestView::WaitForEvents() {
    NotePump();
    {
        std::unique_lock lock(mutex_);
        posted_.wait_until(lock, NextDue(), [this] { return !tasks_.empty(); });
    }
    ProcessEvents();
}

bool TestView::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > end) return false;
        WaitForEvents();
    }
    return true;
}
