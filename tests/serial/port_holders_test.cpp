// Who holds a device, from a small copy of /proc: each process's descriptors are links to what
// it has open, as the kernel shows them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "serial/port_holders.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

struct FakeProc {
    explicit FakeProc(const std::string& root) : proc(root + "/proc"), dev(root + "/dev") {
        fs::create_directories(proc);
        fs::create_directories(dev);
        for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyS0", "ttyS1", "ttyACM0"})
            std::ofstream(dev / name) << "";
        fs::create_directories(proc / "self");  // entries that are no process
        fs::create_directories(proc / "sys");
    }
    // Process pid, named comm (none when empty), with the devices open as descriptors 3, 4...
    void Process(int pid, const std::string& comm, const std::vector<std::string>& open) {
        const fs::path dir = proc / std::to_string(pid);
        fs::create_directories(dir / "fd");
        if (!comm.empty()) std::ofstream(dir / "comm") << comm << "\n";
        fs::create_symlink("/dev/null", dir / "fd" / "0");
        int fd = 3;
        for (const std::string& name : open)
            fs::create_symlink(dev / name, dir / "fd" / std::to_string(fd++));
    }
    fs::path proc, dev;
};

std::string Holders(const std::string& device, const std::string& procDir) {
    std::string text;
    for (const PortHolder& holder : PortHolders(device, procDir))
        text += (text.empty() ? "" : "; ") + HolderText(holder);
    return text;
}

TEST(PortHolders, NamesEachOtherProcessThatHoldsTheDevice) {
    TempDir tmp;
    FakeProc tree(tmp.Path());
    tree.Process(1234, "minicom", {"ttyUSB0"});
    tree.Process(4000, "screen", {"ttyS0"});
    tree.Process(812, "ModemManager", {"ttyACM0", "ttyS0"});
    tree.Process(77, "", {"ttyS0"});
    tree.Process(getpid(), "port_test", {"ttyUSB1", "ttyUSB0"});
    fs::create_symlink(tree.dev / "ttyUSB0", tree.dev / "usb-FTDI_FT232R-if00-port0");

    const std::pair<std::string, std::string> cases[] = {
        {"ttyUSB0", "minicom (process 1234)"},
        {"ttyS1", ""},
        {"ttyUSB1", ""},  // held by this process alone
        {"ttyACM0", "ModemManager (process 812), the modem manager"},
        {"ttyS0",
         "a program (process 77); ModemManager (process 812), the modem manager; "
         "screen (process 4000)"},
        {"usb-FTDI_FT232R-if00-port0", "minicom (process 1234)"},
        {"ttyUSB9", ""},  // no such device
    };
    for (const auto& [device, holders] : cases)
        EXPECT_EQ(Holders((tree.dev / device).string(), tree.proc.string()), holders) << device;
    EXPECT_EQ(Holders((tree.dev / "ttyUSB0").string(), (tree.proc / "missing").string()), "");
}

}  // namespace
