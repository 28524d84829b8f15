// The UUCP lock file of a port: which existing locks hold, a stale lock that several programs
// take over at one instant, a lock folder this user may not write in, and a filesystem without
// hard links. This test program makes the calls that change a lock folder itself: link() fails
// in one folder, as on a FAT filesystem, and the takers' changes may come late.
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "serial/port.h"
#include "serial/port_lock_posix.h"
#include "support/files.h"
#include "support/open_watch.h"
#include "support/pty_pair.h"

namespace {

std::string noHardLinksIn;  // a folder whose filesystem refuses hard links; empty for none
std::string slowIn;         // a folder whose changes may each come up to 0.1 ms late

bool In(const std::string& folder, const char* path) {
    return !folder.empty() && std::string_view(path).starts_with(folder + "/");
}

// A race between two system calls a few microseconds apart is hit once in a thousand trials;
// letting the others run at random before each change of the lock folder hits it far more often,
// as a loaded machine does now and then.
void MaybeLate(const char* path) {
    if (!In(slowIn, path)) return;
    static std::minstd_rand random(getpid());
    if (random() % 2) std::this_thread::sleep_for(std::chrono::microseconds(random() % 100));
}

template <typename Call>
Call Real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The calls by which a lock folder changes, as the product makes them.
extern "C" int link(const char* from, const char* to) noexcept {
    if (In(noHardLinksIn, to)) {
        errno = EPERM;  // what FAT's link gives
        return -1;
    }
    MaybeLate(to);
    static auto real = Real<int (*)(const char*, const char*)>("link");
    return real(from, to);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    MaybeLate(to);
    static auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

extern "C" int unlink(const char* path) noexcept {
    MaybeLate(path);
    static auto real = Real<int (*)(const char*)>("unlink");
    return real(path);
}

namespace {

using namespace std::chrono_literals;

std::string PidText(pid_t pid) {
    char text[16];
    std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
    return text;
}

// Sets a file's times to age ago, as if it had been written then.
void Age(const std::string& path, std::chrono::seconds age) {
    timespec then{};
    clock_gettime(CLOCK_REALTIME, &then);
    then.tv_sec -= age.count();
    const timespec times[2] = {then, then};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// The ID of a process that has ended.
pid_t DeadProcess() {
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// A process that has ended and that this one, its parent, has not reaped yet (a zombie), as a
// program that crashed looks until its parent gets to it.
class Unreaped {
  public:
    Unreaped() {
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) _exit(0);
        siginfo_t info{};
        waitid(P_PID, pid_, &info, WEXITED | WNOWAIT);  // it has ended; it stays unreaped
    }
    ~Unreaped() { waitpid(pid_, nullptr, 0); }
    Unreaped(const Unreaped&) = delete;
    Unreaped& operator=(const Unreaped&) = delete;
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_;
};

// A process that waits to be killed: with the descriptors of this one (the port among them), or
// with none, as an unrelated program that was given a lock's old process ID.
class Idle {
  public:
    explicit Idle(bool keepsDescriptors) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork");  // never kill(-1) below
        if (pid_ == 0) {
            if (!keepsDescriptors) {
                close_range(3, ready[1] - 1, 0);
                close_range(ready[1] + 1, ~0u, 0);
            }
            char byte = 1;
            [[maybe_unused]] ssize_t n = write(ready[1], &byte, 1);
            close(ready[1]);
            for (;;)
                pause();
        }
        close(ready[1]);
        char byte;
        [[maybe_unused]] ssize_t n = read(ready[0], &byte, 1);  // its descriptors are as asked
        close(ready[0]);
    }
    ~Idle() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Idle(const Idle&) = delete;
    Idle& operator=(const Idle&) = delete;
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_;
};

class PortLockTest : public ::testing::Test {
  protected:
    void SetUp() override { SetLockFolders({locks.Path()}); }
    void TearDown() override {
        SetLockFolders({"/run/lock", "/var/lock"});
        noHardLinksIn.clear();
    }

    std::string LockOf(const std::string& port) const {
        return locks.File("LCK.." + port.substr(port.rfind('/') + 1));
    }
    // Puts a lock in place whole, as another program does.
    void PlaceLock(const std::string& port, const std::string& text, std::chrono::seconds age) {
        const std::string aside = locks.File("placing");
        WriteWholeFile(aside, text);
        Age(aside, age);
        ASSERT_EQ(rename(aside.c_str(), LockOf(port).c_str()), 0);
    }
    bool Open(int& handle, const std::string& name, std::string* why = nullptr) {
        CommTimeouts timeouts{};
        LineSettings settings{};
        return OpenPort(handle, name, timeouts, settings, why);
    }

    TempDir locks;
    PtyPair line;
};

// Taken before the open, so that a port another program holds is not even opened (an open
// raises DTR and RTS on the line that program uses).
TEST_F(PortLockTest, AHeldLockRefusesTheOpenBeforeItTouchesTheDevice) {
    const std::string lock = LockOf(line.SlavePath());
    std::string why;
    int handle = 1234;
    {
        Idle holder(true);
        WriteWholeFile(lock, PidText(holder.Pid()));
        OpenWatch device(line.SlavePath());
        EXPECT_FALSE(Open(handle, line.SlavePath(), &why));
        EXPECT_EQ(handle, InvalidHandle);
        EXPECT_EQ(why, "Cannot open port \"" + line.SlavePath() +
                           "\": in use by another program (process " +
                           std::to_string(holder.Pid()) + ", serial_lock_tes); if no program " +
                           "is using the port, remove its left-over lock: rm " + lock);
        EXPECT_EQ(device.Opens(), 0) << "the held port was opened";
        EXPECT_EQ(ReadWholeFile(lock), PidText(holder.Pid()));
    }

    // Its holder gone, the lock is stale and taken over; the port holds it while open, under
    // this process's ID, and lets it go at close.
    ASSERT_TRUE(Open(handle, line.SlavePath(), &why)) << why;
    EXPECT_EQ(ReadWholeFile(lock), PidText(getpid()));
    int again = InvalidHandle;
    EXPECT_FALSE(Open(again, line.SlavePath(), &why));
    EXPECT_EQ(why, "Cannot open port \"" + line.SlavePath() + "\": already open in this program");
    ClosePort(handle);
    EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(PortLockTest, AFailedOpenLeavesNoLockAndNoLockFolderIsNoHindrance) {
    // A lock left by this process's ID but not held by it (an earlier process with the same
    // ID) is stale too.
    const std::string notAPort = locks.File("not-a-port");
    WriteWholeFile(notAPort, "");
    WriteWholeFile(LockOf(notAPort), PidText(getpid()));
    int handle = InvalidHandle;
    std::string why;
    EXPECT_FALSE(Open(handle, notAPort, &why));
    EXPECT_NE(why.find("not a serial port"), std::string::npos) << why;
    EXPECT_FALSE(std::filesystem::exists(LockOf(notAPort)));

    for (std::vector<std::string> folders :
         {std::vector<std::string>{}, {"/trovelin-no-such-folder"}, {notAPort}}) {
        SetLockFolders(folders);
        ASSERT_TRUE(Open(handle, line.SlavePath(), &why)) << why;
        EXPECT_FALSE(std::filesystem::exists(LockOf(line.SlavePath())));
        int again = InvalidHandle;
        EXPECT_FALSE(Open(again, line.SlavePath(), &why));  // the exclusive open still holds
        EXPECT_NE(why.find("in use by another program"), std::string::npos) << why;
        ClosePort(handle);
    }
}

// Which existing locks hold the port. A lock that names no process, or a live one without the
// port open, is held while young: its program may be between writing the lock and writing the
// ID into it, or opening the port.
TEST_F(PortLockTest, AnExistingLockHoldsWhileItsHolderMayStillBeUsingThePort) {
    enum Holder { Text, Dead, NotReaped, WithPort, WithoutPort, Self };
    struct Case {
        const char* what;
        Holder holder;
        std::string text;  // the lock's text for Text
        std::chrono::seconds age;
        std::string refusal;  // a part of the reason it gives, or empty where it is taken
    };
    const std::string remove = "remove its left-over lock: rm " + LockOf(line.SlavePath());
    // "A second ago" is 4 s short of the time such a lock holds, far more than a loaded machine
    // takes between placing a lock and looking at it.
    const std::string notYet = "being taken by another program (its lock " +
                               LockOf(line.SlavePath()) + " names no process yet)";
    const Case cases[] = {
        {"empty, a second ago", Text, "", 1s, notYet},
        {"empty, a minute ago", Text, "", 60s, ""},
        {"no number, a second ago", Text, "LCK\n", 1s, notYet},
        {"no number, a minute ago", Text, "LCK\n", 60s, ""},
        {"a process that has ended", Dead, "", 0s, ""},
        {"a process that has ended, a second ago, not yet reaped", NotReaped, "", 1s, ""},
        {"a live process with the port open", WithPort, "", 60s, remove},
        {"a live process without the port, a second ago", WithoutPort, "", 1s, remove},
        {"a live process without the port (its ID reused)", WithoutPort, "", 60s, ""},
        {"this process's ID, left by an earlier process", Self, "", 1s, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Idle> other;
        std::optional<Unreaped> ended;
        std::string text = c.text;
        if (c.holder == Dead) text = PidText(DeadProcess());
        if (c.holder == NotReaped) text = PidText(ended.emplace().Pid());
        if (c.holder == WithPort || c.holder == WithoutPort) {
            other.emplace(c.holder == WithPort);
            text = PidText(other->Pid());
        }
        if (c.holder == Self) text = PidText(getpid());
        PlaceLock(line.SlavePath(), text, c.age);

        PortLock lock;
        std::string why;
        if (c.refusal.empty()) {
            ASSERT_TRUE(lock.Take(line.SlavePath(), why)) << why;
            EXPECT_EQ(lock.Path(), LockOf(line.SlavePath()));
            EXPECT_EQ(ReadWholeFile(lock.Path()), PidText(getpid()));
            lock.Release();
            EXPECT_FALSE(std::filesystem::exists(LockOf(line.SlavePath())));
        } else {
            EXPECT_FALSE(lock.Take(line.SlavePath(), why));
            EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
            EXPECT_EQ(ReadWholeFile(LockOf(line.SlavePath())), text) << "a held lock was changed";
            std::filesystem::remove(LockOf(line.SlavePath()));
        }
        EXPECT_EQ(locks.Names(), std::vector<std::string>{}) << "a file of the taking was left";
    }
}

// Three processes that take the lock of one port when told, together, and hold what they took
// until told to let go.
class Takers {
  public:
    explicit Takers(const std::string& port) {
        if (pipe(go_) != 0 || pipe(results_) != 0 || pipe(release_) != 0)
            throw std::runtime_error("pipe");
        for (pid_t& pid : pids_) {
            pid = fork();
            if (pid < 0) throw std::runtime_error("fork");
            if (pid == 0) Run(port);
        }
    }
    ~Takers() {
        for (int fd : {go_[1], release_[1]})
            close(fd);  // each process ends at its next read
        for (pid_t pid : pids_)
            waitpid(pid, nullptr, 0);
        for (int fd : {go_[0], results_[0], results_[1], release_[0]})
            close(fd);
    }
    Takers(const Takers&) = delete;
    Takers& operator=(const Takers&) = delete;

    // The processes that took the lock this time.
    std::vector<pid_t> Take() {
        Tell(go_[1]);
        std::vector<pid_t> holders;
        for (int i = 0; i < 3; ++i) {
            Result result = Next();
            if (result.taken) holders.push_back(result.pid);
        }
        return holders;
    }
    // Returns when each has let go of what it took.
    void Release() {
        Tell(release_[1]);
        for (int i = 0; i < 3; ++i)
            Next();
    }

  private:
    struct Result {
        pid_t pid;
        bool taken;
    };
    static void Tell(int fd) {
        if (write(fd, "xxx", 3) != 3) throw std::runtime_error("a taker ended");
    }
    Result Next() {
        Result result{};
        if (read(results_[0], &result, sizeof result) != sizeof result)
            throw std::runtime_error("a taker ended");
        return result;
    }
    [[noreturn]] void Run(const std::string& port) {
        for (int fd : {go_[1], results_[0], release_[1]})
            close(fd);  // it sees the test end
        slowIn = port.substr(0, port.rfind('/'));
        char byte;
        while (read(go_[0], &byte, 1) == 1) {
            PortLock lock;
            std::string why;
            Result result{getpid(), lock.Take(port, why)};
            if (write(results_[1], &result, sizeof result) != sizeof result) break;
            if (read(release_[0], &byte, 1) != 1) break;
            lock.Release();
            if (write(results_[1], &result, sizeof result) != sizeof result) break;
        }
        _exit(0);
    }

    int go_[2], results_[2], release_[2];
    pid_t pids_[3];
};

// Three programs meet one stale lock at the same instant, again and again: each time exactly one
// of them takes it over, and the lock names that one. On a filesystem without hard links the
// lock is created in place and is empty for an instant, which the others must take as held.
TEST_F(PortLockTest, OfThreeTakersOfAStaleLockExactlyOneHoldsIt) {
    // 500 trials of each kind take about 1.5 s on two loaded cores. A taker that removes what it
    // judged stale (without moving it aside under the flock) left two holders in about a third
    // of the trials, one that moves it aside but takes no flock in about a tenth.
    constexpr int kTrials = 500;
    const std::string port = locks.File("port");
    WriteWholeFile(port, "");
    const pid_t dead = DeadProcess();

    for (bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "with hard links" : "without hard links");
        if (!hardLinks) noHardLinksIn = locks.Path();
        Takers takers(port);
        int twoHolders = 0, noHolder = 0, misnamed = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            PlaceLock(port, PidText(dead), 60s);
            const std::vector<pid_t> holders = takers.Take();
            twoHolders += holders.size() > 1;
            noHolder += holders.empty();
            misnamed += holders.size() == 1 && ReadWholeFile(LockOf(port)) != PidText(holders[0]);
            takers.Release();
            ASSERT_FALSE(std::filesystem::exists(LockOf(port))) << "trial " << trial;
        }
        EXPECT_EQ(twoHolders, 0) << "trials of " << kTrials << " with two holders";
        EXPECT_EQ(noHolder, 0) << "trials of " << kTrials << " with none";
        EXPECT_EQ(misnamed, 0) << "trials of " << kTrials << " whose lock named another";
        EXPECT_EQ(locks.Names(), (std::vector<std::string>{"port"}));
    }
}

// On a filesystem without hard links the lock is created in place: taken, taken over from a
// process that has ended, and let go, as anywhere else.
TEST_F(PortLockTest, AFolderWithoutHardLinksStillTakesTheLock) {
    noHardLinksIn = locks.Path();
    for (bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "over a stale lock" : "a free port");
        if (stale) PlaceLock(line.SlavePath(), PidText(DeadProcess()), 0s);
        PortLock lock;
        std::string why;
        ASSERT_TRUE(lock.Take(line.SlavePath(), why)) << why;
        EXPECT_EQ(ReadWholeFile(LockOf(line.SlavePath())), PidText(getpid()));
        EXPECT_EQ(std::filesystem::status(lock.Path()).permissions(),
                  std::filesystem::perms(0644));  // other programs read the holder from it
        lock.Release();
        EXPECT_EQ(locks.Names(), std::vector<std::string>{});
    }
}

// Fedora's /run/lock is root:lock 0775: a user outside that group may not write in it. The locks
// in it are still read, and a live holder still refuses the port; where none holds, the port is
// free to open, without a lock.
TEST_F(PortLockTest, AFolderThatCannotBeWrittenIsStillRead) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as another user";
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(chmod(locks.Path().c_str(), 0755), 0);
    const std::string lock = LockOf(line.SlavePath());

    // Takes the port's lock as another user, who may not even look at this process's
    // descriptors; says what came of it.
    auto takeAsAnotherUser = [&] {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        pid_t child = fork();
        if (child == 0) {
            std::string text;
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
                text = "cannot become another user";
            } else {
                PortLock portLock;
                std::string why;
                if (!portLock.Take(line.SlavePath(), why))
                    text = "refused: " + why;
                else
                    text = portLock.Path().empty() ? "free" : "taken " + portLock.Path();
            }
            [[maybe_unused]] ssize_t n = write(report[1], text.data(), text.size());
            _exit(0);
        }
        close(report[1]);
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, n);
        close(report[0]);
        waitpid(child, nullptr, 0);
        return text;
    };

    EXPECT_EQ(takeAsAnotherUser(), "free");

    // This process, root's, holds it: to the other user kill() says EPERM and its descriptors
    // cannot be read, so it is a live holder.
    WriteWholeFile(lock, PidText(getpid()));
    const std::string refusal = takeAsAnotherUser();
    EXPECT_EQ(
        refusal.rfind("refused: in use by another program (process " + std::to_string(getpid()), 0),
        0u)
        << refusal;
    EXPECT_NE(refusal.find("sudo rm " + lock), std::string::npos) << refusal;

    // A stale lock that this user cannot remove: the open decides.
    const std::string stale = PidText(DeadProcess());
    WriteWholeFile(lock, stale);
    EXPECT_EQ(takeAsAnotherUser(), "free");
    EXPECT_EQ(ReadWholeFile(lock), stale);
}

}  // namespace
