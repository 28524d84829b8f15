// An LD_PRELOAD shim for Wine in the tests: answers the modem-line ioctls that Linux refuses on
// a pseudo-terminal, as a port with its lines up would.
//
// Wine's COM ports read and set DTR, RTS and carrier detect with TIOCMGET, TIOCMSET, TIOCMBIS
// and TIOCMBIC, and WaitCommEvent samples TIOCGICOUNT; on a pseudo-terminal these fail with
// ENOTTY or EINVAL, and Wine's line-event waits then fail or end at once. Only those requests,
// only when the kernel refused them, and only on a pseudo-terminal's slave are answered here:
// DSR, CTS and carrier detect on, DTR and RTS as last set, no interrupt counts.
#include <dlfcn.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

constexpr unsigned kPtySlaveFirstMajor = 136;  // UNIX98 pseudo-terminal slaves: 136 to 143
constexpr unsigned kPtySlaveLastMajor = 143;

std::atomic<int> lines{TIOCM_DSR | TIOCM_CTS | TIOCM_CD};

bool IsPtySlave(int fd) {
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode)) return false;
    unsigned kind = major(info.st_rdev);
    return kind >= kPtySlaveFirstMajor && kind <= kPtySlaveLastMajor;
}

// The answer for a refused request; false when it is not one of ours.
bool Answer(unsigned long request, void* argument) {
    switch (request) {
        case TIOCMGET:
            *static_cast<int*>(argument) = lines;
            return true;
        case TIOCMSET:
            lines = *static_cast<int*>(argument);
            return true;
        case TIOCMBIS:
            lines |= *static_cast<int*>(argument);
            return true;
        case TIOCMBIC:
            lines &= ~*static_cast<int*>(argument);
            return true;
        case TIOCGICOUNT:
            std::memset(argument, 0, sizeof(serial_icounter_struct));
            return true;
        default:
            return false;
    }
}

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept {
    using Ioctl = int (*)(int, unsigned long, ...);
    static const Ioctl real = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);

    const int result = real(fd, request, argument);
    if (result == 0 || (errno != ENOTTY && errno != EINVAL)) return result;
    const int refusal = errno;
    if (argument && IsPtySlave(fd) && Answer(request, argument)) return 0;
    errno = refusal;
    return result;
}
