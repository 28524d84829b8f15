// See spawn.h.
#include "support/spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "support/throw_errno.h"

extern char** environ;

pid_t Spawn(const std::string& program, std::vector<std::string> args, int out, int err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // dup2 gives the child's stdout no close-on-exec flag, even when out was opened with
    // O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    if (err >= 0) posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // args is a local copy, so the char pointers into it stay valid until posix_spawn returns.
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns its error number instead of setting errno, hence the assignment before
    // ThrowErrno.
    int failed = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (failed != 0) {
        errno = failed;
        ThrowErrno("posix_spawn " + program);
    }
    return pid;
}

int OpenPidFd(pid_t pid) {
    // glibc 2.36 declares pidfd_open without C linkage, so its wrapper cannot be linked.
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

std::optional<int> AwaitExit(pid_t pid, int pidfd, std::chrono::milliseconds timeout) {
    if (pidfd >= 0) {
        pollfd fd = {pidfd, POLLIN, 0};
        int ready;
        do {
            // A negative timeout becomes poll's -1, which waits without limit.
            ready = poll(&fd, 1, timeout.count() < 0 ? -1 : static_cast<int>(timeout.count()));
        } while (ready < 0 && errno == EINTR);
        // Zero ready means the pidfd did not become readable in time, so the child is still
        // running and is not reaped.
        if (ready == 0) return std::nullopt;
    }
    int status = 0;
    pid_t reaped;
    do {
        // Without WUNTRACED waitpid returns only on termination, so a status not from exit always
        // carries a signal. For example, exit(3) gives 3 and SIGTERM (15) gives 143.
        reaped = waitpid(pid, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    if (reaped != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
