#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "journal/append_write.h"

namespace {

bool Fail(const char* what, const std::string& path, std::string& why) {
    why = std::string("cannot ") + what + " \"" + path + "\": " + std::strerror(errno);
    return false;
}

// All of text in one write; a short write (a full disk) is a failure, not a reason to write the
// rest later, when another program's text may already follow.
bool WriteAll(int fd, const std::string& text) {
    ssize_t n;
    do {
        n = write(fd, text.data(), text.size());
    } while (n < 0 && errno == EINTR);
    if (n >= 0 && static_cast<size_t>(n) != text.size()) errno = ENOSPC;
    return n >= 0 && static_cast<size_t>(n) == text.size();
}

}  // namespace

bool AppendOnce(const std::string& path, const std::string& text, std::string& why) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("open", path, why);
    const bool written = WriteAll(fd, text);
    if (!written) Fail("write to", path, why);
    if (close(fd) != 0 && written) return Fail("write to", path, why);
    return written;
}

bool CreateWhole(const std::string& path, const std::string& text, std::string& why) {
    if (access(path.c_str(), F_OK) == 0) return true;
    // Written under a name of its own, then linked to path: link never replaces a file, so the
    // first program's file stays, and nobody appends to a file that has no header yet.
    const std::string temporary = path + "." + std::to_string(getpid()) + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("create", temporary, why);
    bool written = WriteAll(fd, text);
    written = close(fd) == 0 && written;
    bool made = written && (link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
    if (!made) Fail("create", path, why);
    unlink(temporary.c_str());
    return made;
}
