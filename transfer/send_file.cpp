#include "transfer/send_file.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "text/translate.h"
#include "transfer/dialogue_line.h"
#include "transfer/transfer_block.h"
#include "transfer/transfer_steps.h"

namespace {

// Collects what the boot loader says until its start request. A "?" means it did not take
// the command: what it said is logged and the send ends; so does a start request that does not
// come within limit. A boot loader that talks without end must not fill the memory: the text is
// kept as a dialogue line is, its start and its last bytes.
bool AwaitStartRequest(int port, TransferReport& report,
                       std::optional<std::chrono::seconds> limit) {
    const auto giveUp = GiveUpTime(limit);
    DialogueLine collected;
    bool question = false;
    while (!collected.EndsWith("\r\nC")) {
        CheckStop(report);
        if (std::chrono::steady_clock::now() >= giveUp) {
            if (!collected.Kept().empty()) report.Log(collected.Shown());
            report.Log(Fill(
                Tr("Send", "No start request from the boot loader within %1 s; transfer stopped"),
                {std::to_string(limit->count())}));
            return false;
        }
        char c;
        uint32_t n = PortRead(port, &c, 1);
        if (question) {
            report.Log(collected.Shown());
            return false;
        }
        if (n == 1) {
            collected.Add(c);
            question = c == '?';
        }
    }
    return true;
}

// The answer to a block or to EOT. A read that ends empty is no answer: read again, for up
// to ReplyWaitSeconds. Taking silence for the previous answer would skip or repeat a block.
std::optional<uint8_t> AwaitReply(int port, TransferReport& report) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(ReplyWaitSeconds);
    do {
        CheckStop(report);
        uint8_t reply;
        if (PortRead(port, &reply, 1) == 1) return reply;
    } while (std::chrono::steady_clock::now() < giveUp);
    return std::nullopt;
}

// Sends one block until it is acknowledged. Whatever came before the block is written (a
// second ACK from a boot loader, an answer that came late) is thrown away first, so that only
// an answer to this block counts.
bool SendBlock(int port, const TransferBlock& block, uint32_t index, TransferReport& report) {
    const std::string number = std::to_string(index);
    for (int naks = 0;;) {
        CheckStop(report);
        PurgePort(port);
        PortWrite(port, block.data(), block.size());
        std::optional<uint8_t> reply = AwaitReply(port, report);
        if (!reply) {
            report.Log(Fill(Tr("Send", "No answer to block %1 for %2 s; transfer stopped"),
                            {number, std::to_string(ReplyWaitSeconds)}));
            return false;
        }
        if (*reply == ControlByteAck) return true;
        if (*reply != ControlByteNak) {
            report.Log(Fill(Tr("Send", "Unexpected answer %1 to block %2; transfer stopped"),
                            {ByteName(*reply), number}));
            return false;
        }
        if (++naks == MaxNaks) {
            report.Log(
                Fill(Tr("Send", "Block %1 refused %2 times in a row (NAK); transfer stopped"),
                     {number, std::to_string(MaxNaks)}));
            return false;
        }
        report.Log(Tr("Send", "ERROR in CRC.. Retrie"));
        report.Retried();
    }
}

bool SendBlocks(int port, FileOfBytes& file, uint32_t size, TransferReport& report) {
    report.Log(Tr("Send", "START"));
    report.Started();
    uint32_t sent = 0;
    uint8_t number = 1;
    while (sent < size) {
        const uint32_t chunk = std::min<uint32_t>(TransferBufferSize, size - sent);
        if (chunk < TransferBufferSize) {
            std::fill(TransferBuffer, TransferBuffer + TransferBufferSize, BlockFill);
        }
        if (file.Read(TransferBuffer, chunk) != chunk) {
            report.Log(StoppedBy(
                file.Error().empty()
                    ? Fill(Tr("Send", "Cannot read \"%1\": it ended early"), {file.Name()})
                    : file.Error()));
            return false;
        }
        const uint32_t index = sent / TransferBufferSize + 1;
        if (!SendBlock(port, MakeTransferBlock(number), index, report)) return false;
        sent += chunk;
        ++number;
        report.Progress(sent);
    }
    return true;
}

// The boot loader's closing text, up to its prompt, logged as it came; nothing when the prompt
// did not come. Writing the flash takes a while, but no boot loader says much or stays silent
// for long: past ClosingTextLimit, or after ClosingSilenceSeconds without a byte, the wait ends
// with what came so far.
std::optional<std::string> AwaitPrompt(int port, TransferReport& report) {
    std::string closing;
    auto lastByte = std::chrono::steady_clock::now();
    while (!EndsWith(closing, "\r\n>")) {
        if (closing.size() >= ClosingTextLimit) {
            report.Log(closing);
            report.Log(Fill(Tr("Send",
                               "The boot loader's closing text passed %1 KiB without its prompt; "
                               "stopped waiting"),
                            {std::to_string(ClosingTextLimit / 1024)}));
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() - lastByte >=
            std::chrono::seconds(ClosingSilenceSeconds)) {
            if (!closing.empty()) report.Log(closing);
            report.Log(
                Fill(Tr("Send",
                        "No prompt from the boot loader: nothing came for %1 s; stopped waiting"),
                     {std::to_string(ClosingSilenceSeconds)}));
            return std::nullopt;
        }
        CheckStop(report);
        char c;
        if (PortRead(port, &c, 1) == 1) {
            closing += c;
            lastByte = std::chrono::steady_clock::now();
        }
    }
    report.Log(closing);
    return closing;
}

bool FinishTransfer(int port, TransferReport& report) {
    CheckStop(report);
    PortWrite(port, &ControlByteEot, 1);
    if (AwaitReply(port, report) != ControlByteAck) {
        report.Log(Tr("Send", "Done, but maby error"));
        return false;
    }
    report.Log(Tr("Send", "Wait until flash write"));
    // A boot loader says that something went wrong with a "?" ("Writing flash... FAILED ?"):
    // the image is not in its flash, whatever prompt follows.
    const std::optional<std::string> closing = AwaitPrompt(port, report);
    return closing && closing->find('?') == std::string::npos;
}

}  // namespace

bool SendFile(int port, FileOfBytes& file, uint32_t size, TransferReport& report,
              std::optional<std::chrono::seconds> startLimit) {
    bool started = false;
    try {
        if (!AwaitStartRequest(port, report, startLimit)) return false;
        started = true;
        return SendBlocks(port, file, size, report) && FinishTransfer(port, report);
    } catch (const EAbort&) {
        if (started) report.Log(Tr("Send", "Downloading Aborted"));
    } catch (const EPortGone&) {
        ReportPortGone(report);
    } catch (const Exception& error) {
        report.Log(Fill(Tr("Transfer", "Transfer stopped: %1"), {error.what()}));
    }
    return false;
}
