// The pseudo-terminal pair under Wine: this test listens on a loopback port, starts the native
// helper with that port's number (Wine runs a Linux program started this way as it is), and
// takes the connection the helper makes. The helper's first line names the COM port that maps
// its terminal; every byte after it is the line itself.
#include <winsock2.h>
#include <ws2tcpip.h>
// winsock2.h before windows.h
#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "support/pty_pair.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Windows' sockets start once per process.
void StartSockets() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) throw std::runtime_error("WSAStartup failed");
}

// Whether the socket becomes readable within timeout.
bool Readable(SOCKET socket, milliseconds timeout) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket, &set);
    timeval limit{static_cast<long>(timeout.count() / 1000),
                  static_cast<long>(timeout.count() % 1000 * 1000)};
    return select(0, &set, nullptr, nullptr, &limit) == 1;
}

// A few kilobytes of buffer on each side, so that a program writing to a line that nobody
// reads fills it soon, as it would fill a real port's queue.
constexpr int kSmallBuffer = 4096;

}  // namespace

PtyPair::PtyPair() {
    StartSockets();
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener == INVALID_SOCKET) throw std::runtime_error("socket failed");
    setsockopt(listener, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&kSmallBuffer),
               sizeof kSmallBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        closesocket(listener);
        throw std::runtime_error("cannot listen on the loopback interface");
    }

    std::string command =
        std::string(TROVELIN_LINE_PEER_PATH) + " " + std::to_string(ntohs(address.sin_port));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        closesocket(listener);
        throw std::runtime_error("cannot start " + command);
    }
    CloseHandle(process.hThread);
    helper_ = process.hProcess;

    const bool called = Readable(listener, milliseconds(10000));
    master_ = called ? accept(listener, nullptr, nullptr) : INVALID_SOCKET;
    closesocket(listener);
    if (master_ == INVALID_SOCKET) throw std::runtime_error(command + " did not connect");
    std::string first;
    while (first.empty() || first.back() != '\n') {
        std::string byte = Receive(1, milliseconds(10000));
        if (byte.empty()) throw std::runtime_error(command + " named no port");
        first += byte;
    }
    slavePath_ = first.substr(0, first.size() - 1);
}

PtyPair::~PtyPair() {
    CloseMaster();
    CloseHandle(helper_);
}

void PtyPair::Send(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        int n = send(master_, bytes.data() + done, static_cast<int>(bytes.size() - done), 0);
        if (n <= 0) throw std::runtime_error("the line peer is gone");
        done += static_cast<size_t>(n);
    }
}

std::string PtyPair::Receive(size_t count, milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    std::string out;
    while (out.size() < count) {
        auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
        if (left.count() <= 0 || !Readable(master_, left)) break;
        char buffer[4096];
        int n =
            recv(master_, buffer, static_cast<int>(std::min(sizeof buffer, count - out.size())), 0);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

std::string PtyPair::ReceiveUntilQuiet(milliseconds quiet) {
    std::string out;
    while (Readable(master_, quiet)) {
        char buffer[4096];
        int n = recv(master_, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

// The helper hangs up the terminal when the connection ends; waiting for its end makes that
// certain before this returns.
void PtyPair::CloseMaster() {
    if (master_ == INVALID_SOCKET) return;
    closesocket(master_);
    master_ = INVALID_SOCKET;
    WaitForSingleObject(helper_, 10000);
}
