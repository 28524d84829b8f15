// Sending a file to a receiver's boot loader, after its load command line has been written:
//   1. collect what the boot loader says until its start request "\r\nC" (a "?" in it ends
//      the send: the boot loader did not understand); an operator switches the receiver on
//      meanwhile, so there is no limit to this wait unless the caller gives one;
//   2. send the file block by block, each again after NAK, the next only after ACK; a block
//      refused MaxNaks times in a row, or left without an answer for ReplyWaitSeconds, ends
//      the send without EOT;
//   3. send EOT and, when it is acknowledged, wait for the boot loader's closing text up to
//      its prompt "\r\n>" (at most ClosingTextLimit bytes, and no longer than
//      ClosingSilenceSeconds without a byte); a "?" in that text is the boot loader's failure
//      ("Writing flash... FAILED ?").
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "transfer/file_of_bytes.h"
#include "transfer/transfer_report.h"

// How long the sender waits for the answer to a block or to EOT before it gives up.
constexpr int ReplyWaitSeconds = 10;
// NAKs in a row for one block after which the sender gives up.
constexpr int MaxNaks = 10;
// Bounds of the wait for the boot loader's closing text.
constexpr size_t ClosingTextLimit = 64 * 1024;
constexpr int ClosingSilenceSeconds = 120;

// Sends size bytes of file (open, at its start) over port. True when the boot loader
// acknowledged the end and closed with its prompt, its text saying no "?". Every outcome is
// logged; nothing is thrown.
// startLimit bounds the wait for the start request (a script must not wait for ever); the
// wait can overrun it by one read time-out, about a second.
bool SendFile(int port, FileOfBytes& file, uint32_t size, TransferReport& report,
              std::optional<std::chrono::seconds> startLimit = std::nullopt);
