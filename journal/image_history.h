// What the record of jobs (records.csv, records.h) knows of an image by its SHA-256: before a
// load, whether and how it was loaded before; after a receive, whether the image taken out of a
// receiver is one that was loaded (or received) before, which is how a technician checks what a
// receiver holds. And the jobs of one image, for "history --sha256".
//
// The record only ever adds to what it tells: a record that is missing, cannot be read or is
// held by a disk that does not answer leaves the line out. Nothing here takes the writers' lock:
// a row that another program is appending at that moment (the last line, not yet ended) is not
// read.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// One job of the record, the fields that matter here, as the record has them.
struct RecordedJob {
    std::string start;      // "2024-05-01T14:03:07+02:00"
    std::string operation;  // "Load to IRD", "Load from IRD", ...
    std::string port;
    std::string maker;  // the adapter
    std::string model;
    std::string file;
    std::string sha256;
    std::string result;  // "ok", "failed", "aborted"
    std::string why;
};

// Every job of the record in stateFolder (records.csv and the files beside it), in the order
// of the files and their rows, each taken under its file's own columns. Nothing when there is
// no record or it cannot be read.
std::optional<std::vector<RecordedJob>> ReadRecordedJobs(const std::string& stateFolder);

// The same, waiting at most limit for it: a state folder on a share that has stopped answering
// gives nothing then, and the read goes on alone until the share answers or the program ends.
constexpr std::chrono::milliseconds RecordWait{500};
std::optional<std::vector<RecordedJob>> ReadRecordedJobsWithin(
    const std::string& stateFolder, std::chrono::milliseconds limit = RecordWait);

// Whether a record's sha256 field names the image: 64 hexadecimal digits, whatever their case.
bool SameImage(const std::string& recorded, const std::string& sha256);

// The jobs of jobs that name the image, in their order.
std::vector<RecordedJob> JobsOfImage(const std::vector<RecordedJob>& jobs,
                                     const std::string& sha256);

// The SHA-256 that "history --sha256" asks for: given as 64 hexadecimal digits (in lower case
// then), or the name of a file, which is hashed. Empty, with why set, when it is neither.
std::string WantedSha256(const std::string& given, std::string& why);

// The line before a load of the image: "loaded 3 times before, last on 2024-05-01 14:03 into
// FTDI FT232R USB UART: ok", "a load of this image failed on 2024-05-01 14:03: why", or "not
// loaded before".
std::string LoadHistoryLine(const std::vector<RecordedJob>& jobs, const std::string& sha256);

// The line after a receive that stored an image of that SHA-256: "the same image as
// fw_2024.bin, loaded on 2024-05-01 14:03", or that the record knows no such image. Ask before
// the receive's own record goes to the Journal, or the receive finds itself.
std::string ReceivedImageLine(const std::vector<RecordedJob>& jobs, const std::string& sha256);

// The two lines from the record in stateFolder (read within RecordWait), as a load and a
// receive log them; empty when there is no line to give: no record, one that cannot be read
// or does not answer in time, or an image that could not be hashed.
std::string LoadHistoryLineFrom(const std::string& stateFolder, const std::string& sha256);
std::string ReceivedImageLineFrom(const std::string& stateFolder, const std::string& sha256);
