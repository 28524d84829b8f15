// Opening, configuring, closing and waiting on a port, with the Win32 communications calls.
//
// A port is opened as \\.\COMn (the plain name reaches only COM1 to COM9), exclusively and for
// overlapped I/O only, with 4096-byte queues, a DCB of 115200 8N1, raw bytes, DTR on, RTS off
// and no flow control, and the time-outs of port.h in COMMTIMEOUTS, whose rules are the same.
// Transfers (transfers_win32.cpp) are overlapped requests registered with the port while they
// are pending; AbortPortIo cancels exactly those with CancelIoEx.
//
// Under Wine, which the tests run on, some calls behave differently from Windows; each is
// handled where it shows: a read interval of MAXDWORD (a "return at once" mode) is never
// handed to the driver, since Wine leaves such reads pending; a pending WaitCommEvent is ended
// by setting the mask, since CancelIoEx does not end it there; and Wine's input events for
// bytes that were already waiting when a line-event wait began are answered by
// WineInputEvents.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <set>

#include "serial/exceptions.h"
#include "serial/port_refusal_win32.h"
#include "serial/port_state_win32.h"
#include "text/translate.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

PortRegistry<PortState> registry;
std::atomic<int> nextHandle{1};

std::string Reason(const std::string& name, const std::string& what) {
    return Fill(Tr("Port", "Cannot open port \"%1\": %2"), {name, what});
}

// The system's own words for an error, in UTF-8 (in the user's language, which the ANSI code
// page would garble), without the closing full stop and line break.
std::string SystemText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string result;
    const int size = length ? WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length),
                                                  nullptr, 0, nullptr, nullptr)
                            : 0;
    if (size > 0) {
        result.resize(static_cast<size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), result.data(), size,
                            nullptr, nullptr);
    } else {
        result = "error " + std::to_string(error);
    }
    LocalFree(text);
    while (!result.empty() &&
           (std::isspace(static_cast<unsigned char>(result.back())) || result.back() == '.')) {
        result.pop_back();
    }
    return result;
}

bool Taken(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_BUSY;
}

// The ports whose last open was refused as taken, by upper-case name: the doctor's finding after
// a failed open rests on it.
class Refusals {
  public:
    void Record(const std::string& name, bool taken) {
        std::lock_guard lock(mutex_);
        if (taken) {
            taken_.insert(Key(name));
        } else {
            taken_.erase(Key(name));
        }
    }
    bool Held(const std::string& name) {
        std::lock_guard lock(mutex_);
        return taken_.count(Key(name)) > 0;
    }

  private:
    static std::string Key(std::string name) {
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }
    std::mutex mutex_;
    std::set<std::string> taken_;
};
Refusals refusals;

std::string OpenFailure(const std::string& name, DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return Reason(name, Tr("Port",
                                   "no such port (the Device Manager lists the ports under "
                                   "\"Ports (COM & LPT)\")"));
        default:
            return Reason(
                name, Taken(error) ? Tr("Port", "in use by another program") : SystemText(error));
    }
}

// what: a text of the catalogue with the system's reason as %1.
std::string Refused(const std::string& name, const char* what) {
    const DWORD error = GetLastError();
    return Reason(name, Fill(Tr("Port", what), {SystemText(error)}));
}

// A device name such as COM3 or COM10 is opened as \\.\COM10, since only COM1 to COM9 open by
// their plain names; a path (with a separator or a drive) is opened as it is.
std::string DevicePath(const std::string& name) {
    return name.find_first_of("\\/:") == std::string::npos ? "\\\\.\\" + name : name;
}

// Every flag of the DCB is set here, so nothing that the driver had switched on stays on.
void ApplyLineSettings(DCB& dcb) {
    dcb.DCBlength = sizeof dcb;
    dcb.BaudRate = CBR_115200;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fAbortOnError = FALSE;
    dcb.fDummy2 = 0;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    dcb.EvtChar = 0;
}

// Bytes waiting in the input queue, or -1 when the port cannot tell.
long QueuedInput(HANDLE device) {
    DWORD errors = 0;
    COMSTAT status{};
    return ClearCommError(device, &errors, &status) ? static_cast<long>(status.cbInQue) : -1;
}

// One WaitCommEvent on the port with an event of its own. Ending it sets the mask to 0, which
// ends a wait that is still pending, and reaps it, so its block is never released while the wait
// is pending.
class CommEventWait {
  public:
    explicit CommEventWait(HANDLE device) : device_(device) {
        overlapped_.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    }
    ~CommEventWait() {
        End();
        SetCommMask(device_, 0);
        if (overlapped_.hEvent) CloseHandle(overlapped_.hEvent);
    }
    CommEventWait(const CommEventWait&) = delete;
    CommEventWait& operator=(const CommEventWait&) = delete;

    // Watches the events of mask; false when the wait cannot start.
    bool Arm(DWORD mask) {
        End();
        if (!overlapped_.hEvent) return false;
        ResetEvent(overlapped_.hEvent);
        SetCommMask(device_, mask);
        events_ = 0;
        if (!WaitCommEvent(device_, &events_, &overlapped_) && GetLastError() != ERROR_IO_PENDING) {
            return false;
        }
        armed_ = true;
        return true;
    }
    bool Armed() const { return armed_; }
    HANDLE Event() const { return overlapped_.hEvent; }

