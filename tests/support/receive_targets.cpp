// See receive_targets.h.
#include "support/receive_targets.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "support/sim_process.h"
#include "support/spawn.h"
#include "support/throw_errno.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Outcome = ReceiveTarget::Outcome;

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// What a file held before the receive: longer than the image, so that an image written over it
// in part shows.
const std::string Earlier = PatternBytes(9000).substr(1000);

void Must(int result, const std::string& what) {
    if (result != 0) ThrowErrno(what);
}

// A file holding Earlier; owner is also its group, and -1 leaves both as they are.
std::string File(const TempDir& folder, const std::string& name, unsigned mode,
                 uid_t owner = static_cast<uid_t>(-1)) {
    const std::string path = folder.File(name);
    WriteWholeFile(path, Earlier);
    Must(chown(path.c_str(), owner, owner), "chown " + path);
    Must(chmod(path.c_str(), mode), "chmod " + path);
    return path;
}

MadeTarget Same(const std::string& path) {
    return {path, path, {}};
}

// A receive killed (SIGKILL) while it waits for its third block: its part file stays in the
// folder.
MadeTarget KilledReceive(const TempDir& folder) {
    TempDir source;
    WriteWholeFile(source.File("image"), TargetImage());
    SimProcess sim(
        {"--role", "source", "--once", "--in", source.File("image"), "--hang-at-block", "3"});
    const std::string chosen = folder.File("saved.img");
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t cli =
        Spawn(TROVELIN_CLI_PATH, {"receive", "--port", sim.PtyPath(), chosen}, quiet, quiet);
    close(quiet);
    const int pidfd = OpenPidFd(cli);
    sim.WaitForLine("hang 3", 30s);
    kill(cli, SIGKILL);
    AwaitExit(cli, pidfd, -1ms);
    close(pidfd);
    MadeTarget made{chosen, chosen, folder.Names()};
    EXPECT_EQ(made.gone.size(), 1u) << "the killed receive left no part file of its own";
    return made;
}

std::string Describe(const std::string& name, const char* type, unsigned mode, uid_t owner,
                     gid_t group, size_t size) {
    std::ostringstream text;
    text << name << ": " << type << " " << std::oct << mode << std::dec << " " << owner << ":"
         << group << " " << size << " bytes";
    return text.str();
}

// The process's umask, which makes the rights of a new file; read without changing it.
unsigned Umask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) return std::stoul(line.substr(6), nullptr, 8);
    }
    return 022;
}

}  // namespace

void PrintTo(const ReceiveTarget& target, std::ostream* os) {
    *os << target.name;
}

std::string TargetImage() {
    return PatternBytes(5000);
}

const std::vector<ReceiveTarget>& ReceiveTargets() {
    static const std::vector<ReceiveTarget> targets{
        // A private copy of /dev/full: every write fails; the node stays as it is.
        {"FullDevice", Outcome::Stopped,
         [](const TempDir& folder) {
             const std::string path = folder.File("full");
             Must(mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)), "mknod " + path);
             return Same(path);
         },
         [](const std::string& chosen) {
             return "Cannot write " + Quoted(chosen) +
                    ": No space left on device; transfer stopped";
         },
         true},
        // Nothing a program can write as a file.
        {"Socket", Outcome::Refused,
         [](const TempDir& folder) {
             const std::string path = folder.File("socket");
             const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             const int bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
             close(fd);
             Must(bound, "bind " + path);
             return Same(path);
         },
         [](const std::string& chosen) {
             return "Cannot receive into " + Quoted(chosen) + ": it is a socket; nothing is stored";
         }},
        {"Folder", Outcome::Refused,
         [](const TempDir& folder) {
             const std::string path = folder.File("images");
             Must(mkdir(path.c_str(), 0755), "mkdir " + path);
             return Same(path);
         },
         [](const std::string& chosen) {
             return "Cannot receive into " + Quoted(chosen) + ": it is a folder; nothing is stored";
         }},
        // Written into as the blocks come, for the program that reads it.
        {"NamedPipe",
         Outcome::Stored,
         [](const TempDir& folder) {
             const std::string path = folder.File("pipe");
             Must(mkfifo(path.c_str(), 0600), "mkfifo " + path);
             // Open for writing too, so that the open waits for no writer; the image fits in
             // the pipe.
             MadeTarget made{path, "", {}, open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)};
             Must(made.pipe < 0 ? -1 : 0, "open " + path);
             return made;
         },
         {}},
        {"PipeThatNoProgramReads", Outcome::Stopped,
         [](const TempDir& folder) {
             const std::string path = folder.File("pipe");
             Must(mkfifo(path.c_str(), 0600), "mkfifo " + path);
             return Same(path);
         },
         [](const std::string& chosen) {
             return "Cannot write " + Quoted(chosen) + ": no program reads from it; nothing is stored";
         }},
        // A master image kept from change, also from root.
        {"ReadOnlyFile", Outcome::Refused,
         [](const TempDir& folder) { return Same(File(folder, "master.img", 0444)); },
         [](const std::string& chosen) {
             return "Cannot replace " + Quoted(chosen) + ": it is read-only";
         }},
        {"PrivateFile",
         Outcome::Stored,
         [](const TempDir& folder) { return Same(File(folder, "private.img", 0600)); },
         {}},
        // Writable by all, but /tmp's rule lets only its owner replace it.
        {"AnotherUsersFileInAStickyFolder", Outcome::Refused,
         [](const TempDir& folder) {
             const std::string shared = folder.File("shared");
             Must(mkdir(shared.c_str(), 0777), "mkdir " + shared);
             Must(chmod(shared.c_str(), 01777), "chmod " + shared);
             return Same(File(folder, "shared/image.img", 0666));
         },
         [](const std::string& chosen) {
             return "Cannot replace " + Quoted(chosen) +
                    ": it belongs to another user, in a folder where only a file's owner may "
                    "replace it";
         },
         true, true},
        // Replaced by root (sudo): it stays the user's, with the user's rights.
        {"AnotherUsersFile",
         Outcome::Stored,
         [](const TempDir& folder) { return Same(File(folder, "user.img", 0640, NobodyId)); },
         {},
         true},
        // The file it names does not exist yet: it is made there, and the link stays.
        {"DanglingLink",
         Outcome::Stored,
         [](const TempDir& folder) {
             Must(mkdir(folder.File("images").c_str(), 0755), "mkdir");
             Must(symlink("images/new.img", folder.File("link.img").c_str()), "symlink");
             return MadeTarget{folder.File("link.img"), folder.File("images/new.img"), {}};
         },
         {}},
        // A name of 244 bytes, which the part file's name used to push past the 255 allowed.
        {"LongName",
         Outcome::Stored,
         [](const TempDir& folder) { return Same(folder.File(std::string(240, 'n') + ".img")); },
         {}},
        {"StalePartFile", Outcome::Stored, KilledReceive, {}},
    };
    return targets;
}

