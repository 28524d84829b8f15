#include "transfer/receive_file.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "text/translate.h"
#include "transfer/block_reader.h"
#include "transfer/dialogue_line.h"
#include "transfer/load_command.h"
#include "transfer/replacing_file.h"
#include "transfer/transfer_block.h"
#include "transfer/transfer_steps.h"

const std::string VersionText = "081302";

namespace {

// Sizes from here on cannot be shown against the progress bar's maximum.
constexpr uint32_t LargestSize = 0x7FFFFFFF;
// Failed attempts at one block after which the receiver gives up, as XMODEM receivers do.
constexpr int MaxAttempts = 10;

void Send(int port, const std::string& text, TransferReport& report) {
    CheckStop(report);
    PortWriteText(port, text);
}

void SendByte(int port, uint8_t byte, TransferReport& report) {
    CheckStop(report);
    PortWrite(port, &byte, 1);
}

// One line of the dialogue, up to its first CR LF, or none when limit passed first (logged). A
// read that ends empty is simply repeated: the source speaks when the operator starts
// "Transfer programm".
std::optional<DialogueLine> ReadLine(int port, TransferReport& report,
                                     std::optional<std::chrono::seconds> limit) {
    const auto giveUp = GiveUpTime(limit);
    DialogueLine line;
    while (!line.Ended()) {
        CheckStop(report);
        if (std::chrono::steady_clock::now() >= giveUp) {
            report.Log(Fill(
                Tr("Receive", "No line from the source receiver within %1 s; transfer stopped"),
                {std::to_string(limit->count())}));
            return std::nullopt;
        }
        char c;
        if (PortRead(port, &c, 1) == 1) line.Add(c);
    }
    return line;
}

// The size that a load command announces, or none when it is not understood (logged).
std::optional<uint32_t> AcceptLoadCommand(const DialogueLine& line, const std::string& key,
                                          const std::string& logLine, TransferReport& report) {
    std::string command;
    try {
        if (line.Cut()) throw EConvertError("line too long");
        uint32_t size = TakeLoadSize(line.Kept(), key, command);
        if (size > LargestSize) throw EConvertError("size too large");
        report.Log(Fill(logLine, {command}));
        return size;
    } catch (const EConvertError&) {
        const std::string shown = line.Shown();
        report.Log(Fill(Tr("Receive", "Load command not understood: \"%1\""),
                        {shown.substr(0, shown.size() - 2)}));
        return std::nullopt;
    }
}

// Answers the source receiver line by line until its load command.
std::optional<uint32_t> Dialogue(int port, TransferReport& report,
                                 std::optional<std::chrono::seconds> lineLimit) {
    PurgePort(port);
    for (;;) {
        const std::optional<DialogueLine> read = ReadLine(port, report, lineLimit);
        if (!read) return std::nullopt;
        const DialogueLine& line = *read;
        if (line.EndsWith("\x1B\r\n")) {
            Send(port, ">", report);
            report.Log(Tr("Receive", "Ack Connect"));
        } else if (line.Contains("IDENT")) {
            Send(port, "NEC EMMA2L Ref  \r\n>", report);
            report.Log(Tr("Receive", "Ack IDENT"));
        } else if (line.Contains("VER")) {
            Send(port, VersionText + "\r\n>", report);
            report.Log(Tr("Receive", "Ack Version"));
        } else if (line.Contains("UPDATE") || line.Contains("UPDB")) {
            return AcceptLoadCommand(line, "UPD", Tr("Receive", "Ack Tranfer SVEC mode: %1"),
                                     report);
        } else if (line.Contains("CHDATAIMG")) {
            return AcceptLoadCommand(line, "1FC", Tr("Receive", "Ack Tranfer CHANGHONG mode: %1"),
                                     report);
        } else {
            report.Log(line.Shown());
        }
    }
}

// The line that ends a transfer for an arrival that is no block and cannot be asked for again.
std::optional<std::string> GiveUpLine(Arrival arrival) {
    switch (arrival) {
        case Arrival::Cancelled:
            return Tr("Receive", "The source receiver cancelled the transfer (CAN CAN)");
        case Arrival::Dead:
            return Fill(Tr("Receive", "No byte from the source for %1 s; transfer stopped"),
                        {std::to_string(SilenceLimitSeconds)});
        case Arrival::Noisy:
            return Fill(Tr("Receive", "The line did not go quiet for %1 s; transfer stopped"),
                        {std::to_string(SilenceLimitSeconds)});
        case Arrival::Block:
        case Arrival::Broken:
        case Arrival::Silence:
            break;
    }
    return std::nullopt;
}

// Failed attempts at block index, duplicates included: true, logged, at the last one allowed.
bool GiveUp(int failures, uint32_t index, TransferReport& report) {
    if (failures < MaxAttempts) return false;
    report.Log(Fill(Tr("Receive", "No good block %1 after %2 attempts; transfer stopped"),
                    {std::to_string(index), std::to_string(MaxAttempts)}));
    return true;
}

// Takes the blocks and stores each once, in its place. True when the whole announced image is
// on the disk.
bool ReceiveBlocks(int port, ReplacingFile& file, uint32_t size, TransferReport& report) {
    report.AnnouncedSize(size);
    const bool created = file.Create();
    for (const std::string& part : file.Removed())
        report.Log(
            Fill(Tr("Receive", "Removed \"%1\", left by a receive that never finished"), {part}));
    if (!created) {
        report.Log(file.Error());
        return false;
    }
    PurgePort(port);
    Send(port, "\r\n\r\nC", report);
    report.Log(Tr("Receive", "START"));
    report.Started();

    BlockReader reader(port, report);
    uint32_t received = 0;
    uint32_t index = 1;  // the block expected next, counted from 1
    int failures = 0;    // at this block
    while (received < size) {
        uint8_t number = 0;
        const Arrival arrival = reader.Next(number);
        if (auto line = GiveUpLine(arrival)) {
            report.Log(*line);
            return false;
        }
        if (arrival != Arrival::Block) {
            if (GiveUp(++failures, index, report)) return false;
            SendByte(port, ControlByteNak, report);
            report.Log(Tr("Receive", "Retrie"));
            report.Retried();
            continue;
        }
        const auto expected = static_cast<uint8_t>(index);
        if (number != expected) {
            // The source did not get the answer to the block just stored and sent it again. A
            // source that does so again and again is stuck: that counts as a failed attempt.
            if (index > 1 && number == static_cast<uint8_t>(index - 1)) {
                if (GiveUp(++failures, index, report)) return false;
                SendByte(port, ControlByteAck, report);
                report.Log(
                    Fill(Tr("Receive", "Block %1 came again; acknowledged, not stored twice"),
                         {std::to_string(number)}));
                continue;
            }
            report.Log(
                Fill(Tr("Receive", "Block number %1 came where %2 was expected; transfer stopped"),
                     {std::to_string(number), std::to_string(expected)}));
            return false;
        }
        SendByte(port, ControlByteAck, report);
        const uint32_t blockLength = std::min<uint32_t>(TransferBufferSize, size - received);
        if (!file.Write(TransferBuffer, blockLength)) {
            report.Log(StoppedBy(file.Error()));
            return false;
        }
        received += blockLength;
        ++index;
        failures = 0;
        report.Progress(received);
    }
    // The image counts as stored only once it is on the disk in the chosen file's place.
    if (!file.PutInPlace()) {
        report.Log(StoppedBy(file.Error()));
        return false;
    }
    return true;
}

void CloseTransfer(int port, TransferReport& report) {
    report.Log(Tr("Receive", "Done"));
    SendByte(port, ControlByteAck, report);
    Send(port, "Update Start\r\n", report);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Send(port, "Done\r\n>", report);
}

// The whole receive into file; true once the image is in place and the end is answered.
// failedFirst: it failed, with a line that says why, before the transfer began.
bool Receive(int port, ReplacingFile& file, TransferReport& report,
             std::optional<std::chrono::seconds> lineLimit, bool& failedFirst) {
    bool transferring = false;
    try {
        std::optional<uint32_t> size = Dialogue(port, report, lineLimit);
        failedFirst = !size;
        if (!size) return false;
        transferring = true;
        if (!ReceiveBlocks(port, file, *size, report)) return false;
        CloseTransfer(port, report);
        return true;
    } catch (const EAbort&) {
        if (transferring) {
            report.Beep();
            report.Log(Tr("Receive", "Read aborted"));
        }
    } catch (const EPortGone&) {
        ReportPortGone(report);
        failedFirst = !transferring;
    } catch (const Exception& error) {
        report.Log(Fill(Tr("Transfer", "Transfer stopped: %1"), {error.what()}));
        failedFirst = !transferring;
    }
    return false;
}

void LeftUnchanged(const std::string& name, TransferReport& report) {
    report.LogAftermath(Fill(Tr("Receive", "The file \"%1\" is left unchanged"), {name}));
}

// What became of the chosen file after a receive that did not put its image in place.
void Abandon(ReplacingFile& file, TransferReport& report) {
    const std::string& name = file.Target();
    if (file.InPlace()) {
        if (file.Written() > 0)
            report.LogAftermath(Fill(Tr("Receive", "\"%1\" got only part of the image"), {name}));
        return;
    }
    if (!file.Kept().empty()) {
        report.LogAftermath(
            Fill(Tr("Receive", "The whole image is kept as \"%1\""), {file.Kept()}));
    } else if (!file.Discard()) {
        report.LogAftermath(file.Error());
    }
    LeftUnchanged(name, report);
}

}  // namespace

bool ReceiveFile(int port, const std::string& fileName, TransferReport& report,
                 std::optional<std::chrono::seconds> lineLimit) {
    ReplacingFile file(fileName);
    bool failedFirst = false;
    const bool received = Receive(port, file, report, lineLimit, failedFirst);
    // A receive that failed before the file was opened says so too, as one that failed later:
    // a technician reads the same last line whatever stage it failed at. A stop by hand there
    // says nothing; a device or a pipe has no file to leave unchanged.
    if (!received && file.Created()) {
        Abandon(file, report);
    } else if (failedFirst && !WrittenInPlace(fileName)) {
        LeftUnchanged(fileName, report);
    }
    return received;
}
