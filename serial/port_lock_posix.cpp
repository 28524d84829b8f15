#include "serial/port_lock_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "text/translate.h"

namespace {

using namespace std::chrono_literals;

// How long a lock that names no process, or a live one without the port open, still holds: its
// program may be between creating and writing it, or between taking it and opening the port.
constexpr auto kYoung = 5s;
// How long a taker waits for the flock on a lock: another taker of ours holds it for a few
// system calls; a program that holds it longer holds the port.
constexpr auto kFlockWait = 2s;
// A look that finds the lock changed by another program looks again; this many looks are needed
// only where programs keep taking and dropping the port.
constexpr int kTries = 50;

std::mutex mutex;  // guards the two below
std::vector<std::string> lockFolders{"/run/lock", "/var/lock"};
// The lock files this process holds: a lock naming this process is ours only if listed here;
// otherwise an earlier process with the same ID left it.
std::set<std::string> held;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string PidText(pid_t pid) {
    char text[16];
    std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
    return text;
}

// The device a port name leads to, which its lock stands for.
struct Device {
    std::string path;  // symlinks followed
    std::string name;  // its base name: the lock is LCK..<name>
    bool isCharDevice = false;
    dev_t number = 0;  // for a character device: the same device under another node is the same
};

bool FindDevice(const std::string& portName, Device& device) {
    char* path = realpath(portName.c_str(), nullptr);
    if (!path) return false;
    device.path = path;
    std::free(path);
    device.name = device.path.substr(device.path.rfind('/') + 1);
    struct stat status {};
    if (stat(device.path.c_str(), &status) == 0 && S_ISCHR(status.st_mode)) {
        device.isCharDevice = true;
        device.number = status.st_rdev;
    }
    return true;
}

// An existing lock file, open and under the flock that every taker of ours holds while it
// judges or moves a lock, so that what it judged is what it moves.
struct ExistingLock {
    enum State {
        Absent,      // no lock file
        Moved,       // moved or removed between the open and the flock: look again
        Present,     // open, flocked, read
        Unreadable,  // there, but this process may not read it, or it is no plain file
        Busy,        // another program keeps the flock
    };
    State state = Absent;
    int error = 0;  // why a plain file is Unreadable
    int fd = -1;
    struct stat status {};
    pid_t pid = 0;  // the process it names, 0 for none that can be read

    explicit ExistingLock(const std::string& path);
    ~ExistingLock() {
        if (fd >= 0) close(fd);  // lets go of the flock
    }
    ExistingLock(const ExistingLock&) = delete;
    ExistingLock& operator=(const ExistingLock&) = delete;
    bool Young() const;
};

// A bounded wait: a program that keeps an flock on the file must not hang this one.
bool FlockBriefly(int fd) {
    const auto end = std::chrono::steady_clock::now() + kFlockWait;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return true;  // no flock on this filesystem
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

ExistingLock::ExistingLock(const std::string& path) {
    // Not following a symlink, nor waiting on a FIFO, that someone put in the lock's place.
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        error = errno;
        state = error != ENOENT && lstat(path.c_str(), &status) == 0 ? Unreadable : Absent;
        return;
    }
    if (!FlockBriefly(fd)) {
        state = Busy;
        return;
    }
    struct stat now {};
    if (fstat(fd, &status) != 0 || lstat(path.c_str(), &now) != 0 || !SameFile(status, now)) {
        state = Moved;
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        state = Unreadable;
        return;
    }
    state = Present;
    char text[32] = {};
    ssize_t n = read(fd, text, sizeof text - 1);
    if (n <= 0) return;
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (end != text && number > 0 && number <= INT_MAX) pid = static_cast<pid_t>(number);
}

// Young by the lock's time, either way: a time far in the future is no lock being written now,
// but a clock that was set back.
bool ExistingLock::Young() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto age = std::chrono::seconds(now.tv_sec - status.st_mtim.tv_sec) +
                     std::chrono::nanoseconds(now.tv_nsec - status.st_mtim.tv_nsec);
    return age < kYoung && age > -kYoung;
}

