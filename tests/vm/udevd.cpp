// The bed's stand-in for udev's daemon: the guest has busybox and no udev, and a machine with
// twin adapters has udev's /dev/serial links. Like udevd it hears the kernel's device events,
// carries out the rules for each one in turn (here only the serial links, which the script named
// on the command line makes from sysfs, as udev's rules for serial ports do), and only then
// passes the event on to udev's listeners: in libudev's own message format, on the netlink group
// that libudev's "udev" monitor hears. So a program that follows udev's events reads the ports
// after their links are in place, as on a real machine, and sees a shared link where it points
// once the event is over. /run/udev/control, which udevd leaves, says that one runs.
//
// Usage: trovelin-vm-udevd RULES   (RULES runs for each tty event, with its properties as the
//                                   environment; the event goes on when RULES has ended)
#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The netlink groups of the kernel's events and of udev's.
constexpr uint32_t KernelGroup = 1;
constexpr uint32_t UdevGroup = 2;

// libudev's message header: a listener drops a message whose magic differs, and its socket
// filter passes only those whose subsystem hash it asked for (both in network order).
struct UdevHeader {
    char prefix[8];
    uint32_t magic;
    uint32_t headerSize;
    uint32_t propertiesOffset;
    uint32_t propertiesLength;
    uint32_t subsystemHash;
    uint32_t devtypeHash;
    uint32_t tagBloomHigh;
    uint32_t tagBloomLow;
};
constexpr uint32_t UdevMagic = 0xfeedcafe;

// MurmurHash2 with seed 0, the hash libudev's filter compares.
uint32_t Hash(const std::string& text) {
    constexpr uint32_t m = 0x5bd1e995;
    uint32_t h = static_cast<uint32_t>(text.size());
    size_t i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        uint32_t k;
        std::memcpy(&k, text.data() + i, 4);
        k *= m;
        k ^= k >> 24;
        k *= m;
        h = h * m ^ k;
    }
    const auto byte = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(text[at]));
    };
    switch (text.size() - i) {
        case 3:
            h ^= byte(i + 2) << 16;
            [[fallthrough]];
        case 2:
            h ^= byte(i + 1) << 8;
            [[fallthrough]];
        case 1:
            h ^= byte(i);
            h *= m;
    }
    h ^= h >> 13;
    h *= m;
    return h ^ h >> 15;
}

struct Event {
    std::vector<std::string> properties;  // KEY=VALUE, as the kernel sent them
    std::string Get(const std::string& key) const {
        for (const auto& property : properties) {
            if (property.compare(0, key.size() + 1, key + "=") == 0)
                return property.substr(key.size() + 1);
        }
        return {};
    }
};

int Fail(const char* what) {
    std::fprintf(stderr, "trovelin-vm-udevd: %s: %s\n", what, std::strerror(errno));
    return 1;
}

// Runs the rules with the event's properties as the whole environment, and waits for them.
void RunRules(const char* rules, const Event& event) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> environment;
        std::string path = "PATH=/bin";
        environment.push_back(path.data());
        for (const auto& property : event.properties)
            environment.push_back(const_cast<char*>(property.c_str()));
        environment.push_back(nullptr);
        char* argv[] = {const_cast<char*>(rules), nullptr};
        execve(rules, argv, environment.data());
        _exit(127);
    }
    int status;
    if (child > 0) waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: trovelin-vm-udevd RULES\n");
        return 2;
    }
    const int kernel = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    const int udev = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    if (kernel < 0 || udev < 0) return Fail("netlink");
    sockaddr_nl heard{};
    heard.nl_family = AF_NETLINK;
    heard.nl_groups = KernelGroup;
    if (bind(kernel, reinterpret_cast<sockaddr*>(&heard), sizeof heard) < 0)
        return Fail("the kernel's events");
    // A plug-in brings a burst while the rules run for its first events: keep them all.
    const int buffer = 4 << 20;
    setsockopt(kernel, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer);
    mkdir("/run/udev", 0755);
    const int control = creat("/run/udev/control", 0644);
    if (control < 0) return Fail("/run/udev/control");
    close(control);

    sockaddr_nl listeners{};
    listeners.nl_family = AF_NETLINK;
    listeners.nl_groups = UdevGroup;
    for (;;) {
        char message[16384];
        sockaddr_nl sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t size = recvfrom(kernel, message, sizeof message - 1, 0,
                                      reinterpret_cast<sockaddr*>(&sender), &senderSize);
        if (size < 0) {
            if (errno == EINTR) continue;
            if (errno == ENOBUFS) {
                std::fprintf(stderr, "trovelin-vm-udevd: kernel events lost\n");
                continue;
            }
            return Fail("receiving");
        }
        if (sender.nl_pid != 0) continue;  // only the kernel's own
        message[size] = '\0';
        // "ACTION@DEVPATH", then KEY=VALUE, each ended by a NUL.
        Event event;
        for (size_t at = std::strlen(message) + 1; at < static_cast<size_t>(size);) {
            event.properties.emplace_back(message + at);
            at += event.properties.back().size() + 1;
        }
        const std::string subsystem = event.Get("SUBSYSTEM");
        if (subsystem == "tty") RunRules(argv[1], event);

        std::string properties;
        for (const auto& property : event.properties) {
            properties += property;
            properties += '\0';
        }
        const std::string devtype = event.Get("DEVTYPE");
        UdevHeader header{};
        std::memcpy(header.prefix, "libudev", 8);
        header.magic = htonl(UdevMagic);
        header.headerSize = sizeof header;
        header.propertiesOffset = sizeof header;
        header.propertiesLength = static_cast<uint32_t>(properties.size());
        header.subsystemHash = htonl(Hash(subsystem));
        header.devtypeHash = devtype.empty() ? 0 : htonl(Hash(devtype));
        iovec parts[2] = {{&header, sizeof header}, {properties.data(), properties.size()}};
        msghdr out{};
        out.msg_name = &listeners;
        out.msg_namelen = sizeof listeners;
        out.msg_iov = parts;
        out.msg_iovlen = 2;
        // ECONNREFUSED only says that no one listens yet.
        if (sendmsg(udev, &out, 0) < 0 && errno != ECONNREFUSED) Fail("passing an event on");
    }
}
