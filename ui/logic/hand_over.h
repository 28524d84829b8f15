// The hand-over from a worker thread to the window's thread (Synchronize) and its end
// (OnTerminate), built on the view's Post.
//
// A hand-over posts the procedure and waits until the window's thread has run it. The window
// never processes its events inside a procedure, and it can end every wait at once: Cancel (when
// the window closes) releases every worker that waits and makes every procedure posted and not
// yet run, and every later one, a no-op. So a closing window never waits for a worker that waits
// for the window.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "ui/logic/window_view.h"

class HandOver {
  public:
    explicit HandOver(WindowView& view);

    // Worker side: runs procedure on the window's thread and waits until it has run; an error
    // it raises is raised again here. False, at once or as soon as Cancel is called, when the
    // procedure will not run.
    bool Synchronize(std::function<void()> procedure);
    // Any thread: runs procedure on the window's thread without waiting for it.
    void Queue(std::function<void()> procedure);

    // Window side: ends every hand-over, now and for good.
    void Cancel();

  private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool cancelled = false;
    };

    WindowView& view_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};
