// Receiving a file from a source receiver that runs its menu function "Transfer programm",
// playing the boot loader of the receiver being loaded:
//   1. answer the source's connect lines, IDENT and VER queries until its load command
//      (UPDATE, UPDB or CHDATAIMG) announces the size;
//   2. ask for the blocks with "\r\n\r\nC", test and acknowledge each, and store the announced
//      number of bytes from the start of the file;
//   3. acknowledge the end and answer with the closing texts.
#pragma once

#include <string>

#include "transfer/file_of_bytes.h"
#include "transfer/transfer_report.h"

// The version this boot loader reports.
extern const std::string VersionText;

// Receives into file (assigned to its name; reopened here). True when the file holds the whole
// announced image. Every outcome is logged; nothing is thrown.
bool ReceiveFile(int port, FileOfBytes& file, TransferReport& report);
