// The guest's stand-in for a program that takes a USB adapter over through usbfs, as brltty
// does: the kernel unbinds the driver of the device's interface 0 (USBDEVFS_DISCONNECT) and gives
// the interface to this program (USBDEVFS_CLAIMINTERFACE), which holds it until it is killed.
// Run under the name brltty (a link), it is known by that name in /proc.
//
// Usage: trovelin-vm-claim /dev/bus/usb/BBB/DDD
#include <fcntl.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s /dev/bus/usb/BBB/DDD\n", argv[0]);
        return 2;
    }
    int fd = open(argv[1], O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    usbdevfs_ioctl command{};
    command.ifno = 0;
    command.ioctl_code = USBDEVFS_DISCONNECT;
    // ENODATA: no driver was bound, nothing to unbind.
    if (ioctl(fd, USBDEVFS_IOCTL, &command) < 0 && errno != ENODATA) std::perror("USBDEVFS_DISCONNECT");
    unsigned int interface = 0;
    if (ioctl(fd, USBDEVFS_CLAIMINTERFACE, &interface) < 0) {
        std::perror("USBDEVFS_CLAIMINTERFACE");
        return 1;
    }
    std::puts("claimed");
    std::fflush(stdout);
    pause();
}
