#include "cli/history.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/port_listing.h"
#include "cli/text_table.h"
#include "journal/records.h"
#include "journal/state_folder.h"

namespace {

// The columns of the table; the rest is in the file and in the JSON.
const char* const Shown[] = {"start", "operation", "mode", "port",   "result",
                             "bytes", "seconds",   "file", "sha256", "why"};

bool Numeric(const std::string& field) {
    return field == "bytes" || field == "seconds" || field == "rate" || field == "retries";
}

std::string Json(const std::vector<CsvRowFields>& rows) {
    const CsvRowFields& header = rows.front();
    std::string text = "[";
    for (size_t r = 1; r < rows.size(); ++r) {
        text += r > 1 ? ",\n {" : "\n {";
        for (size_t c = 0; c < header.size() && c < rows[r].size(); ++c) {
            const std::string& value = rows[r][c];
            text += (c > 0 ? ", " : "") + JsonString(header[c]) + ": " +
                    (Numeric(header[c]) && !value.empty() ? value : JsonString(value));
        }
        text += "}";
    }
    return text + (rows.size() > 1 ? "\n]\n" : "]\n");
}

std::string Table(const std::vector<CsvRowFields>& rows) {
    std::vector<size_t> columns;
    for (const char* name : Shown) {
        for (size_t c = 0; c < rows.front().size(); ++c)
            if (rows.front()[c] == name) columns.push_back(c);
    }
    std::vector<TableRow> table;
    for (const auto& row : rows) {
        TableRow shown;
        for (size_t c : columns)
            shown.push_back(c < row.size() ? row[c] : "");
        table.push_back(shown);
    }
    return TextTable(table, [&](size_t c) { return Numeric(rows.front()[columns[c]]); });
}

}  // namespace

int PrintHistory(const Arguments& a, Output& out) {
    const std::string path = RecordsFile(StateFolder(a.stateDir));
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        if (a.json) out.Text("[]\n");
        else out.Error("trovelin-cli: no job recorded yet in \"" + path + "\"");
        return ExitOk;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) {
        out.Error("trovelin-cli: cannot read \"" + path + "\"");
        return ExitFailed;
    }
    std::vector<CsvRowFields> rows = ParseCsv(text.str());
    if (rows.empty()) rows.push_back(RecordFields());
    // The columns by the file's own header: a file from an older version still reads.
    const CsvRowFields& header = rows.front();
    const auto column = [&](const char* name) {
        for (size_t c = 0; c < header.size(); ++c)
            if (header[c] == name) return c;
        return header.size();
    };
    const size_t start = column("start"), port = column("port");
    std::vector<CsvRowFields> chosen = {header};
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRowFields& row = rows[r];
        const auto field = [&](size_t c) { return c < row.size() ? row[c] : std::string(); };
        if (!a.since.empty() && field(start).substr(0, 10) < a.since) continue;
        if (!a.historyPort.empty() && field(port) != a.historyPort) continue;
        chosen.push_back(row);
    }
    out.Text(a.json ? Json(chosen) : Table(chosen));
    return ExitOk;
}