enum class Has { Yes, No, CannotTell };

// Whether process pid has the device open. Only its descriptors' names are read: looking at
// their files could hang on a network filesystem that no longer answers.
Has HasOpen(pid_t pid, const Device& device) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* descriptors = opendir(folder.c_str());
    if (!descriptors) return Has::CannotTell;  // another user's process, or no /proc
    Has answer = Has::No;
    while (dirent* entry = readdir(descriptors)) {
        if (entry->d_name[0] == '.') continue;
        char target[PATH_MAX];
        ssize_t n = readlinkat(dirfd(descriptors), entry->d_name, target, sizeof target - 1);
        if (n < 0) {
            if (errno != ENOENT) answer = Has::CannotTell;  // ENOENT: closed meanwhile
            continue;
        }
        target[n] = '\0';
        struct stat status {};
        if (target == device.path ||
            (device.isCharDevice && std::strncmp(target, "/dev/", 5) == 0 &&
             stat(target, &status) == 0 && S_ISCHR(status.st_mode) &&
             status.st_rdev == device.number)) {
            answer = Has::Yes;
            break;
        }
    }
    closedir(descriptors);
    return answer;
}

// A process that has ended but that its parent has not yet reaped (a zombie) still answers
// kill(pid, 0); it holds nothing. Its state is the field after the name in /proc/PID/stat.
bool HasEnded(pid_t pid) {
    char text[512] = {};
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE* file = std::fopen(path.c_str(), "re");
    if (!file) return false;
    const size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    const char* end = static_cast<const char*>(memrchr(text, ')', n));  // the name may hold ')'
    return end && end + 2 < text + n && (end[2] == 'Z' || end[2] == 'X');
}

std::string ProcessName(pid_t pid) {
    char name[64] = {};
    const std::string path = "/proc/" + std::to_string(pid) + "/comm";
    FILE* file = std::fopen(path.c_str(), "re");
    if (!file) return "";
    if (!std::fgets(name, sizeof name, file)) name[0] = '\0';
    std::fclose(file);
    name[std::strcspn(name, "\n")] = '\0';
    return name;
}

// How to remove a lock left over: with sudo where this user may not.
std::string RemovalHint(const std::string& path, const struct stat& lock) {
    const std::string folder = path.substr(0, path.rfind('/'));
    struct stat status {};
    const uid_t user = geteuid();
    const bool mayRemove =
        access(folder.c_str(), W_OK | X_OK) == 0 && stat(folder.c_str(), &status) == 0 &&
        (!(status.st_mode & S_ISVTX) || lock.st_uid == user || status.st_uid == user || user == 0);
    return Fill(Tr("Port", "if no program is using the port, remove its left-over lock: %1"),
                {(mayRemove ? "rm " : "sudo rm ") + path});
}

enum class Verdict { Holds, Stale };

Verdict Judge(const ExistingLock& lock, const std::string& path, const Device& device,
              std::string& why) {
    if (lock.pid == 0) {
        if (!lock.Young()) return Verdict::Stale;
        why = Fill(Tr("Port",
                      "being taken by another program (its lock %1 names no process yet); "
                      "try again in a few seconds"),
                   {path});
        return Verdict::Holds;
    }
    if (lock.pid == getpid()) {
        if (!held.count(path)) return Verdict::Stale;  // an earlier process with this ID left it
        why = Tr("Port", "already open in this program");
        return Verdict::Holds;
    }
    // EPERM: alive, another user's.
    if ((kill(lock.pid, 0) != 0 && errno == ESRCH) || HasEnded(lock.pid)) return Verdict::Stale;
    if (!lock.Young() && HasOpen(lock.pid, device) == Has::No) return Verdict::Stale;
    const std::string name = ProcessName(lock.pid);
    const std::string pid = std::to_string(lock.pid);
    why = name.empty() ? Fill(Tr("Port", "in use by another program (process %1); %2"),
                              {pid, RemovalHint(path, lock.status)})
                       : Fill(Tr("Port", "in use by another program (process %1, %2); %3"),
                              {pid, name, RemovalHint(path, lock.status)});
    return Verdict::Holds;
}

