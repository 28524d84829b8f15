#include "serial/port_lock_posix.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

std::mutex mutex;  // guards the two below
std::vector<std::string> lockFolders{"/run/lock", "/var/lock"};
// The lock files this process holds: a lock naming this process is ours only if listed here;
// otherwise an earlier process with the same ID left it.
std::set<std::string> held;

// The process ID a lock file names, or 0 when it names none that can be read.
pid_t HolderOf(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return 0;
    char text[32] = {};
    ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) return 0;
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

bool Alive(pid_t pid) {
    return kill(pid, 0) == 0 || errno == EPERM;
}

// A complete lock file naming this process, under a name of its own in folder; linking it to
// the lock's name then takes the lock at once or not at all. Empty when folder takes no files.
std::string WriteCandidate(const std::string& folder) {
    std::string path = folder + "/LTMP.XXXXXX";
    int fd = mkstemp(path.data());
    if (fd < 0) return "";
    char text[16];
    int length = std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(getpid()));
    bool written = write(fd, text, length) == length;
    fchmod(fd, 0644);  // other programs read the holder from it
    close(fd);
    if (!written) {
        unlink(path.c_str());
        return "";
    }
    return path;
}

}  // namespace

PortLock& PortLock::operator=(PortLock&& other) noexcept {
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

bool PortLock::Take(const std::string& portName, std::string& why) {
    Release();
    char* device = realpath(portName.c_str(), nullptr);
    if (!device) return true;  // the open tells why there is no such port
    std::string name = device;
    std::free(device);
    name = name.substr(name.rfind('/') + 1);

    std::lock_guard lock(mutex);
    for (const auto& folder : lockFolders) {
        const std::string candidate = WriteCandidate(folder);
        if (candidate.empty()) continue;
        const std::string path = folder + "/LCK.." + name;
        // Twice: once more after a stale lock was removed.
        bool taken = false;
        for (int attempt = 0; attempt < 2 && !taken; ++attempt) {
            if (link(candidate.c_str(), path.c_str()) == 0) {
                taken = true;
                break;
            }
            if (errno != EEXIST) break;
            const pid_t holder = HolderOf(path);
            const bool ours = holder == getpid() && held.count(path);
            if (ours || (holder != getpid() && holder != 0 && Alive(holder))) {
                unlink(candidate.c_str());
                why = "in use by another program (process " + std::to_string(holder) + ")";
                return false;
            }
            // Its holder is gone: the lock is stale.
            unlink(path.c_str());
        }
        unlink(candidate.c_str());
        if (!taken) return true;  // a lock we can neither take nor read: the open decides
        path_ = path;
        held.insert(path);
        return true;
    }
    return true;
}

void PortLock::Release() {
    if (path_.empty()) return;
    std::lock_guard lock(mutex);
    // Only a lock that still names this process is removed: one taken over meanwhile is not ours.
    if (HolderOf(path_) == getpid()) unlink(path_.c_str());
    held.erase(path_);
    path_.clear();
}

void SetLockFolders(std::vector<std::string> folders) {
    std::lock_guard lock(mutex);
    lockFolders = std::move(folders);
}
