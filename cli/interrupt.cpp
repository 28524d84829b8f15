#include "cli/interrupt.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "serial/exceptions.h"
#include "serial/port.h"

namespace {

std::atomic<bool> interrupted{false};
// Set before the watcher is woken to end, so that its wake-up is not taken for an interrupt.
std::atomic<bool> ending{false};

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

// The signals are blocked in every thread and taken by one watcher with sigwait, so that the
// abort runs as ordinary code rather than inside a signal handler.
InterruptWatch::InterruptWatch(std::vector<int> ports, std::function<void()> onInterrupt) {
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    watcher_ = std::thread([signals, ports = std::move(ports), then = std::move(onInterrupt)] {
        for (;;) {
            int received = 0;
            if (sigwait(&signals, &received) != 0) continue;
            if (ending) return;
            // The stop request comes before the abort: an operation that starts a request
            // after the abort sees the request instead of waiting out its time-out.
            if (interrupted.exchange(true)) _exit(128 + received);
            for (int port : ports) {
                try {
                    AbortPortIo(port);
                } catch (const Exception&) {
                }
            }
            if (then) then();
        }
    });
}

InterruptWatch::~InterruptWatch() {
    ending = true;
    pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
}

bool Interrupted() {
    return interrupted;
}
