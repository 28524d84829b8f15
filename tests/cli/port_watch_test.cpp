// "ports --watch": the list, then a line for each port that appears or goes. The test plays the
// system's port list and its device events; the program itself is stopped with Ctrl-C.
#include <gtest/gtest.h>
#include <signal.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "cli/port_listing.h"
#include "cli/port_watching.h"
#include "cli_process.h"

namespace {

using namespace std::chrono_literals;

PortInfo Adapter(const std::string& path, const std::string& serialNumber) {
    PortInfo port;
    port.path = path;
    port.description = "USB serial adapter";
    port.maker = "FTDI";
    port.model = "FT232R USB UART";
    port.serialNumber = serialNumber;
    port.usbId = "0403:6001";
    port.stableName = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_" + serialNumber + "-if00-port0";
    return port;
}

// A watch run on its own thread, with the test as the machine.
class WatchBench {
  public:
    explicit WatchBench(bool json, PortWatching::Explain explain = [](const std::string&) {
        return std::string();
    })
        : watching_(
              json,
              [this](const std::string& text) {
                  std::lock_guard lock(mutex_);
                  printed_ += text;
                  changed_.notify_all();
              },
              [](const std::string& line) { ADD_FAILURE() << line; },
              [this] {
                  std::lock_guard lock(mutex_);
                  return ports_;
              },
              [this](std::function<void()> changed) {
                  changedCallback_ = std::move(changed);
                  return nullptr;
              },
              std::move(explain)) {}
    ~WatchBench() {
        watching_.Stop();
        if (thread_.joinable()) thread_.join();
    }

