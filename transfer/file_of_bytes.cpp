#include "transfer/file_of_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#endif

namespace {

#ifdef _WIN32
// Windows opens a file as text unless told otherwise, which corrupts firmware (CR LF becomes
// LF, and reading stops at 0x1A); O_NOINHERIT is its close-on-exec.
constexpr int kOpenFlags = O_BINARY | O_NOINHERIT;
int FlushToDisk(int fd) {
    return _commit(fd);
}
#else
constexpr int kOpenFlags = O_CLOEXEC;
int FlushToDisk(int fd) {
    return fsync(fd);
}
#endif

}  // namespace

FileOfBytes::~FileOfBytes() {
    Close();
}

void FileOfBytes::Assign(const std::string& name) {
    Close();
    name_ = name;
}

bool FileOfBytes::Fail(const char* what) {
    error_ = std::string("Cannot ") + what + " \"" + name_ + "\": " + std::strerror(errno);
    return false;
}

bool FileOfBytes::Open(int flags, const char* what) {
    Close();
    fd_ = open(name_.c_str(), flags | kOpenFlags, 0666);
    return fd_ >= 0 || Fail(what);
}

bool FileOfBytes::OpenForReading() {
    return Open(O_RDONLY, "open");
}
bool FileOfBytes::CreateEmpty() {
    return Open(O_RDWR | O_CREAT | O_TRUNC, "create");
}
bool FileOfBytes::CreateNew() {
    return Open(O_RDWR | O_CREAT | O_EXCL, "create");
}

int64_t FileOfBytes::Size() {
    struct stat info;
    if (fd_ < 0 || fstat(fd_, &info) != 0) {
        Fail("read the size of");
        return -1;
    }
    return info.st_size;
}

size_t FileOfBytes::Read(void* buffer, size_t count) {
    error_.clear();
    size_t done = 0;
    while (done < count) {
        ssize_t n = read(fd_, static_cast<char*>(buffer) + done, count - done);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("read");
            break;
        }
        done += static_cast<size_t>(n);
    }
    return done;
}

bool FileOfBytes::Write(const void* data, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = write(fd_, static_cast<const char*>(data) + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("write");
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool FileOfBytes::Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    // Even when close fails, the descriptor is gone: it must not be closed again.
    return close(fd) == 0 || Fail("save");
}

bool FileOfBytes::Commit() {
    if (fd_ >= 0 && FlushToDisk(fd_) != 0) {
        Fail("save");
        Close();
        return false;
    }
    return Close();
}
