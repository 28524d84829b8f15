#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "journal/append_write.h"
#include "text/translate.h"

namespace {

// what: a text of the catalogue with the file's name (%1) and the system's reason (%2).
bool Fail(const char* what, const std::string& path, int error, std::string& why) {
    why = Fill(Tr("Journal", what), {path, std::strerror(error)});
    return false;
}

class PosixFile : public FileAtHand {
  public:
    PosixFile(int fd, const struct stat& status) : fd_(fd), status_(status) {}

    bool Regular() const override { return S_ISREG(status_.st_mode); }
    uint64_t Size() const override {
        return Regular() ? static_cast<uint64_t>(status_.st_size) : 0;
    }
    bool EndsLine() const override { return Size() == 0 || Read(Size() - 1, 1) == "\n"; }
    std::string Read(uint64_t at, size_t count) const override {
        if (!Regular()) return {};
        std::string bytes(count, '\0');
        size_t got = 0;
        while (got < count) {
            const ssize_t n =
                pread(fd_, bytes.data() + got, count - got, static_cast<off_t>(at + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }

  private:
    const int fd_;
    const struct stat status_;
};

// Writes all of text; false, errno set, when the system would not take it all. A short write
// goes on with the rest: under the lock nobody else's text can come between.
bool WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool AppendWhole(const std::string& path, const ComposeText& compose, std::string& why) {
    // A FIFO or a device is opened for writing only: what is in it is not ours to read, and
    // opening a FIFO that nobody reads waits, as a write to a hung share does.
    struct stat found {};
    const bool special = stat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode);
    const int fd =
        open(path.c_str(), (special ? O_WRONLY : O_RDWR) | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(TrNoop("Journal", "cannot open \"%1\": %2"), path, errno, why);

    struct stat status {};
    bool locked = false;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        int taken;
        while ((taken = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        // A file system without locks (some shares) still takes the text, at the end as
        // O_APPEND puts it, but without the cut. The size as the lock finds it: another writer
        // may have appended while this one waited.
        locked = taken == 0 && fstat(fd, &status) == 0;
    }

    const PosixFile file(fd, status);
    const std::string text = compose(file);
    bool written = WriteAll(fd, text);
    if (!written) {
        Fail(TrNoop("Journal", "cannot write to \"%1\": %2"), path, errno, why);
        // The text's beginning, cut off again, while the lock still keeps other writers out.
        if (locked) ftruncate(fd, static_cast<off_t>(file.Size()));
    }
    // Closing also lets the lock go.
    if (close(fd) != 0 && written)
        written = Fail(TrNoop("Journal", "cannot write to \"%1\": %2"), path, errno, why);
    return written;
}
