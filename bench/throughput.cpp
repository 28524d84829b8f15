// trovelin-bench: the transfer rate and the CPU it costs, through the window's own workers.
//
// For a 1 MiB image in each direction ("Load to IRD" into the virtual boot loader, "Load from
// IRD" from the virtual source receiver), over a pseudo-terminal:
//   - unpaced: payload bytes per second and CPU seconds per MiB used by this process (the
//     window's thread and the worker; the virtual receiver runs in its own process);
//   - paced by the virtual receiver at 115200 baud 8N1: the payload rate as a share of the
//     protocol's bound (1024 payload bytes for every 1030 bytes on the line), and this
//     process's CPU as a share of one core.
// The rate is taken from the "START" line to the line that follows the last block ("Wait until
// flash write" after the acknowledged end of a load, "Done" after a receive), so the dialogue
// and the closing texts, which do not depend on us, stay out of it. Each row has a reference row
// beside it: the same job as a bare C loop, with blocking reads and writes and nothing else (per
// block when loading: a read of the file, the checksum, one write of the block and one read of
// its answer; when receiving: reads of the block, the checksum, one write of its ACK and one of
// the file, flushed to the disk at the end), which shows what the pseudo-terminal and the
// virtual receiver allow, and the least CPU the job can cost. Our CPU is also given as a
// multiple of the reference's, and split: the worker's share is what the transfer itself costs,
// the rest is the window's thread (its progress display).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTextBlock>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bare_io.h"
#include "serial/port.h"
#include "transfer/transfer_block.h"
#include "ui/qt/application.h"
#include "ui/qt/form1.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
// The image size: 1 MiB, or --kib N for a quicker look.
uint32_t ImageSize = 1 << 20;
constexpr double Baud = 115200;
constexpr double BoundBytesPerSecond = Baud / 10 * 1024 / 1030;

// Where the virtual receivers link their terminals.
std::string LinkDir;

// The virtual receiver as a child process, its terminal linked into LinkDir. Its event lines
// go nowhere: a pipe that nobody reads would stop it on a long transfer, and reading it would
// cost this process CPU that the rows count.
class Receiver {
  public:
    explicit Receiver(std::vector<std::string> args) : link_(LinkDir + "/ird") {
        args.insert(args.end(), {"--link", link_});
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv{const_cast<char*>(TROVELIN_SIM_PATH)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, TROVELIN_SIM_PATH, &actions, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start " TROVELIN_SIM_PATH);
        }
        posix_spawn_file_actions_destroy(&actions);
        for (int tries = 0; access(link_.c_str(), F_OK) != 0; ++tries) {
            if (tries == 1000) throw std::runtime_error("no terminal from the sim");
            usleep(10000);
        }
    }
    ~Receiver() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& Path() const { return link_; }

  private:
    pid_t pid_ = -1;
    std::string link_;
};

double CpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

struct Measurement {
    double payloadSeconds = 0;  // from "START" to the end of the blocks
    double wallSeconds = 0;     // the whole operation
    double cpuSeconds = 0;      // this process, the whole operation
    double workerSeconds = -1;  // of it, what was not the window's thread; -1: no worker
    bool ok = false;
};

// The window as the program shows it, but with its file dialog answered, silent, its error
// boxes printed, and the user's remembered folders left alone.
class BenchWindow : public TForm1 {
  public:
    BenchWindow() { Logic().Folders = nullptr; }
    std::string file;
    std::string ChooseFile(const FileDialogSettings&, const std::string&) override { return file; }
    void Beep() override {}
    void ShowErrorBox(const std::string& text) override { std::cerr << text << "\n"; }
};

