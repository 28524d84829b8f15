#include "transfer/file_of_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "journal/file_names.h"
#include "text/translate.h"

#ifdef _WIN32
#include <io.h>

#include "serial/windows_api.h"
#endif

namespace {

#ifdef _WIN32
// Windows opens a file as text unless told otherwise, which corrupts firmware (CR LF becomes
// LF, and reading stops at 0x1A); O_NOINHERIT is its close-on-exec.
constexpr int kOpenFlags = O_BINARY | O_NOINHERIT;
constexpr int kNoWait = 0;  // opening a pipe or a device waits for nothing

// The name is the program's UTF-8, which the byte-string open would read in the code page.
int OpenFile(const std::string& name, int flags, int mode) {
    return _wopen(PathOf(name).c_str(), flags, mode);
}

int FlushToDisk(int fd) {
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != FILE_TYPE_DISK) return 0;
    return _commit(fd);
}

bool StopWaiting(int) {
    return true;
}

bool UnreadPipe(const std::string&) {
    return false;
}
#else
constexpr int kOpenFlags = O_CLOEXEC;
// A pipe's open waits for a reader and a terminal's for its carrier: without this, for ever.
constexpr int kNoWait = O_NONBLOCK | O_NOCTTY;

int OpenFile(const std::string& name, int flags, int mode) {
    return open(name.c_str(), flags, mode);
}

// fsync refuses a device or a pipe (EINVAL): they have no disk to put bytes on.
int FlushToDisk(int fd) {
    return fsync(fd) == 0 || errno == EINVAL ? 0 : -1;
}

// Writes then wait as they should.
bool StopWaiting(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// The open failed for a pipe that no program reads, which the system words as a missing device.
bool UnreadPipe(const std::string& name) {
    struct stat info;
    return errno == ENXIO && stat(name.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}
#endif

}  // namespace

namespace {

const char* const CannotWrite = TrNoop("Transfer", "Cannot write \"%1\": %2");
const char* const CannotSave = TrNoop("Transfer", "Cannot save \"%1\": %2");

}  // namespace

FileOfBytes::~FileOfBytes() {
    Close();
}

void FileOfBytes::Assign(const std::string& name) {
    Close();
    name_ = name;
}

bool FileOfBytes::Fail(const char* what) {
    const int error = errno;
    error_ = Fill(Tr("Transfer", what), {name_, std::strerror(error)});
    return false;
}

bool FileOfBytes::Open(int flags, const char* what, int mode) {
    Close();
    fd_ = OpenFile(name_, flags | kOpenFlags, mode);
    return fd_ >= 0 || Fail(what);
}

bool FileOfBytes::OpenForReading() {
    return Open(O_RDONLY, TrNoop("Transfer", "Cannot open \"%1\": %2"));
}
bool FileOfBytes::CreateEmpty() {
    return Open(O_RDWR | O_CREAT | O_TRUNC, TrNoop("Transfer", "Cannot create \"%1\": %2"));
}
bool FileOfBytes::CreateNew(int mode) {
    return Open(O_RDWR | O_CREAT | O_EXCL, TrNoop("Transfer", "Cannot create \"%1\": %2"), mode);
}
bool FileOfBytes::OpenForWriting() {
    if (!Open(O_WRONLY | kNoWait, CannotWrite)) {
        if (UnreadPipe(name_))
            error_ = Fill(Tr("Transfer", "Cannot write \"%1\": no program reads from it"), {name_});
        return false;
    }
    if (StopWaiting(fd_)) return true;
    Fail(CannotWrite);
    Close();
    return false;
}

int64_t FileOfBytes::Size() {
    struct stat info;
    if (fd_ < 0 || fstat(fd_, &info) != 0) {
        Fail(TrNoop("Transfer", "Cannot read the size of \"%1\": %2"));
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
            Fail(TrNoop("Transfer", "Cannot read \"%1\": %2"));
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
            return Fail(CannotWrite);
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
    return close(fd) == 0 || Fail(CannotSave);
}

bool FileOfBytes::Commit() {
    if (fd_ >= 0 && FlushToDisk(fd_) != 0) {
        Fail(CannotSave);
        Close();
        return false;
    }
    return Close();
}
