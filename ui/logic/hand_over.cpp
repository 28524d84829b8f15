/*
 * Hands procedures from worker threads to the window's thread through the view's Post. One shared
 * cancel flag, guarded by a mutex, is checked by every posted task before it runs. Synchronize
 * waits on the condition variable until its task marks itself done or Cancel sets the flag; Queue
 * posts and returns at once.
 */
#include "ui/logic/hand_over.h"

#include <exception>

HandOver::HandOver(WindowView& view) : view_(view) {}

bool HandOver::Synchronize(std::function<void()> procedure) {
    struct Call {
        bool done = false;
        std::exception_ptr error;
    };
    auto call = std::make_shared<Call>();
    std::unique_lock lock(shared_->mutex);
    // Checked before posting, so a hand-over that is already cancelled posts nothing and returns
    // false at once.
    if (shared_->cancelled) return false;
    lock.unlock();

    // The task holds what it needs: it may run, or be dropped, after this call has returned.
    view_.Post([shared = shared_, call, procedure = std::move(procedure)] {
        {
            std::lock_guard guard(shared->mutex);
            if (shared->cancelled) return;
        }
        try {
            procedure();
        } catch (...) {
            // Caught here so that the error is raised again on the worker's thread and does not
            // escape on the window's.
            call->error = std::current_exception();
        }
        std::lock_guard guard(shared->mutex);
        // Set under the mutex, so the waiter cannot miss the notification between testing its
        // predicate and sleeping.
        call->done = true;
        shared->changed.notify_all();
    });

    lock.lock();
    shared_->changed.wait(lock, [&] { return call->done || shared_->cancelled; });
    if (!call->done) return false;
    if (call->error) std::rethrow_exception(call->error);
    return true;
}

void HandOver::Queue(std::function<void()> procedure) {
    view_.Post([shared = shared_, procedure = std::move(procedure)] {
        {
            std::lock_guard guard(shared->mutex);
            if (shared->cancelled) return;
        }
        procedure();
    });
}

void HandOver::Cancel() {
    std::lock_guard guard(shared_->mutex);
    shared_->cancelled = true;
    shared_->changed.notify_all();
}
