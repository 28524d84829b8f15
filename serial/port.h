// The serial port: one open device, its line settings and time-outs, and blocking transfers.
//
// A port is named as its system names it (a device path such as /dev/ttyUSB0 or /dev/pts/7, or
// a symlink to one; COM3 on Windows) and is known to callers by its handle, a number the port
// layer gives out; -1 is the invalid handle. OpenPort takes the device exclusively, sets it raw
// at 115200 8N1 with no flow control, DTR on and RTS off, and keeps a time-out record with it.
// A port that fails any step of opening is closed again: nothing can be written to it.
//
// Every transfer (PortWrite, PortRead and their text forms) is one request: it ends when its
// bytes are through, when the port's time-outs end it (a smaller count, not an error), or when
// AbortPortIo is called from any thread (EAbort "Abort Async"). A read of n bytes ends at n
// bytes, when the gap after a received byte exceeds the interval time-out, or when the total
// time-out (constant + multiplier x n) has passed since it began; a zero interval or a zero
// total means that limit is not used, and with neither the read waits for all n bytes. Each
// request is registered with the port only while it is pending and sleeps on a wake-up (its
// thread's eventfd on Linux, an event of its own on Windows), so an abort ends exactly the
// requests pending at that moment.
// Bytes travel unchanged: NUL, CR, 0x11, 0x13 and 0xFF included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int InvalidHandle = -1;

// The time-out set in force on a port, in milliseconds.
struct CommTimeouts {
    uint32_t ReadIntervalTimeout;
    uint32_t ReadTotalTimeoutMultiplier;
    uint32_t ReadTotalTimeoutConstant;
    uint32_t WriteTotalTimeoutMultiplier;
    uint32_t WriteTotalTimeoutConstant;
};

// The time-outs every port runs with, unless a console operation has put ShortTimeouts in force.
constexpr CommTimeouts NormalTimeoutValues{500, 1, 1000, 1, 500};
// The time-outs "Init boot" uses while it connects: a one-byte read ends after at most 50 ms.
constexpr CommTimeouts ShortTimeouts{50, 0, 50, 0, 50};

// Line events that WaitLineEvent can wait for (the values of the Windows event mask).
constexpr uint32_t LineEventRxChar = 0x0001;  // a byte was received
constexpr uint32_t LineEventRxFlag = 0x0002;  // a NUL byte was received (counted as any byte)
constexpr uint32_t LineEventRlsd = 0x0020;    // the carrier-detect line changed
constexpr uint32_t LineEventMask = LineEventRxChar | LineEventRxFlag | LineEventRlsd;

// The line settings OpenPort applies: 115200 baud, 8 data bits, no parity, one stop bit, raw
// bytes, no flow control of any kind, DTR on, RTS off.
struct LineSettings {
    uint32_t BaudRate = 0;
    uint8_t ByteSize = 0;
    bool Parity = false;
    uint8_t StopBits = 0;  // how many: 1 or 2
    bool FlowControl = false;
    bool Dtr = false;
    bool Rts = false;
};

// The one open port of the program, its settings and its time-outs as OpenPort applied them.
extern int PortHandle;
extern LineSettings PortSettings;
extern CommTimeouts NormalTimeouts;

// Opens and configures the named port into handle (the port, or -1). Returns false when any
// step fails; the device is then closed again and handle is -1, and why holds the port's name
// and the system's reason, worded for a technician.
bool OpenPort(int& handle, const std::string& name, CommTimeouts& timeouts, LineSettings& settings,
              std::string* why = nullptr);

// Closes the port; false when the handle was not an open port. Requests still pending on it
// end as aborted.
bool ClosePort(int handle);

// The time-out record of an open port: read and apply. False when the handle is not open.
bool GetCommTimeouts(int handle, CommTimeouts& timeouts);
bool SetCommTimeouts(int handle, const CommTimeouts& timeouts);

// Puts the normal time-outs back in force; Exception "Com timeout not set!" when it cannot.
void RestoreNormalTimeouts(int handle);

// Discards what waits in the input and output queues. False when the handle is not open.
bool PurgePort(int handle);

// Sends one byte at once. False when it could not be sent.
bool TransmitCommChar(int handle, char byte);

// Appends the machine's serial ports to list. On Linux, as device paths: USB adapters first,
// then the on-board ports that really exist; the second form reads another sysfs class
// directory and device directory. On Windows, the COM ports present, by whole name (COM3,
// COM10) in natural order. EIntError "Error get com port list" when the system's list cannot be
// read.
void ListComPorts(std::vector<std::string>& list);
void ListComPorts(std::vector<std::string>& list, const std::string& sysClassTty,
                  const std::string& devDir);

// Called at least every 25 ms while WaitLineEvent waits; returning false ends the wait.
using WaitIdle = std::function<bool()>;

// Waits up to timeoutMs for a line event of mask that happens after the wait began: a byte
// received (LineEventRxChar, LineEventRxFlag) or a change of carrier detect (LineEventRlsd).
// True when one came; false on time-out, on a handle that is not open, or when idle asked to
// stop.
bool WaitLineEvent(int handle, uint32_t mask, uint32_t timeoutMs, const WaitIdle& idle = {});

// Ends every transfer pending on the port at this moment, in any thread, as EAbort "Abort
// Async". Received bytes stay to be read, except those that an aborted read had already taken.
// EAbort "Abort com operation" when the handle is not an open port.
void AbortPortIo(int handle);

// Blocking transfers. Exception "Error write to com port" when the port refuses a write,
// Exception "ReadFailed" when it refuses a read (the handle is not open), EPortGone with the
// same messages when the device went away (an adapter pulled out; on Linux a transfer that had
// already moved bytes returns them, and the next one raises it), EAbort "Abort Async" when
// AbortPortIo ended the transfer.
uint32_t PortWrite(int handle, const void* data, uint32_t count);
uint32_t PortWriteText(int handle, const std::string& text);
uint32_t PortRead(int handle, void* buffer, uint32_t count);
// The text then holds exactly the bytes read.
uint32_t PortReadText(int handle, std::string& text, uint32_t count);
