#include "cli/text_table.h"

#include <algorithm>

std::string TextTable(const std::vector<TableRow>& rows,
                      const std::function<bool(size_t column)>& numeric) {
    std::vector<size_t> widths(rows.empty() ? 0 : rows[0].size(), 0);
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    std::string table;
    for (const auto& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            const std::string pad(widths[c] - row[c].size(), ' ');
            if (c > 0) line += "  ";
            line += numeric(c) ? pad + row[c] : c + 1 < row.size() ? row[c] + pad : row[c];
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        table += line + "\n";
    }
    return table;
}
