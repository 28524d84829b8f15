// records.csv as "history" reads it, whoever wrote it last (this program, an older one, a
// spreadsheet, a hand edit, a write cut short): every row read is written back and read again
// as it was, and the table and the JSON are made of whatever the file holds. The first byte
// chooses the output (JSON or table) and the filters (--since, --port); the rest is the file.
#include "cli/history.h"
#include "fuzz/checks.h"
#include "fuzz/scratch.h"
#include "journal/csv.h"
#include "journal/state_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const CsvRowFields& row : ParseCsv(text)) {
        FUZZ_CHECK(ParseCsv(CsvRow(row)) == std::vector<CsvRowFields>{row},
                   "a row read from the file is not read back as it was written");
    }

    Arguments arguments;
    arguments.command = "history";
    arguments.stateDir = ScratchFolder();
    arguments.json = data[0] & 1;
    if (data[0] & 2) arguments.since = "2026-01-01";
    if (data[0] & 4) arguments.historyPort = "/dev/ttyUSB0";
    WriteFile(RecordsFile(arguments.stateDir), text);
    Output out;
    PrintHistory(arguments, out);
    return 0;
}
