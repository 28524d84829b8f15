#include "support/open_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include "support/throw_errno.h"

OpenWatch::OpenWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) ThrowErrno("inotify_init1");
    if (inotify_add_watch(fd_, path.c_str(), IN_OPEN) < 0) {
        close(fd_);
        ThrowErrno("inotify_add_watch " + path);
    }
}

OpenWatch::~OpenWatch() {
    close(fd_);
}

int OpenWatch::Opens() {
    alignas(inotify_event) char buffer[4096];
    int opens = 0;
    for (;;) {
        ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) return opens;
        for (char* at = buffer; at < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(at);
            if (event->mask & IN_OPEN) ++opens;
            at += sizeof(inotify_event) + event->len;
        }
    }
}
