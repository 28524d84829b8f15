#include "cli/interrupt.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "serial/exceptions.h"
#include "serial/port.h"

namespace {

std::atomic<bool> interrupted{false};

}  // namespace

// The signals are blocked in every thread and taken by one watcher with sigwait, so that the
// abort runs as ordinary code rather than inside a signal handler.
void WatchInterrupts(int port) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals, port] {
        for (;;) {
            int received = 0;
            if (sigwait(&signals, &received) != 0) continue;
            if (interrupted.exchange(true)) _exit(128 + received);
            try {
                AbortPortIo(port);
            } catch (const Exception&) {
            }
        }
    }).detach();
}

bool Interrupted() {
    return interrupted;
}