    // Once the event is signalled: the events that ended the wait; false when it failed.
    bool Take(DWORD& events) {
        DWORD unused = 0;
        armed_ = false;
        const bool ok = GetOverlappedResult(device_, &overlapped_, &unused, FALSE);
        events = events_;
        return ok;
    }

  private:
    // Setting the mask ends a pending wait; CancelIoEx is for drivers that need it, since it
    // does not end one under Wine.
    void End() {
        if (!armed_) return;
        SetCommMask(device_, 0);
        CancelIoEx(device_, &overlapped_);
        DWORD unused = 0;
        GetOverlappedResult(device_, &overlapped_, &unused, TRUE);
        armed_ = false;
    }

    HANDLE device_;
    OVERLAPPED overlapped_{};
    DWORD events_ = 0;
    bool armed_ = false;
};

// Where Wine's line events differ from Windows', in one place; on Windows none of it comes
// into play, since there the driver's input event already means new input.
//
// Wine signals EV_RXCHAR for bytes that were already queued when the wait began (Windows only
// for bytes that arrive during it), and the wait counts only what arrives during it. So:
// - an input event counts only when the queue grew past what waited at the start;
// - after one that did not (Wine's stale event), the driver's input events can no longer tell
//   old bytes from new: the wait counts the queue itself every slice instead;
// - that event ended the driver's wait, which also watched carrier detect: it is armed again
//   for EV_RLSD alone, so a carrier change still ends the wait at once.
class WineInputEvents {
  public:
    enum class Signal { NewInput, Stale, RearmFailed };

    WineInputEvents(HANDLE device, DWORD mask)
        : device_(device),
          mask_(mask),
          watch_(mask & (LineEventRxChar | LineEventRxFlag)),
          waiting_(watch_ ? QueuedInput(device) : 0) {}

    bool Valid() const { return waiting_ >= 0; }
    // The queue is counted, so the wait must look at it every slice.
    bool Counting() const { return counting_; }

    // While counting: whether bytes came since the wait began.
    bool CountedNewInput() {
        if (!counting_) return false;
        const long now = QueuedInput(device_);
        if (now > waiting_) return true;
        if (now >= 0) waiting_ = now;  // someone read the queue meanwhile
        return false;
    }

    // The driver's wait ended with an event other than a carrier change.
    Signal DriverSignalled(CommEventWait& wait) {
        if (watch_ && QueuedInput(device_) > waiting_) return Signal::NewInput;
        counting_ = watch_;
        if ((mask_ & LineEventRlsd) && !wait.Arm(LineEventRlsd)) return Signal::RearmFailed;
        return Signal::Stale;
    }

  private:
    HANDLE device_;
    DWORD mask_;
    bool watch_;    // the caller waits for input
    long waiting_;  // bytes queued that do not count: at the start, then as counted
    bool counting_ = false;
};

}  // namespace

std::shared_ptr<PortState> FindPort(int handle) {
    return registry.Find(handle);
}

size_t PendingRequests(int handle) {
    auto port = FindPort(handle);
    if (!port) return 0;
    std::lock_guard lock(port->mutex);
    return port->pending.size();
}

namespace {

// The thread's completion event, made by its first request and closed when the thread ends. A
// thread runs one transfer at a time and reaps it before the next, so its requests can share it:
// manual reset, starting a transfer resets it, its end signals it.
HANDLE ThreadEvent() {
    struct Event {
        HANDLE handle = nullptr;
        ~Event() {
            if (handle) CloseHandle(handle);
        }
    };
    thread_local Event event;
    if (!event.handle) event.handle = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    return event.handle;
}

}  // namespace

AsyncRequest::AsyncRequest(std::shared_ptr<PortState> port) : port_(std::move(port)) {
    overlapped_.hEvent = ThreadEvent();
    if (!overlapped_.hEvent) return;
    std::lock_guard lock(port_->mutex);
    port_->pending.insert(this);
}

AsyncRequest::~AsyncRequest() {
    if (!overlapped_.hEvent) return;
    {
        std::lock_guard lock(port_->mutex);
        port_->pending.erase(this);
    }
    if (inFlight_) {
        CancelIoEx(port_->device, &overlapped_);
        DWORD unused = 0;
        GetOverlappedResult(port_->device, &overlapped_, &unused, TRUE);
    }
}

void AsyncRequest::Started() {
    inFlight_ = true;
    std::lock_guard lock(port_->mutex);
    if (aborted_) CancelIoEx(port_->device, &overlapped_);
}

void AsyncRequest::Abort() {
    aborted_ = true;
    CancelIoEx(port_->device, &overlapped_);  // fails harmlessly when not started yet
}

bool AsyncRequest::AbortedHere() {
    std::lock_guard lock(port_->mutex);
    return aborted_;
}

