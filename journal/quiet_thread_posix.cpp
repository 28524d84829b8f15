/*
 * Blocks every signal while the thread is made, so it starts with a full mask, then restores the
 * caller's mask, also when creation throws.
 */
#include <signal.h>

#include "journal/quiet_thread.h"

std::thread QuietThread(std::function<void()> body) {
    // A new thread starts with its creator's signal mask.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    std::thread thread;
    try {
        thread = std::thread(std::move(body));
    } catch (...) {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        throw;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return thread;
}
