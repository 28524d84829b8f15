#include "journal/csv.h"

namespace {

const char Guard = '\'';
const std::string Bom = "\xEF\xBB\xBF";

// What a spreadsheet would take for the start of a formula; and the guard itself, which the
// reader takes off again.
bool NeedsGuard(const std::string& field) {
    if (field.empty()) return false;
    switch (field[0]) {
        case '=':
        case '+':
        case '-':
        case '@':
        case '\t':
        case '\r':
        case Guard:
            return true;
        default:
            return false;
    }
}

std::string Unguarded(const std::string& field) {
    return !field.empty() && field[0] == Guard ? field.substr(1) : field;
}

}  // namespace

std::string CsvRow(const CsvRowFields& fields) {
    size_t size = 2;
    for (const std::string& field : fields)
        size += field.size() + 4;
    std::string row;
    row.reserve(size);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += ',';
        const std::string& field = fields[i];
        // A field that starts with a byte order mark is quoted too: at the start of a file a
        // reader takes an unquoted one for the file's own and drops it.
        const bool quoted = field.find_first_of(",\"\r\n") != std::string::npos ||
                            field.starts_with(Bom);
        if (quoted) row += '"';
        if (NeedsGuard(field)) row += Guard;
        if (!quoted) {
            row += field;
            continue;
        }
        // In runs: a field may be a long text from the line.
        for (size_t from = 0;;) {
            const size_t quote = field.find('"', from);
            row.append(field, from, quote == std::string::npos ? std::string::npos : quote - from);
            if (quote == std::string::npos) break;
            row += "\"\"";
            from = quote + 1;
        }
        row += '"';
    }
    return row + "\r\n";
}

std::vector<CsvRowFields> ParseCsv(const std::string& text) {
    std::vector<CsvRowFields> rows;
    CsvRowFields row;
    std::string field;
    bool quoted = false;
    const auto endRow = [&] {
        if (!field.empty() && field.back() == '\r') field.pop_back();
        row.push_back(Unguarded(field));
        field.clear();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (size_t i = text.compare(0, Bom.size(), Bom) == 0 ? Bom.size() : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(Unguarded(field));
            field.clear();
        } else if (c == '\n') {
            endRow();
        } else {
            field += c;
        }
    }
    if (!quoted && (!row.empty() || !field.empty())) endRow();
    return rows;
}
