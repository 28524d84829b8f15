#include "journal/records.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "serial/port_info.h"

namespace {

std::string Decimal(double value, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

bool SamePort(const PortInfo& info, const std::string& port) {
    if (info.path == port || (!info.stableName.empty() && info.stableName == port)) return true;
    std::error_code error;
    return std::filesystem::equivalent(info.path, port, error);
}

}  // namespace

const CsvRowFields& RecordFields() {
    static const CsvRowFields fields = {
        "start", "end",   "operation", "mode",   "port", "adapter_maker", "adapter_model",
        "adapter_serial", "file",      "bytes",  "sha256", "result",      "why",
        "seconds", "rate", "retries"};
    return fields;
}

std::string RecordHeader() {
    return CsvRow(RecordFields());
}

std::string RecordRow(const JobRecord& r) {
    const double seconds = std::chrono::duration<double>(r.end - r.start).count();
    return CsvRow({IsoTime(r.start), IsoTime(r.end), r.operation, r.mode, r.port, r.maker, r.model,
                   r.serialNumber, r.file, std::to_string(r.bytes), r.sha256, r.result, r.why,
                   Decimal(seconds, 1), std::to_string(std::llround(r.rate)),
                   std::to_string(r.retries)});
}

JobRecord BeginJob(const std::string& operation, const std::string& port) {
    JobRecord record;
    record.start = WallClock::now();
    record.operation = operation;
    record.port = port;
    DescribeAdapter(record);
    return record;
}

void EndJob(JobRecord& record, bool ok, bool aborted, const std::string& why) {
    record.end = WallClock::now();
    // The file as found again later, from anywhere: the full path.
    std::error_code error;
    if (!record.file.empty()) record.file = std::filesystem::absolute(record.file, error).string();
    record.result = ok ? "ok" : aborted ? "aborted" : "failed";
    record.why = ok ? "" : why;
}

void DescribeAdapter(JobRecord& record) {
    try {
        for (const PortInfo& info : ListPortInfo()) {
            if (!SamePort(info, record.port)) continue;
            record.maker = info.maker;
            record.model = info.model;
            record.serialNumber = info.serialNumber;
            return;
        }
    } catch (const std::exception&) {
        // No list, no adapter: the record goes without it.
    }
}
