// trovelin-bench-parallel: a load into N receivers at once, each line paced at 115200 baud, and
// what it costs.
//
// For each N (1, 2, 4, 8 unless --ports says otherwise), N virtual boot loaders paced at 115200
// baud 8N1 and one trovelin-cli that loads the same image (256 KiB, or --kib N) into all of
// them, one thread a port, as a technician's bench would:
//   - each port's payload rate, from its "START" line to its "Wait until flash write" line (the
//     time stamps are taken as the lines arrive on the program's standard output), as a share
//     of the line's bound: 1024 payload bytes for every 1030 bytes on the line, 11,453 B/s;
//   - the program's CPU (user and system, from the kernel's account of the child) per port, as
//     a share of one core over the program's run, and in seconds per MiB loaded.
// Beside each row a reference row does the same exchange bare, N threads in this process, each
// with blocking reads and writes on its own terminal and nothing else: it shows what the
// pseudo-terminals and the virtual receivers allow on the machine at hand with N lines busy.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/bare_io.h"
#include "transfer/transfer_block.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double BoundBytesPerSecond = 115200.0 / 10 * 1024 / 1030;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double CpuSeconds(const rusage& usage) {
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// A program started with its standard output on a pipe.
class Child {
  public:
    Child(const std::string& program, const std::vector<std::string>& args) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int failed =
            posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (failed) throw std::runtime_error("cannot start " + program);
        output_ = fdopen(out[0], "r");
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        fclose(output_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line of its output without the line feed; false at its end.
    bool ReadLine(std::string& line) {
        char buffer[4096];
        if (!fgets(buffer, sizeof buffer, output_)) return false;
        line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return true;
    }
    // Waits for its end; the CPU it used.
    double Reap() {
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        pid_ = -1;
        return CpuSeconds(usage);
    }

  private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

// A paced virtual boot loader, at its prompt from the start; its first line is its terminal.
struct Receiver {
    Receiver() : sim(TROVELIN_SIM_PATH, {"--esc", "0", "--flash-delay", "0", "--pace", "115200"}) {
        if (!sim.ReadLine(path)) throw std::runtime_error("no terminal from the sim");
    }
    Child sim;
    std::string path;
};

struct Run {
    std::vector<double> rates;  // each port's, in payload bytes per second
    double cpuSeconds = 0;      // all ports together
    double wallSeconds = 0;
};

// trovelin-cli loading image into every receiver; the ports from a file, as on a bench (and so
// one port alone is loaded the same way as several).
Run Ours(std::vector<Receiver>& receivers, const std::string& image, uint32_t size) {
    const std::string list = image + ".ports";
    {
        FILE* out = std::fopen(list.c_str(), "w");
        for (const auto& r : receivers)
            std::fprintf(out, "%s\n", r.path.c_str());
        std::fclose(out);
    }

    std::map<std::string, Clock::time_point> started, finished;
    const auto begin = Clock::now();
    Child cli(TROVELIN_CLI_PATH, {"load", "--ports-from", list, image});
    for (std::string line; cli.ReadLine(line);) {
        const size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        const std::string port = line.substr(0, colon), text = line.substr(colon + 2);
        if (text == "START") started[port] = Clock::now();
        if (text == "Wait until flash write") finished[port] = Clock::now();
    }
    Run run;
    run.cpuSeconds = cli.Reap();
    run.wallSeconds = Seconds(Clock::now() - begin);
    std::remove(list.c_str());
    for (const auto& r : receivers) {
        const bool done = started.count(r.path) && finished.count(r.path);
        run.rates.push_back(done ? size / Seconds(finished[r.path] - started[r.path]) : 0);
    }
    return run;
}

// The exchange done bare on one terminal: the payload rate.
double BareLoad(const std::string& path, const std::vector<TransferBlock>& blocks) {
    int fd = OpenBare(path);
    char command[32];
    std::snprintf(command, sizeof command, "UPDATE %zX\r\n", blocks.size() * 1024);
    WriteAll(fd, command, std::strlen(command));
    ReadUntil(fd, "\r\nC");
    const auto started = Clock::now();
    uint8_t reply = 0;
    for (const auto& block : blocks) {
        WriteAll(fd, block.data(), block.size());
        ReadAll(fd, &reply, 1);
        if (reply != ControlByteAck) std::fprintf(stderr, "reference: a block was refused\n");
    }
    WriteAll(fd, &ControlByteEot, 1);
    ReadAll(fd, &reply, 1);
    const double seconds = Seconds(Clock::now() - started);
    ReadUntil(fd, "\r\n>");
    close(fd);
    return blocks.size() * 1024 / seconds;
}

Run Reference(std::vector<Receiver>& receivers, const std::vector<TransferBlock>& blocks) {
    Run run;
    run.rates.resize(receivers.size());
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const auto begin = Clock::now();
    std::vector<std::thread> threads;
    for (size_t i = 0; i < receivers.size(); ++i) {
        threads.emplace_back([&, i] { run.rates[i] = BareLoad(receivers[i].path, blocks); });
    }
    for (auto& thread : threads)
        thread.join();
    run.wallSeconds = Seconds(Clock::now() - begin);
    getrusage(RUSAGE_SELF, &after);
    run.cpuSeconds = CpuSeconds(after) - CpuSeconds(before);
    return run;
}

void PrintRow(const char* what, size_t ports, const Run& run, uint32_t size) {
    const auto [low, high] = std::minmax_element(run.rates.begin(), run.rates.end());
    double mean = 0;
    for (double rate : run.rates)
        mean += rate / run.rates.size();
    const double cpuPerPort = run.cpuSeconds / ports;
    std::printf("%-9s %5zu %10.2f %10.2f %10.2f %12.2f %13.3f\n", what, ports,
                100 * *low / BoundBytesPerSecond, 100 * mean / BoundBytesPerSecond,
                100 * *high / BoundBytesPerSecond, 100 * cpuPerPort / run.wallSeconds,
                cpuPerPort * (1 << 20) / size);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t size = 256 * 1024;
    std::vector<size_t> counts = {1, 2, 4, 8};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--kib")) {
            size = static_cast<uint32_t>(std::stoul(argv[i + 1])) * 1024;
        } else if (!std::strcmp(argv[i], "--ports")) {
            counts.clear();
            for (const char* p = argv[i + 1]; *p; p += *p == ',') {
                char* end = nullptr;
                counts.push_back(std::strtoul(p, &end, 10));
                p = end;
            }
        } else {
            std::fprintf(stderr, "usage: %s [--kib N] [--ports 1,2,4,8]\n", argv[0]);
            return 2;
        }
    }

    char dir[] = "/tmp/trovelin-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    const std::string image = std::string(dir) + "/image.bin";
    std::vector<TransferBlock> blocks;
    {
        FILE* out = std::fopen(image.c_str(), "wb");
        for (uint32_t k = 0; k < size / 1024; ++k) {
            for (uint32_t i = 0; i < 1024; ++i)
                TransferBuffer[i] = static_cast<uint8_t>(((k * 1024 + i) * 2654435761u) >> 24);
            std::fwrite(TransferBuffer, 1, 1024, out);
            blocks.push_back(MakeTransferBlock(static_cast<uint8_t>(k + 1)));
        }
        std::fclose(out);
    }

    std::printf("%-9s %5s %10s %10s %10s %12s %13s\n", "", "ports", "min %", "mean %", "max %",
                "CPU/port %", "CPU s/MiB/port");
    for (size_t n : counts) {
        {
            std::vector<Receiver> receivers(n);
            PrintRow("trovelin", n, Ours(receivers, image, size), size);
        }
        std::vector<Receiver> receivers(n);
        PrintRow("reference", n, Reference(receivers, blocks), size);
    }
    std::remove(image.c_str());
    rmdir(dir);
    return 0;
}