    void Start(const std::vector<PortInfo>& ports) {
        ports_ = ports;
        thread_ = std::thread([this] { status_ = watching_.Run(); });
    }
    // The machine's ports become ports, and the system says so.
    void PortsNow(const std::vector<PortInfo>& ports) {
        {
            std::lock_guard lock(mutex_);
            ports_ = ports;
        }
        changedCallback_();
    }
    // Waits until the program has printed as much as text, then takes it out: true when that
    // is text.
    bool Printed(const std::string& text) {
        std::unique_lock lock(mutex_);
        // Generous: a missing line fails the test rather than hanging it.
        changed_.wait_for(lock, 30s, [&] { return printed_.size() >= text.size(); });
        const bool same = printed_.starts_with(text);
        EXPECT_TRUE(same) << printed_;
        printed_.erase(0, text.size());
        return same;
    }
    int Stop() {
        watching_.Stop();
        thread_.join();
        return status_;
    }
    std::string Rest() {
        std::lock_guard lock(mutex_);
        return printed_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<PortInfo> ports_;
    std::string printed_;
    std::function<void()> changedCallback_;
    PortWatching watching_;
    std::thread thread_;
    int status_ = -1;
};

TEST(PortsWatch, PrintsEachPortThatAppearsOrGoes) {
    const PortInfo a = Adapter("/dev/ttyUSB0", "A10K"), b = Adapter("/dev/ttyUSB1", "B20K");
    WatchBench bench(false);
    bench.Start({a});
    ASSERT_TRUE(bench.Printed(PortsText({a})));  // as "ports" lists them

    bench.PortsNow({a, b});
    ASSERT_TRUE(bench.Printed("+ /dev/ttyUSB1  USB serial adapter: FTDI FT232R USB UART, serial "
                              "number B20K, USB id 0403:6001, stable name " +
                              b.stableName + "\n"));
    bench.PortsNow({b});
    ASSERT_TRUE(bench.Printed("- /dev/ttyUSB0  USB serial adapter: FTDI FT232R USB UART, serial "
                              "number A10K, USB id 0403:6001, stable name " +
                              a.stableName + "\n"));
    // Another adapter under the same name: the one went, the other came.
    const PortInfo c = Adapter("/dev/ttyUSB1", "C30K");
    bench.PortsNow({c});
    ASSERT_TRUE(bench.Printed(PortChangeLine({false, b}, false) + PortChangeLine({true, c}, false)));
    // An event that changed nothing prints nothing.
    bench.PortsNow({c});
    bench.PortsNow({});
    ASSERT_TRUE(bench.Printed(PortChangeLine({false, c}, false)));
    EXPECT_EQ(bench.Stop(), 130);
    EXPECT_EQ(bench.Rest(), "");
}

// Two cables of one model without serial numbers share one by-id name, which udev points at the
// one plugged in last: only the cable that came or went is printed.
TEST(PortsWatch, AByIdLinkThatMovesBetweenTwinsIsNoChange) {
    PortInfo a;
    a.path = "/dev/ttyUSB0";
    a.description = "USB serial adapter";
    a.usbId = "1a86:7523";
    a.usbInterface = "1.0";
    a.place = "1-1";
    a.stableName = "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0";
    PortInfo b = a;
    b.path = "/dev/ttyUSB1";
    b.place = "1-2";
    b.stableName = "";
    WatchBench bench(false);
    bench.Start({a});
    ASSERT_TRUE(bench.Printed(PortsText({a})));

    std::swap(a.stableName, b.stableName);  // B plugged in: the link moves to it
    bench.PortsNow({a, b});
    ASSERT_TRUE(bench.Printed(PortChangeLine({true, b}, false)));
    std::swap(a.stableName, b.stableName);  // B pulled out: the link comes back to A
    bench.PortsNow({a});
    b.stableName = a.stableName;  // as it was listed last
    ASSERT_TRUE(bench.Printed(PortChangeLine({false, b}, false)));
    // A pulled out and plugged into another socket under its old name: it went and came.
    PortInfo moved = a;
    moved.place = "1-3";
    bench.PortsNow({moved});
    ASSERT_TRUE(bench.Printed(PortChangeLine({false, a}, false) +
                              PortChangeLine({true, moved}, false)));
    EXPECT_EQ(bench.Stop(), 130);
    EXPECT_EQ(bench.Rest(), "");
}

// A program took the adapter over a moment after its port appeared: the line that says the port
// went says why, where the doctor knows.
TEST(PortsWatch, SaysWhyAnAdapterThatStaysLostItsPort) {
    PortInfo a = Adapter("/dev/ttyUSB0", "A10K");
    a.place = "1-2";
    const std::string why = "The FTDI FT232R (USB id 0403:6001) in USB port 1-2 has no port: brltty "
                            "(process 812) took it over";
    WatchBench bench(false, [&](const std::string& place) { return place == "1-2" ? why : ""; });
    PortInfo onBoard;
    onBoard.path = "/dev/ttyS0";
    onBoard.description = "serial port (16550A)";
    bench.Start({onBoard});
    ASSERT_TRUE(bench.Printed(PortsText({onBoard})));
    bench.PortsNow({onBoard, a});
    ASSERT_TRUE(bench.Printed(PortChangeLine({true, a}, false)));
    bench.PortsNow({onBoard});
    ASSERT_TRUE(bench.Printed(PortChangeLine({false, a}, false) + "    " + why + "\n"));
    EXPECT_EQ(bench.Stop(), 130);
    EXPECT_TRUE(PortChangeLine({false, a}, true, why).ends_with(", \"why\": \"" + why + "\"}\n"));
}

TEST(PortsWatch, AsJsonOneObjectALine) {
    PortInfo onBoard;
    onBoard.path = "/dev/ttyS0";
    onBoard.description = "serial port (serial8250)";
    WatchBench bench(true);
    bench.Start({onBoard});
    ASSERT_TRUE(bench.Printed(
        "{\"event\": \"present\", \"path\": \"/dev/ttyS0\", \"description\": \"serial port "
        "(serial8250)\", \"maker\": null, \"model\": null, \"serial_number\": null, \"usb_id\": "
        "null, \"stable_name\": null, \"console\": false}\n"));
    const PortInfo a = Adapter("/dev/ttyUSB0", "A10K");
    const std::string fields =
        "\"path\": \"/dev/ttyUSB0\", \"description\": \"USB serial adapter\", \"maker\": "
        "\"FTDI\", \"model\": \"FT232R USB UART\", \"serial_number\": \"A10K\", \"usb_id\": "
        "\"0403:6001\", \"stable_name\": \"" +
        a.stableName + "\", \"console\": false}\n";
    bench.PortsNow({onBoard, a});
    ASSERT_TRUE(bench.Printed("{\"event\": \"added\", " + fields));
    bench.PortsNow({onBoard});
    ASSERT_TRUE(bench.Printed("{\"event\": \"removed\", " + fields));
    EXPECT_EQ(bench.Stop(), 130);
}

// The program itself: the machine's list, written out at once into the pipe, and Ctrl-C ends it
// with 130 as a shell expects.
TEST(PortsWatch, CtrlCEndsTheProgram) {
    const CliResult list = RunCli({"ports", "--json"});
    ASSERT_EQ(list.status, 0) << list.err;
    const size_t open = list.out.find('{'), close = list.out.find('}');
    if (open == std::string::npos) GTEST_SKIP() << "this machine has no serial port to list";
    const std::string first = list.out.substr(open, close - open + 1);

    CliProcess cli({"ports", "--watch", "--json"});
    cli.WaitForLine("{\"event\": \"present\", " + first.substr(1), 30s);
    cli.Signal(SIGINT);
    const CliResult r = cli.Wait();
    EXPECT_EQ(r.status, 130);
    EXPECT_EQ(r.err, "");
}

}  // namespace
