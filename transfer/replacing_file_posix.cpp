// The POSIX answers of a ReplacingFile (replacing_file_system.h).
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "journal/file_names.h"
#include "text/translate.h"
#include "transfer/replacing_file_system.h"

namespace replacing {

namespace {

// As many links as the kernel follows in one name.
constexpr int MaxLinks = 40;

bool Privileged() {
    return geteuid() == 0;
}

// The folder flushed, so that a rename is on the disk; a folder that cannot be flushed still
// holds the new name, so that is no failure.
void FlushFolder(const std::string& name) {
    const int fd = open(FolderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool FinalName(const std::string& name, std::string& final, std::string& why) {
    std::string current = name;
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            final = current;
            return true;
        }
        std::string to(PATH_MAX, '\0');
        const ssize_t n = readlink(current.c_str(), to.data(), to.size());
        if (n < 0) break;
        to.resize(static_cast<size_t>(n));
        current = to.front() == '/' ? to : FolderOf(current) + "/" + to;
    }
    why = std::strerror(ELOOP);
    return false;
}

Found Look(const std::string& name) {
    Found found;
    struct stat info;
    if (lstat(name.c_str(), &info) != 0) return found;  // what is wrong shows when it is made
    if (S_ISDIR(info.st_mode)) {
        found.kind = Found::Kind::Folder;
    } else if (S_ISREG(info.st_mode)) {
        found.kind = Found::Kind::File;
        found.mode = info.st_mode & 07777;
        found.owner = info.st_uid;
        found.group = info.st_gid;
    } else if (S_ISSOCK(info.st_mode)) {
        found.kind = Found::Kind::Unusable;
        found.why = Tr("Receive", "it is a socket");
    } else {
        found.kind = Found::Kind::InPlace;
    }
    return found;
}

std::string WhyNotWritable(const std::string& name, const Found& found) {
    // A file that nobody may write is kept from root too: that is how an image is protected.
    if (found.kind == Found::Kind::File && (found.mode & 0222) == 0)
        return Tr("Receive", "it is read-only");
    if (faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) return std::strerror(errno);
    if (found.kind != Found::Kind::File || Privileged()) return {};
    // A sticky folder (/tmp) lets a file be replaced only by its owner or the folder's.
    struct stat folder;
    if (stat(FolderOf(name).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) &&
        found.owner != geteuid() && folder.st_uid != geteuid()) {
        return Tr(
            "Receive",
            "it belongs to another user, in a folder where only a file's owner may replace it");
    }
    return {};
}

void TakeOver(FileOfBytes& part, const Found& replaced) {
    const int fd = part.Descriptor();
    // Only root may give a file away; anyone may keep its group when they are in it. The
    // owner before the mode: a change of owner clears the set-id bits.
    if (Privileged()) {
        (void)!fchown(fd, replaced.owner, replaced.group);
    } else {
        (void)!fchown(fd, static_cast<uid_t>(-1), replaced.group);
    }
    fchmod(fd, replaced.mode);
}

void TakeOverByName(const std::string&, const Found&) {}

bool Rename(const std::string& from, const std::string& to, std::string& why) {
    if (rename(from.c_str(), to.c_str()) != 0) {
        why = std::strerror(errno);
        return false;
    }
    FlushFolder(to);
    return true;
}

std::string MachineName() {
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

unsigned long ProcessId() {
    return static_cast<unsigned long>(getpid());
}

bool ProcessGone(unsigned long id) {
    return id > 0 && id <= static_cast<unsigned long>(INT_MAX) &&
           kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

}  // namespace replacing
