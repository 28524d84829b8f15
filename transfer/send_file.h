// Sending a file to a receiver's boot loader, after its load command line has been written:
//   1. collect what the boot loader says until its start request "\r\nC" (a "?" in it ends
//      the send: the boot loader did not understand);
//   2. send the file block by block, each again after NAK, the next only after ACK; a block
//      refused MaxNaks times in a row, or left without an answer for ReplyWaitSeconds, ends
//      the send without EOT;
//   3. send EOT and, when it is acknowledged, wait for the boot loader's closing text up to
//      its prompt "\r\n>" (at most ClosingTextLimit bytes, and no longer than
//      ClosingSilenceSeconds without a byte).
#pragma once

#include <cstddef>
#include <cstdint>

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
// acknowledged the end and showed its prompt. Every outcome is logged; nothing is thrown.
bool SendFile(int port, FileOfBytes& file, uint32_t size, TransferReport& report);
