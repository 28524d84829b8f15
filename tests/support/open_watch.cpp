/*
 * Counts opens and closes of a watched path from a non-blocking inotify descriptor. Opens and
 * AwaitClosedAgain both drain the queued events through TakeEvents before reading the counters.
 */
#include "support/open_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "support/throw_errno.h"

OpenWatch::OpenWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) ThrowErrno("inotify_init1");
    if (inotify_add_watch(fd_, path.c_str(), IN_OPEN | IN_CLOSE) < 0) {
        close(fd_);
        ThrowErrno("inotify_add_watch " + path);
    }
}

OpenWatch::~OpenWatch() {
    close(fd_);
}

void OpenWatch::TakeEvents() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        ssize_t n = read(fd_, buffer, sizeof buffer);
        // The non-blocking read fails once no events are queued, which ends the drain.
        if (n <= 0) return;
        for (char* at = buffer; at < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(at);
            if (event->mask & IN_OPEN) {
                ++opensUntold_;
                ++opensSeen_;
                ++stillOpen_;
            }
            // A file open before the watch began may be closed during it.
            if ((event->mask & IN_CLOSE) && stillOpen_ > 0) --stillOpen_;
            // Events vary in length: each header is followed by a name of len bytes.
            at += sizeof(inotify_event) + event->len;
        }
    }
}

int OpenWatch::Opens() {
    TakeEvents();
    const int opens = opensUntold_;
    opensUntold_ = 0;
    return opens;
}

bool OpenWatch::AwaitClosedAgain(std::chrono::milliseconds timeout) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        TakeEvents();
        if (opensSeen_ > 0 && stillOpen_ == 0) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd events = {fd_, POLLIN, 0};
        // The extra millisecond keeps poll from waking just before the deadline after the cast
        // truncates. Its result is ignored because the loop rechecks both events and time.
        poll(&events, 1, static_cast<int>(left.count()) + 1);
    }
}
