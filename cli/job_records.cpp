/*
 * Fills a job's record: LoadRecord starts a load's record with its mode, file and SHA-256, and
 * EndTransferRecord adds the transfer's figures and closes it through EndJob.
 */
#include "cli/job_records.h"

#include "cli/interrupt.h"
#include "console/log_text.h"
#include "transfer/load_command.h"

JobRecord LoadRecord(const Arguments& a, const std::string& port, const Image& image) {
    JobRecord record = BeginJob("Load to IRD", port);
    record.mode =
        LoadModeText(LoadModeFor(a.svec, a.changhong.has_value()), a.changhong.value_or(""));
    record.file = a.file;
    record.sha256 = image.sha256;
    return record;
}

void EndTransferRecord(JobRecord& record, bool ok, const CliReport& report) {
    const TransferFigures figures = report.Figures();
    record.bytes = figures.bytes;
    record.rate = figures.Rate();
    record.retries = figures.retries;
    // The result is aborted when Interrupted() is set, and why is the report's last logged line as
    // LastShownLine gives it.
    EndJob(record, ok, Interrupted(), LastShownLine(report.LastLine()));
}