TargetScene::TargetScene(const ReceiveTarget& target) : target(target) {
    made = target.make(folder);
    before_ = Read();
}

TargetScene::~TargetScene() {
    if (made.pipe >= 0) close(made.pipe);
}

TargetScene::Tree TargetScene::Read() const {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        const std::string path = entry.path().string();
        struct stat info;
        Must(lstat(path.c_str(), &info), "lstat " + path);
        Entry e;
        e.mode = info.st_mode & 07777;
        e.owner = info.st_uid;
        e.group = info.st_gid;
        switch (info.st_mode & S_IFMT) {
            case S_IFREG:
                e.type = 'f';
                e.bytes = ReadWholeFile(path);
                break;
            case S_IFDIR:
                e.type = 'd';
                break;
            case S_IFLNK:
                e.type = 'l';
                e.bytes = fs::read_symlink(path).string();
                break;
            case S_IFCHR:
            case S_IFBLK:
                e.type = S_ISCHR(info.st_mode) ? 'c' : 'b';
                e.device = info.st_rdev;
                break;
            case S_IFIFO:
                e.type = 'p';
                break;
            default:
                e.type = 's';
        }
        tree[entry.path().lexically_relative(folder.Path()).string()] = e;
    }
    return tree;
}

void TargetScene::Check() const {
    Tree expected = before_;
    for (const std::string& name : made.gone)
        expected.erase(name);
    if (target.outcome == Outcome::Stored && made.pipe >= 0) {
        std::string got(TargetImage().size() + 1, '\0');
        got.resize(std::max<ssize_t>(read(made.pipe, got.data(), got.size()), 0));
        EXPECT_TRUE(got == TargetImage()) << "the pipe got " << got.size() << " bytes";
    } else if (target.outcome == Outcome::Stored) {
        const std::string name = fs::path(made.final).lexically_relative(folder.Path()).string();
        auto replaced = expected.find(name);
        Entry e = replaced != expected.end()
                      ? replaced->second
                      : Entry{'f', 0666 & ~Umask(), geteuid(), getegid(), 0, {}};
        e.bytes = TargetImage();
        expected[name] = e;
    }
    const Tree after = Read();
    const auto describe = [](const std::string& name, const Tree& tree) {
        auto it = tree.find(name);
        if (it == tree.end()) return name + ": none";
        const Entry& e = it->second;
        const std::string type(1, e.type);
        return Describe(name, type.c_str(), e.mode, e.owner, e.group, e.bytes.size()) +
               (e.device ? " device " + std::to_string(e.device) : "");
    };
    Tree all = expected;
    all.insert(after.begin(), after.end());
    for (const auto& [name, entry] : all) {
        const auto a = after.find(name);
        const auto x = std::as_const(expected).find(name);
        if (a != after.end() && x != expected.end() && a->second == x->second) continue;
        ADD_FAILURE() << "expected " << describe(name, expected) << "\n     found "
                      << describe(name, after)
                      << (a != after.end() && x != expected.end() &&
                                  a->second.bytes != x->second.bytes
                              ? " (its bytes differ)"
                              : "");
    }
}

void AsNobody(const std::function<void()>& code) {
    // glibc changes the ids of every thread of the process, as the kernel would for a process.
    struct Back {
        std::vector<gid_t> groups;
        // A test that goes on as nobody would test nothing it means to.
        ~Back() {
            if (seteuid(0) != 0 || setegid(0) != 0 || setgroups(groups.size(), groups.data()) != 0)
                std::abort();
        }
    } back{std::vector<gid_t>(getgroups(0, nullptr))};
    back.groups.resize(getgroups(static_cast<int>(back.groups.size()), back.groups.data()));
    Must(setgroups(0, nullptr), "setgroups");
    Must(setegid(NobodyId), "setegid");
    Must(seteuid(NobodyId), "seteuid");
    code();
}
