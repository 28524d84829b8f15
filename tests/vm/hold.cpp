// The bed's other program on a port, as many terminal programs hold one: opened, the
// exclusive-open flag set (which stops a user without privileges, not root), no lock file. It
// says "holding" once it has the port, then keeps it until it is ended.
//
// Usage: trovelin-vm-hold PORT
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: trovelin-vm-hold PORT\n");
        return 2;
    }
    const int fd = open(argv[1], O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0 || ioctl(fd, TIOCEXCL) != 0) {
        std::fprintf(stderr, "trovelin-vm-hold: %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    std::printf("holding %s\n", argv[1]);
    std::fflush(stdout);
    for (;;)
        pause();
}
