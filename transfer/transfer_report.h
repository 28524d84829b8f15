// How a transfer talks to whoever runs it: the window's worker threads hand each call to the
// window's thread and wait; the command line prints.
#pragma once

#include <cstdint>
#include <string>

class TransferReport {
  public:
    virtual ~TransferReport() = default;

    // One log line; it may hold bytes from the line, line breaks included.
    virtual void Log(const std::string& line) = 0;
    // A line on what became of the file once the transfer had ended: shown like any other, but
    // never taken for the reason why it ended.
    virtual void LogAftermath(const std::string& line) { Log(line); }
    // The bytes transferred so far, once for each accepted block.
    virtual void Progress(uint32_t bytes) = 0;
    // The size that the source announced, before its first block.
    virtual void AnnouncedSize(uint32_t size) = 0;
    virtual void Beep() = 0;
    // True once the operator asked the transfer to stop; tested before each port operation.
    virtual bool StopRequested() = 0;
    // The port's device went away during the transfer (an adapter pulled out); the transfer
    // has logged it and ends.
    virtual void PortGone() {}
    // The blocks begin: "START" has just been logged. A rate counts from here.
    virtual void Started() {}
    // A block goes again: the boot loader refused it, or the receiving side asked for it
    // ("ERROR in CRC.. Retrie", "Retrie").
    virtual void Retried() {}
};
