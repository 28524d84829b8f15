/*
 * Implements Timer1 as a deadline on the steady clock that is checked only inside ProcessEvents.
 * No thread fires it, so a console operation must keep pumping for the expiry to reach
 * TimeoutFlag. WaitForEvents sleeps at most 50 ms at a time.
 */
#include "console/plain_host.h"

#include <thread>

PlainConsoleHost::PlainConsoleHost(LogFunction log, CancelFunction cancelled)
    : log_(std::move(log)), cancelled_(std::move(cancelled)) {}

void PlainConsoleHost::Log(const std::string& line) {
    log_(line);
}

void PlainConsoleHost::ProcessEvents() {
    if (running_ && Clock::now() >= deadline_) Timer1Timer(*this);
}

void PlainConsoleHost::WaitForEvents() {
    // Short slices, so that a cancel is noticed soon.
    auto until = Clock::now() + std::chrono::milliseconds(50);
    // A deadline that falls before the slice ends shortens the sleep, so the expiry is handled on
    // time.
    if (running_ && deadline_ < until) until = deadline_;
    std::this_thread::sleep_until(until);
    ProcessEvents();
}

void PlainConsoleHost::StartTimer1() {
    running_ = true;
    deadline_ = Clock::now() + interval_;
}

void PlainConsoleHost::StopTimer1() {
    running_ = false;
}

void PlainConsoleHost::SetTimer1Interval(int milliseconds) {
    interval_ = std::chrono::milliseconds(milliseconds);
}

bool PlainConsoleHost::Cancelled() {
    // A host made without a cancel function is never cancelled.
    return cancelled_ && cancelled_();
}
