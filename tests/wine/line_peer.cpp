// trovelin-line-peer PORT: the far end of a serial line for a Windows test under Wine.
//
// Connects to the test at 127.0.0.1:PORT, makes a pseudo-terminal pair, maps its slave as the
// first free COM port from COM10 up in the Wine prefix ($WINEPREFIX/dosdevices/comN, so the
// \\.\COMn names above COM9 are used), sends "COMn\n", then relays bytes unchanged between the
// connection and the master. When the test closes the connection, the master is closed (the
// port sees its device gone) and the link removed.
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "trovelin-line-peer: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

bool WriteAll(int fd, const char* data, size_t count) {
    while (count > 0) {
        ssize_t n = write(fd, data, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

int Connect(const char* port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) Fail("socket");
    int small = 4096;  // a line nobody reads fills soon, as a real port's queue would
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(std::atoi(port)));
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) Fail("connect");
    return fd;
}

// Links the first free comN (N >= 10) to the terminal; the link's path.
std::string MapComPort(const char* terminal, int& number) {
    const char* prefix = std::getenv("WINEPREFIX");
    if (!prefix) {
        errno = EINVAL;
        Fail("WINEPREFIX is not set");
    }
    for (number = 10; number < 10000; ++number) {
        std::string link = std::string(prefix) + "/dosdevices/com" + std::to_string(number);
        if (symlink(terminal, link.c_str()) == 0) return link;
        if (errno != EEXIST) Fail("symlink " + link);
    }
    Fail("no free COM port number");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: trovelin-line-peer PORT\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);  // a test that went away ends the relay, not the process
    int connection = Connect(argv[1]);
    int master = -1, slave = -1;
    char terminal[256];
    if (openpty(&master, &slave, terminal, nullptr, nullptr) != 0) Fail("openpty");
    for (int fd : {master, slave}) {
        termios t{};
        tcgetattr(fd, &t);
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
    }
    int number = 0;
    const std::string link = MapComPort(terminal, number);
    const std::string name = "COM" + std::to_string(number) + "\n";

    // The slave stays open here too, so the master never sees a hang-up between the test's
    // opens of the port.
    if (WriteAll(connection, name.data(), name.size())) {
        pollfd fds[2] = {{connection, POLLIN, 0}, {master, POLLIN, 0}};
        char buffer[4096];
        for (bool open = true; open;) {
            if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
            if (fds[0].revents) {
                ssize_t n = recv(connection, buffer, sizeof buffer, 0);
                open = n > 0 && WriteAll(master, buffer, static_cast<size_t>(n));
            }
            if (open && fds[1].revents) {
                ssize_t n = read(master, buffer, sizeof buffer);
                open = n > 0 && WriteAll(connection, buffer, static_cast<size_t>(n));
            }
        }
    }
    close(master);
    close(slave);
    unlink(link.c_str());
    close(connection);
    return 0;
}