// Runs one transfer through the window and times it.
Measurement Run(bool load, bool paced, const std::string& image, const std::string& saved) {
    std::vector<std::string> args;
    if (load) {
        args = {"--esc", "0", "--out", saved, "--flash-delay", "0"};
    } else {
        args = {"--role", "source", "--once", "--in", image};
    }
    if (paced) args.insert(args.end(), {"--pace", "115200"});
    Receiver receiver(args);

    BenchWindow form;
    form.FormCreate({QString::fromStdString(receiver.Path())});
    form.file = load ? image : saved;

    Measurement m;
    Clock::time_point started, finished;
    QObject::connect(form.Log, &QPlainTextEdit::textChanged, [&] {
        const QString line = form.Log->document()->lastBlock().text();
        if (line == "START") started = Clock::now();
        if (line == (load ? "Wait until flash write" : "Done")) finished = Clock::now();
    });

    const double cpuBefore = CpuSeconds();
    const double windowBefore = CpuSeconds(RUSAGE_THREAD);
    const auto begin = Clock::now();
    if (load) {
        form.BLoad->click();
    } else {
        form.BSave->click();
        form.BDl->click();
    }
    while (!form.BLoad->isEnabled()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    m.wallSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
    m.cpuSeconds = CpuSeconds() - cpuBefore;
    m.workerSeconds = m.cpuSeconds - (CpuSeconds(RUSAGE_THREAD) - windowBefore);
    m.payloadSeconds = std::chrono::duration<double>(finished - started).count();
    m.ok = load ? form.Logic().SendWorker->Completed() : form.Logic().ReceiveWorker->Completed();
    ClosePort(PortHandle);
    return m;
}

Measurement ReferenceLoad(const std::string& image, bool paced) {
    std::vector<std::string> args{"--esc", "0", "--flash-delay", "0"};
    if (paced) args.insert(args.end(), {"--pace", "115200"});
    Receiver receiver(args);
    int fd = OpenBare(receiver.Path());
    Measurement m;
    const double cpuBefore = CpuSeconds();
    const auto begin = Clock::now();
    char hex[32];
    std::snprintf(hex, sizeof hex, "UPDATE %X\r\n", ImageSize);
    WriteAll(fd, hex, std::strlen(hex));
    ReadUntil(fd, "\r\nC");
    const auto started = Clock::now();
    m.ok = true;
    uint8_t reply = 0;
    int file = open(image.c_str(), O_RDONLY);
    for (uint32_t k = 1; k <= ImageSize / 1024; ++k) {
        ReadAll(file, TransferBuffer, 1024);
        const TransferBlock block = MakeTransferBlock(static_cast<uint8_t>(k));
        WriteAll(fd, block.data(), block.size());
        ReadAll(fd, &reply, 1);
        m.ok = m.ok && reply == ControlByteAck;
    }
    close(file);
    WriteAll(fd, &ControlByteEot, 1);
    ReadAll(fd, &reply, 1);
    m.payloadSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    ReadUntil(fd, "\r\n>");
    m.wallSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
    m.cpuSeconds = CpuSeconds() - cpuBefore;
    close(fd);
    return m;
}

Measurement ReferenceReceive(const std::string& image, const std::string& saved, bool paced) {
    std::vector<std::string> args{"--role", "source", "--once", "--in", image};
    if (paced) args.insert(args.end(), {"--pace", "115200"});
    Receiver receiver(args);
    int fd = OpenBare(receiver.Path());
    Measurement m;
    const double cpuBefore = CpuSeconds();
    const auto begin = Clock::now();
    for (;;) {
        std::string line = ReadUntil(fd, "\r\n");
        if (line.find("\x1B\r\n") != std::string::npos) {
            WriteAll(fd, ">", 1);
        } else if (line.find("IDENT") != std::string::npos) {
            WriteAll(fd, "NEC EMMA2L Ref  \r\n>", 19);
        } else if (line.find("VER") != std::string::npos) {
            WriteAll(fd, "081302\r\n>", 9);
        } else if (line.find("UPD") != std::string::npos) {
            break;
        }
    }
    WriteAll(fd, "\r\n\r\nC", 5);
    const auto started = Clock::now();
    m.ok = true;
    int file = open(saved.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    TransferBlock block;
    for (uint32_t k = 0; k < ImageSize / 1024; ++k) {
        ReadAll(fd, block.data(), block.size());
        std::copy(block.begin() + 3, block.begin() + 1027, TransferBuffer);
        m.ok = m.ok && BlockChecksum(1024) == ((block[1027] << 8) | block[1028]);
        WriteAll(fd, &ControlByteAck, 1);
        WriteAll(file, TransferBuffer, 1024);
    }
    m.ok = fsync(file) == 0 && close(file) == 0 && m.ok;
    m.payloadSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    WriteAll(fd, &ControlByteAck, 1);
    WriteAll(fd, "Update Start\r\nDone\r\n>", 21);
    m.wallSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
    m.cpuSeconds = CpuSeconds() - cpuBefore;
    close(fd);
    return m;
}

double CpuPerMiB(double seconds) {
    return seconds * (1 << 20) / ImageSize;
}

// reference: the bare loop's row that ours is measured against, or null for that row itself.
void PrintRow(const char* line, const char* direction, const Measurement& m, bool paced,
              const Measurement* reference = nullptr) {
    const double rate = ImageSize / m.payloadSeconds;
    char bound[16] = "-";
    char core[16] = "-";
    char worker[16] = "-";
    char times[16] = "-";
    char workerTimes[16] = "-";
    if (paced) {
        std::snprintf(bound, sizeof bound, "%.2f", 100 * rate / BoundBytesPerSecond);
        std::snprintf(core, sizeof core, "%.2f", 100 * m.cpuSeconds / m.wallSeconds);
    }
    if (m.workerSeconds >= 0) {
        std::snprintf(worker, sizeof worker, "%.4f", CpuPerMiB(m.workerSeconds));
    }
    if (reference) {
        std::snprintf(times, sizeof times, "%.2f", m.cpuSeconds / reference->cpuSeconds);
        std::snprintf(workerTimes, sizeof workerTimes, "%.2f",
                      m.workerSeconds / reference->cpuSeconds);
    }
    std::printf("%-9s %-9s %12.0f %10.4f %8s %7s %7s %8s %7s%s\n", line, direction, rate,
                CpuPerMiB(m.cpuSeconds), worker, times, workerTimes, bound, core,
                m.ok ? "" : "  (transfer failed)");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);

    // Optional filters: --paced, --unpaced, --load, --receive; --kib N for another size.
    const QStringList only = QCoreApplication::arguments().mid(1);
    if (int at = only.indexOf("--kib"); at >= 0) ImageSize = only.value(at + 1).toUInt() * 1024;
    char dir[] = "/tmp/trovelin-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    LinkDir = dir;
    const std::string image = std::string(dir) + "/image.bin";
    const std::string saved = std::string(dir) + "/saved.bin";
    {
        std::ofstream out(image, std::ios::binary);
        for (uint32_t i = 0; i < ImageSize; ++i)
            out.put(static_cast<char>((i * 2654435761u) >> 24));
    }

    auto wanted = [&](const char* a, const char* b, bool first) {
        if (!only.contains(a) && !only.contains(b)) return true;
        return only.contains(first ? a : b);
    };
    // CPU in seconds per MiB: the whole process, and the worker alone (the rest is the window's
    // thread); each as a multiple of the reference's; then the bound and the share of a core.
    std::printf("%-9s %-9s %12s %10s %8s %7s %7s %8s %7s\n", "line", "direction", "payload B/s",
                "CPU/MiB", "worker", "x ref", "w x ref", "% bound", "% core");
    for (bool paced : {false, true}) {
        for (bool load : {true, false}) {
            if (!wanted("--paced", "--unpaced", paced) || !wanted("--load", "--receive", load)) {
                continue;
            }
            const char* direction = load ? "load" : "receive";
            const Measurement ours = Run(load, paced, image, saved);
            const Measurement bare =
                load ? ReferenceLoad(image, paced) : ReferenceReceive(image, saved, paced);
            PrintRow(paced ? "115200" : "unpaced", direction, ours, paced, &bare);
            PrintRow("reference", direction, bare, paced);
        }
    }
    std::remove(image.c_str());
    std::remove(saved.c_str());
    rmdir(dir);
    return 0;
}
