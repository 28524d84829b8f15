#include "transfer/receive_file.h"

#include <chrono>
#include <optional>
#include <thread>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "transfer/load_command.h"
#include "transfer/transfer_block.h"
#include "transfer/transfer_steps.h"

const std::string VersionText = "081302";

namespace {

// Sizes from here on cannot be shown against the progress bar's maximum.
constexpr uint32_t LargestSize = 0x7FFFFFFF;
// How long the line must stay quiet before a broken block is answered.
constexpr uint32_t QuietMilliseconds = 250;

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

void Send(int port, const std::string& text, TransferReport& report) {
    CheckStop(report);
    PortWriteText(port, text);
}

void SendByte(int port, uint8_t byte, TransferReport& report) {
    CheckStop(report);
    PortWrite(port, &byte, 1);
}

// The size that a load command announces, or none when it is not understood (logged).
std::optional<uint32_t> AcceptLoadCommand(const std::string& line, const std::string& key,
                                          const std::string& logPrefix, TransferReport& report) {
    std::string command;
    try {
        uint32_t size = TakeLoadSize(line, key, command);
        if (size > LargestSize) throw EConvertError("size too large");
        report.Log(logPrefix + command);
        return size;
    } catch (const EConvertError&) {
        report.Log("Load command not understood: \"" + line.substr(0, line.size() - 2) + "\"");
        return std::nullopt;
    }
}

// Answers the source receiver line by line until its load command.
std::optional<uint32_t> Dialogue(int port, TransferReport& report) {
    PurgePort(port);
    for (;;) {
        std::string line;
        ReadUntil(port, line, "\r\n", report);
        if (Contains(line, "\x1B\r\n")) {
            Send(port, ">", report);
            report.Log("Ack Connect");
        } else if (Contains(line, "IDENT")) {
            Send(port, "NEC EMMA2L Ref  \r\n>", report);
            report.Log("Ack IDENT");
        } else if (Contains(line, "VER")) {
            Send(port, VersionText + "\r\n>", report);
            report.Log("Ack Version");
        } else if (Contains(line, "UPDATE") || Contains(line, "UPDB")) {
            return AcceptLoadCommand(line, "UPD", "Ack Tranfer SVEC mode: ", report);
        } else if (Contains(line, "CHDATAIMG")) {
            return AcceptLoadCommand(line, "1FC", "Ack Tranfer CHANGHONG mode: ", report);
        } else {
            report.Log(line);
        }
    }
}

// What is left of a broken block is thrown away once the line has gone quiet, so that the
// next attempt starts with the next block's first byte.
void DrainUntilQuiet(int port, TransferReport& report) {
    do {
        CheckStop(report);
        PurgePort(port);
    } while (WaitLineEvent(port, LineEventRxChar, QuietMilliseconds));
    PurgePort(port);
}

// One block into TransferBuffer; true when it passed its checksum. A part that arrives short
// ends the attempt at once: one time-out, not one for every missing byte.
bool ReceiveBlock(int port, TransferReport& report) {
    uint8_t header[3];
    uint8_t checksum[2];
    struct Part {
        uint8_t* data;
        uint32_t count;
    };
    for (Part part :
         {Part{header, 3}, Part{TransferBuffer, TransferBufferSize}, Part{checksum, 2}}) {
        CheckStop(report);
        if (PortRead(port, part.data, part.count) != part.count) {
            DrainUntilQuiet(port, report);
            return false;
        }
    }
    return BlockChecksum(TransferBufferSize) == ((checksum[0] << 8) | checksum[1]);
}

bool ReceiveBlocks(int port, FileOfBytes& file, uint32_t size, TransferReport& report) {
    report.AnnouncedSize(size);
    if (!file.OpenForWriting()) {
        report.Log(file.Error() + "; nothing is stored");
        return false;
    }
    PurgePort(port);
    Send(port, "\r\n\r\nC", report);
    report.Log("START");

    uint32_t received = 0;
    uint32_t blockLength = TransferBufferSize;
    while (received < size) {
        if (!ReceiveBlock(port, report)) {
            SendByte(port, ControlByteNak, report);
            report.Log("Retrie");
            continue;
        }
        SendByte(port, ControlByteAck, report);
        blockLength = std::min(blockLength, size - received);
        if (!file.Write(TransferBuffer, blockLength)) {
            report.Log(file.Error() + "; transfer stopped");
            return false;
        }
        received += blockLength;
        report.Progress(received);
    }
    // An earlier, longer image in the same file must not leave its tail behind.
    if (!file.Truncate(size)) {
        report.Log(file.Error() + "; transfer stopped");
        return false;
    }
    return true;
}

void CloseTransfer(int port, TransferReport& report) {
    report.Log("Done");
    SendByte(port, ControlByteAck, report);
    Send(port, "Update Start\r\n", report);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Send(port, "Done\r\n>", report);
}

}  // namespace

bool ReceiveFile(int port, FileOfBytes& file, TransferReport& report) {
    bool transferring = false;
    try {
        std::optional<uint32_t> size = Dialogue(port, report);
        if (!size) return false;
        transferring = true;
        if (!ReceiveBlocks(port, file, *size, report)) return false;
        CloseTransfer(port, report);
        return true;
    } catch (const EAbort&) {
        if (transferring) {
            report.Beep();
            report.Log("Read aborted");
        }
    } catch (const Exception& error) {
        report.Log(std::string("Transfer stopped: ") + error.what());
    }
    return false;
}
