#include "journal/quiet_thread.h"

// Windows sends a console's Ctrl-C to a thread of its own: no thread of ours takes it.
std::thread QuietThread(std::function<void()> body) {
    return std::thread(std::move(body));
}