// This process's lock, written whole in the lock folder under a name of its own before it is put
// in place, so that no program ever reads half of it.
class NewLock {
  public:
    explicit NewLock(std::string folder) : folder_(std::move(folder)) {}
    ~NewLock() {
        if (fd_ < 0) return;
        close(fd_);
        unlink(aside_.c_str());
    }
    NewLock(const NewLock&) = delete;
    NewLock& operator=(const NewLock&) = delete;

    // Writes it, the first time. False where the folder takes no files (missing, read-only,
    // full): a lock cannot be taken there.
    bool Write();

    enum class Placed { Yes, Occupied, Failed };
    // Puts it in place at path, if nothing is there.
    Placed PlaceAt(const std::string& path);
    // Puts it in place of the stale lock, which is open and flocked. Occupied where another
    // program put its own lock in the freed place first; Failed where the stale lock is not this
    // process's to remove.
    Placed Replace(const ExistingLock& stale, const std::string& path);

    dev_t Device() const { return placed_.st_dev; }
    ino_t Inode() const { return placed_.st_ino; }

  private:
    std::string folder_;
    std::string aside_;  // its own name
    int fd_ = -1;
    struct stat placed_ {};  // the file put in place
};

bool NewLock::Write() {
    if (fd_ >= 0) return true;
    std::string path = folder_ + "/LTMP.XXXXXX";
    int fd = mkstemp(path.data());
    if (fd < 0) return false;
    const std::string text = PidText(getpid());
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        fchmod(fd, 0644) != 0 || fstat(fd, &placed_) != 0) {  // others read the holder from it
        close(fd);
        unlink(path.c_str());
        return false;
    }
    fd_ = fd;
    aside_ = path;
    return true;
}

NewLock::Placed NewLock::PlaceAt(const std::string& path) {
    futimens(fd_, nullptr);  // its age tells others that it is being taken now
    if (link(aside_.c_str(), path.c_str()) == 0) return Placed::Yes;
    if (errno == EEXIST) return Placed::Occupied;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return Placed::Failed;

    // A filesystem without hard links (FAT): created in place, and empty for an instant, which
    // others take as held.
    const std::string text = PidText(getpid());
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno == EEXIST ? Placed::Occupied : Placed::Failed;
    const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size()) &&
                         fchmod(fd, 0644) == 0 && fstat(fd, &placed_) == 0;
    close(fd);
    if (!written) {
        unlink(path.c_str());
        return Placed::Failed;
    }
    return Placed::Yes;
}

NewLock::Placed NewLock::Replace(const ExistingLock& stale, const std::string& path) {
    // Moved aside, not removed: what is moved can be checked, and put back if it is not the
    // file that was judged (a program that takes no flock replaced it meanwhile).
    const std::string removed = aside_ + ".old";
    if (rename(path.c_str(), removed.c_str()) != 0)
        return errno == ENOENT ? Placed::Occupied : Placed::Failed;
    struct stat moved {};
    if (lstat(removed.c_str(), &moved) != 0 || !SameFile(moved, stale.status)) {
        if (link(removed.c_str(), path.c_str()) != 0 && errno != EEXIST)
            rename(removed.c_str(), path.c_str());  // no hard links here
        unlink(removed.c_str());
        return Placed::Occupied;
    }
    const Placed placed = PlaceAt(path);
    unlink(removed.c_str());
    return placed;
}

enum class Outcome { Taken, Refused, NotHere };

