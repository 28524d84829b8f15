// A plain table for a terminal: columns padded to their widest cell, two blanks apart.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The columns text takes on a terminal: its characters, not its bytes (a Russian letter is two).
size_t Width(const std::string& text);

using TableRow = std::vector<std::string>;

// rows[0] is the header. Columns for which numeric is true are aligned right; the last column
// is not padded, and no line ends in blanks.
std::string TextTable(const std::vector<TableRow>& rows,
                      const std::function<bool(size_t column)>& numeric);