bool OpenPort(int& handle, const std::string& name, CommTimeouts& timeouts, LineSettings& settings,
              std::string* why) {
    auto fail = [&handle, why](std::string text) {
        if (handle != InvalidHandle) ClosePort(handle);
        handle = InvalidHandle;
        if (why) *why = std::move(text);
        return false;
    };
    handle = InvalidHandle;
    if (name.empty()) return fail(Reason(name, Tr("Port", "no port name given")));
    HANDLE device = CreateFileA(DevicePath(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    const DWORD error = device == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    refusals.Record(name, Taken(error));
    if (device == INVALID_HANDLE_VALUE) return fail(OpenFailure(name, error));
    handle = nextHandle++;
    registry.Add(handle, std::make_shared<PortState>(device));

    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (GetFileType(device) != FILE_TYPE_CHAR || !GetCommState(device, &dcb)) {
        return fail(Reason(name, Tr("Port", "not a serial port")));
    }
    if (!SetupComm(device, 4096, 4096))
        return fail(Refused(name, TrNoop("Port", "queue sizes refused: %1")));
    ApplyLineSettings(dcb);
    if (!SetCommState(device, &dcb))
        return fail(Refused(name, TrNoop("Port", "line settings refused: %1")));
    if (!SetCommTimeouts(handle, NormalTimeoutValues))
        return fail(Refused(name, TrNoop("Port", "time-outs refused: %1")));
    if (!SetCommMask(device, 0))
        return fail(Refused(name, TrNoop("Port", "event mask refused: %1")));
    PurgeComm(device, PURGE_RXCLEAR | PURGE_TXCLEAR);  // what came before we listened is not ours
    settings = {115200, 8, false, 1, false, true, false};
    timeouts = NormalTimeoutValues;
    return true;
}

bool RefusedAsHeld(const std::string& name) {
    return refusals.Held(name);
}

bool ClosePort(int handle) {
    auto port = registry.Remove(handle);
    if (!port) return false;
    std::lock_guard lock(port->mutex);
    for (AsyncRequest* request : port->pending)
        request->Abort();
    return true;
}

bool GetCommTimeouts(int handle, CommTimeouts& timeouts) {
    auto port = FindPort(handle);
    COMMTIMEOUTS t{};
    if (!port || !::GetCommTimeouts(port->device, &t)) return false;
    timeouts = {t.ReadIntervalTimeout, t.ReadTotalTimeoutMultiplier, t.ReadTotalTimeoutConstant,
                t.WriteTotalTimeoutMultiplier, t.WriteTotalTimeoutConstant};
    return true;
}

bool SetCommTimeouts(int handle, const CommTimeouts& timeouts) {
    auto port = FindPort(handle);
    if (!port) return false;
    // An interval of MAXDWORD would be one of Windows' "return at once" modes; here it is
    // simply the longest interval there is.
    COMMTIMEOUTS t{std::min<DWORD>(timeouts.ReadIntervalTimeout, MAXDWORD - 1),
                   timeouts.ReadTotalTimeoutMultiplier, timeouts.ReadTotalTimeoutConstant,
                   timeouts.WriteTotalTimeoutMultiplier, timeouts.WriteTotalTimeoutConstant};
    return ::SetCommTimeouts(port->device, &t);
}

bool PurgePort(int handle) {
    auto port = FindPort(handle);
    return port && PurgeComm(port->device, PURGE_RXCLEAR | PURGE_TXCLEAR);
}

bool TransmitCommChar(int handle, char byte) {
    auto port = FindPort(handle);
    return port && ::TransmitCommChar(port->device, byte);
}

void AbortPortIo(int handle) {
    auto port = FindPort(handle);
    if (!port) throw EAbort("Abort com operation");
    std::lock_guard lock(port->mutex);
    for (AsyncRequest* request : port->pending)
        request->Abort();
}

bool WaitLineEvent(int handle, uint32_t mask, uint32_t timeoutMs, const WaitIdle& idle) {
    auto port = FindPort(handle);
    if (!port) return false;
    const HANDLE device = port->device;
    const auto deadline = Clock::now() + milliseconds(timeoutMs);

    WineInputEvents input(device, mask);
    if (!input.Valid()) return false;
    CommEventWait wait(device);
    if (!wait.Arm(mask)) return false;

    for (;;) {
        if (input.CountedNewInput()) return true;
        auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        const DWORD slice =
            static_cast<DWORD>(idle || input.Counting() ? std::min<long long>(left, 25) : left);
        if (!wait.Armed()) {
            Sleep(slice);
        } else if (DWORD woke = WaitForSingleObject(wait.Event(), slice); woke == WAIT_OBJECT_0) {
            DWORD events = 0;
            if (!wait.Take(events)) return false;
            if (events & LineEventRlsd) return true;
            switch (input.DriverSignalled(wait)) {
                case WineInputEvents::Signal::NewInput:
                    return true;
                case WineInputEvents::Signal::RearmFailed:
                    return false;
                case WineInputEvents::Signal::Stale:
                    break;
            }
        } else if (woke != WAIT_TIMEOUT) {
            return false;
        }
        if (idle && !idle()) return false;
    }
}
