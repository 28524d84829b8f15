// trovelin-sim: a virtual receiver on a pseudo-terminal, the test peer of Trovelin and a way to
// try it without hardware. It links nothing of the program it tests.
//
// Start-up order matters: the parent-death signal and the blocked stop signals come first, so
// that the sim can never outlive its starter nor die without removing its link; then the line,
// whose path is the first line of standard output; then the role, until a Stop or --once.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "sim/boot_loader.h"
#include "sim/events.h"
#include "sim/line.h"
#include "sim/options.h"
#include "sim/source.h"

namespace {

// PATH as a symbolic link to the terminal for as long as the sim runs. Only a link that still
// points to our terminal is removed, so a link that someone else took over survives.
class PortLink {
  public:
    PortLink(std::string path, const std::string& target) : path_(std::move(path)) {
        if (path_.empty()) return;
        struct stat st;
        if (lstat(path_.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode)) {
                throw std::runtime_error("--link " + path_ + ": exists and is not a symbolic link");
            }
            if (unlink(path_.c_str()) != 0) {
                throw std::system_error(errno, std::generic_category(), "unlink " + path_);
            }
        }
        if (symlink(target.c_str(), path_.c_str()) != 0) {
            throw std::system_error(errno, std::generic_category(), "symlink " + path_);
        }
        target_ = target;
    }
    ~PortLink() {
        if (target_.empty()) return;
        char buffer[4096];
        ssize_t n = readlink(path_.c_str(), buffer, sizeof buffer);
        if (n >= 0 && std::string(buffer, static_cast<size_t>(n)) == target_) unlink(path_.c_str());
    }
    PortLink(const PortLink&) = delete;
    PortLink& operator=(const PortLink&) = delete;

  private:
    std::string path_;
    std::string target_;
};

class StopSignals {
  public:
    StopSignals() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTERM);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGHUP);
        sigprocmask(SIG_BLOCK, &set, nullptr);
        fd_ = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
        if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
    }
    ~StopSignals() { close(fd_); }
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("--in " + path + ": " + std::strerror(errno));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) throw std::runtime_error("--in " + path + ": read error");
    return bytes.str();
}

const auto kLinger = std::chrono::seconds(2);

int RunBootLoader(const Options& options, Line& line) {
    try {
        BootLoader(line, options).Run();
        // The job's last answer must reach the program before the terminal goes away.
        line.WaitUntilTaken(Clock::now() + kLinger);
    } catch (const Stop&) {
    }
    return 0;
}

// Exit status 0 when the last transfer that ended was OK.
int RunSource(const Options& options, Line& line, const std::string& image) {
    bool ok = false;
    try {
        for (;;) {
            ok = false;  // a transfer cut short by a Stop has failed
            ok = Source(line, options, image).Run();
            if (options.once) break;
            line.WaitUntil(Clock::now() + std::chrono::seconds(1));
            line.DiscardInput();
        }
        // The program does not read the EOT, so only its writing is waited for.
        line.Drain(Clock::now() + kLinger);
    } catch (const Stop&) {
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    signal(SIGPIPE, SIG_IGN);

    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << "trovelin-sim: " << e.what() << "\nTry trovelin-sim --help.\n";
        return 2;
    }
    if (options.help || options.version) {
        std::cout << (options.help ? HelpText() : VersionText() + "\n");
        return 0;
    }

    try {
        const std::string image = options.role == Role::kSource ? ReadFile(options.in) : "";
        StopSignals stop;
        TimePoint time_limit = TimePoint::max();
        if (options.time_limit_seconds > 0) {
            time_limit =
                Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(options.time_limit_seconds));
        }
        Line line(options.pace_baud, options.log, stop.fd(), time_limit);
        PortLink link(options.link, line.SlavePath());
        Event(line.SlavePath());
        return options.role == Role::kSource ? RunSource(options, line, image)
                                             : RunBootLoader(options, line);
    } catch (const std::exception& e) {
        std::cerr << "trovelin-sim: " << e.what() << "\n";
        return 2;
    }
}
