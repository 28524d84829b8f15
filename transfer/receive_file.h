// Receiving a file from a source receiver that runs its menu function "Transfer programm",
// playing the boot loader of the receiver being loaded:
//   1. answer the source's connect lines, IDENT and VER queries until its load command
//      (UPDATE, UPDB or CHDATAIMG) announces the size; the source speaks when an operator starts
//      "Transfer programm", so there is no limit to the wait for a line unless the caller gives
//      one;
//   2. ask for the blocks with "\r\n\r\nC", test and acknowledge each, and store the announced
//      number of bytes from the start of the file. Each block is stored once, in its place: a
//      block sent again after a lost ACK is acknowledged and not stored again; any other
//      block number, a cancel (CAN CAN), 10 failed attempts at one block or a minute without
//      a byte end the transfer with a line that says why;
//   3. put the image on the disk in the chosen file's place, then acknowledge the end and answer
//      with the closing texts. The image is written beside the chosen file and replaces it
//      only when it is whole (replacing_file.h): a receive that fails or is aborted leaves the
//      chosen file as it was, and says so; a device or a pipe is written into as blocks come.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "transfer/transfer_report.h"

// The version this boot loader reports.
extern const std::string VersionText;

// Receives into the file named fileName. True when the whole announced image is on the disk in
// its place. Every outcome is logged; nothing is thrown.
// lineLimit bounds the wait for each line of the dialogue, the first one included (a script
// must not wait for ever); the wait can overrun it by one read time-out, about a second.
bool ReceiveFile(int port, const std::string& fileName, TransferReport& report,
                 std::optional<std::chrono::seconds> lineLimit = std::nullopt);
