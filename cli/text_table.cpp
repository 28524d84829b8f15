/*
 * Renders rows as a text table in two passes: the first finds each column's widest cell, counted
 * in characters by Width, and the second pads every cell to that width and joins the cells with
 * two blanks.
 */
#include "cli/text_table.h"

#include <algorithm>

// Counts every byte except UTF-8 continuation bytes (bit pattern 10xxxxxx), so a two-byte "é"
// counts 1.
size_t Width(const std::string& text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string TextTable(const std::vector<TableRow>& rows,
                      const std::function<bool(size_t column)>& numeric) {
    // The header row sets the column count: cells beyond it in any row are dropped.
    std::vector<size_t> widths(rows.empty() ? 0 : rows[0].size(), 0);
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], Width(row[c]));
    }
    std::string table;
    for (const auto& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            const std::string pad(widths[c] - Width(row[c]), ' ');
            if (c > 0) line += "  ";
            line += numeric(c) ? pad + row[c] : c + 1 < row.size() ? row[c] + pad : row[c];
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        table += line + "\n";
    }
    return table;
}
