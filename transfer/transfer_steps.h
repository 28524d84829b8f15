// Small steps that the sending and the receiving side share.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "transfer/transfer_report.h"

// Raises EAbort when the operator asked the transfer to stop, just as if the port operation
// about to start had been aborted.
void CheckStop(TransferReport& report);

// When a wait that begins now gives up: after limit, or never without one.
std::chrono::steady_clock::time_point GiveUpTime(std::optional<std::chrono::seconds> limit);

bool EndsWith(const std::string& text, const std::string& tail);

// A byte as a technician reads it in a log: 0x58 ('X'), or 0x15 for a control byte.
std::string ByteName(uint8_t byte);

// Says in the log, in words a technician understands, that the port's device went away under
// the transfer (EPortGone), and tells the report.
void ReportPortGone(TransferReport& report);

// The line that ends a transfer for why (a whole sentence, such as a file's error).
std::string StoppedBy(const std::string& why);
