// CSV as RFC 4180 has it, which spreadsheets open as it is: fields separated by commas, a field
// that holds a comma, a quote or a line break quoted, quotes inside doubled, rows ended by
// CR LF. The reader takes what the writer writes, and rows ended by LF alone.
#pragma once

#include <string>
#include <vector>

using CsvRowFields = std::vector<std::string>;

// One row, CR LF included.
std::string CsvRow(const CsvRowFields& fields);
// Every row of text. A last row cut short (a power cut while it was written) is dropped.
std::vector<CsvRowFields> ParseCsv(const std::string& text);
