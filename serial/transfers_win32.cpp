// The blocking transfers on Win32: each call is one overlapped ReadFile or WriteFile with a
// request of its own, waited for without limit. The port's COMMTIMEOUTS end it early with the
// count so far, AbortPortIo cancels it (EAbort "Abort Async"), and a device that went away
// refuses it (EPortGone).
//
// Wine ends a read whose total time-out passed before any byte came with ERROR_TIMEOUT, where
// Windows reports success with 0 bytes: both are 0 bytes here. A cancelled read may already
// have taken bytes from the queue into the caller's buffer; like any aborted transfer, it
// reports none of them.
#include "serial/port_state_win32.h"
#include "serial/transfer_failure.h"

namespace {

constexpr DWORD ErrorNoSuchDevice = 433;  // ERROR_NO_SUCH_DEVICE, which MinGW's headers lack

// How Windows' drivers answer for a device that is no longer there, and how Wine answers for a
// pseudo-terminal whose other end was closed (ERROR_BROKEN_PIPE on reads, ERROR_NOT_READY on
// writes).
bool DeviceGone(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_DEV_NOT_EXIST:
        case ErrorNoSuchDevice:
        case ERROR_ACCESS_DENIED:
        case ERROR_NOT_READY:
        case ERROR_BAD_COMMAND:
        case ERROR_GEN_FAILURE:
        case ERROR_BROKEN_PIPE:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_DEVICE_REMOVED:
            return true;
        default:
            return false;
    }
}

// Waits for the end of the started transfer; the count transferred.
uint32_t AwaitEnd(AsyncRequest& request, Direction direction) {
    // An abort whose cancel crossed the start of the transfer can be lost (seen under Wine on a
    // loaded machine): while the transfer runs, a cancel of ours is made again.
    DWORD woke;
    while ((woke = WaitForSingleObject(request.Overlapped()->hEvent, 250)) == WAIT_TIMEOUT) {
        if (request.AbortedHere()) CancelIoEx(request.Device(), request.Overlapped());
    }
    // Should the wait itself fail, the request cancels the transfer before it lets it go.
    if (woke != WAIT_OBJECT_0) throw EAbort("Abort Async");
    DWORD count = 0;
    const bool ok = GetOverlappedResult(request.Device(), request.Overlapped(), &count, FALSE);
    const DWORD error = ok ? ERROR_SUCCESS : GetLastError();
    if (error == ERROR_IO_INCOMPLETE) throw EAbort("Abort Async");  // the request cancels it
    request.Ended();
    if (ok || error == ERROR_TIMEOUT) return count;
    // A USB adapter pulled out often ends its pending requests as cancelled too: only a
    // cancel of this program's own is the operator's abort.
    const bool cancelledHere = error == ERROR_OPERATION_ABORTED && request.AbortedHere();
    if (!cancelledHere && (error == ERROR_OPERATION_ABORTED || DeviceGone(error))) {
        Gone(direction);
    }
    throw EAbort("Abort Async");
}

uint32_t Transfer(int handle, Direction direction, void* data, uint32_t count) {
    auto port = FindPort(handle);
    if (!port) Refuse(direction);
    AsyncRequest request(port);
    if (!request.Valid()) Refuse(direction);
    if (BeforeTransferIssued) BeforeTransferIssued();

    DWORD done = 0;
    const bool ok = direction == Direction::Read
                        ? ReadFile(request.Device(), data, count, &done, request.Overlapped())
                        : WriteFile(request.Device(), data, count, &done, request.Overlapped());
    if (!ok) {
        const DWORD error = GetLastError();
        if (error != ERROR_IO_PENDING) {
            if (DeviceGone(error)) Gone(direction);
            Refuse(direction);
        }
    }
    request.Started();
    return AwaitEnd(request, direction);
}

}  // namespace

std::function<void()> BeforeTransferIssued;

uint32_t PortWrite(int handle, const void* data, uint32_t count) {
    // The bytes are only read; the cast serves the shared path.
    return Transfer(handle, Direction::Write, const_cast<void*>(data), count);
}

uint32_t PortRead(int handle, void* buffer, uint32_t count) {
    return Transfer(handle, Direction::Read, buffer, count);
}