// Takes the lock in one folder: places it where there is none, takes over a stale one, and
// refuses where one holds. NotHere where the folder takes no lock of this process.
Outcome TakeIn(const std::string& folder, const Device& device, std::string& why, NewLock& mine) {
    const std::string path = folder + "/LCK.." + device.name;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        ExistingLock lock(path);
        switch (lock.state) {
            case ExistingLock::Absent:
                if (!mine.Write()) return Outcome::NotHere;
                switch (mine.PlaceAt(path)) {
                    case NewLock::Placed::Yes:
                        return Outcome::Taken;
                    case NewLock::Placed::Occupied:
                        continue;  // another was quicker: judge it
                    case NewLock::Placed::Failed:
                        return Outcome::NotHere;
                }
                break;
            case ExistingLock::Moved:
                continue;
            case ExistingLock::Busy:
                why = Fill(Tr("Port", "in use by another program (it keeps %1 locked)"), {path});
                return Outcome::Refused;
            case ExistingLock::Unreadable:
                why = S_ISREG(lock.status.st_mode)
                          ? Fill(Tr("Port", "its lock %1 cannot be read (%2); %3"),
                                 {path, std::strerror(lock.error), RemovalHint(path, lock.status)})
                          : Fill(Tr("Port", "its lock %1 is no lock file; %2"),
                                 {path, RemovalHint(path, lock.status)});
                return Outcome::Refused;
            case ExistingLock::Present:
                if (Judge(lock, path, device, why) == Verdict::Holds) return Outcome::Refused;
                // Stale, but where this process may not replace it, the open decides.
                if (!mine.Write()) return Outcome::NotHere;
                switch (mine.Replace(lock, path)) {
                    case NewLock::Placed::Yes:
                        return Outcome::Taken;
                    case NewLock::Placed::Occupied:
                        continue;
                    case NewLock::Placed::Failed:
                        return Outcome::NotHere;
                }
                break;
        }
    }
    why =
        Fill(Tr("Port", "its lock %1 keeps changing (programs keep taking and dropping the port)"),
             {path});
    return Outcome::Refused;
}

}  // namespace

PortLock& PortLock::operator=(PortLock&& other) noexcept {
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        device_ = other.device_;
        inode_ = other.inode_;
        other.path_.clear();
    }
    return *this;
}

bool PortLock::Take(const std::string& portName, std::string& why) {
    Release();
    Device device;
    if (!FindDevice(portName, device)) return true;  // the open tells why there is no such port

    std::lock_guard lock(mutex);
    for (const auto& folder : lockFolders) {
        NewLock mine(folder);
        switch (TakeIn(folder, device, why, mine)) {
            case Outcome::Taken:
                path_ = folder + "/LCK.." + device.name;
                device_ = mine.Device();
                inode_ = mine.Inode();
                held.insert(path_);
                return true;
            case Outcome::Refused:
                return false;
            case Outcome::NotHere:
                break;
        }
    }
    return true;  // no folder took a lock: the open decides
}

void PortLock::Release() {
    if (path_.empty()) return;
    std::lock_guard lock(mutex);
    // Removed only while it is the file this put there, under the flock: a lock that another
    // program took over meanwhile is its own.
    ExistingLock current(path_);
    if (current.state == ExistingLock::Present && current.status.st_dev == device_ &&
        current.status.st_ino == inode_)
        unlink(path_.c_str());
    held.erase(path_);
    path_.clear();
}

void SetLockFolders(std::vector<std::string> folders) {
    std::lock_guard lock(mutex);
    lockFolders = std::move(folders);
}

pid_t LockHolder(const std::string& deviceName, const std::vector<std::string>& folders) {
    for (const auto& folder : folders) {
        // Not following a symlink, nor waiting on a FIFO, put in the lock's place.
        const std::string path = folder + "/LCK.." + deviceName;
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        char text[32] = {};
        struct stat status {};
        const ssize_t n = fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                              ? read(fd, text, sizeof text - 1)
                              : -1;
        close(fd);
        if (n <= 0) continue;
        char* end = nullptr;
        const long number = std::strtol(text, &end, 10);
        if (end != text && number > 0 && number <= INT_MAX) return static_cast<pid_t>(number);
    }
    return 0;
}
