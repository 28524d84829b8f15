// CSV as RFC 4180 has it, which spreadsheets open as it is: fields separated by commas, a field
// that holds a comma, a quote or a line break quoted, quotes inside doubled, rows ended by
// CR LF. The reader takes what the writer writes, rows ended by LF alone, and a file that a
// spreadsheet saved with a byte order mark.
//
// Fields carry text from the line and from USB devices, which a spreadsheet must never run: a
// field that starts with =, +, -, @, a tab or a CR is written with a leading ' (a spreadsheet
// shows it as text). So is a field that starts with ' itself, so that the reader takes one '
// off every field that starts with one and gives back each field exactly as it was written.
#pragma once

#include <string>
#include <vector>

using CsvRowFields = std::vector<std::string>;

// One row, CR LF included.
std::string CsvRow(const CsvRowFields& fields);
// Every row of text. A last row without its line break is kept, unless it ends inside a quoted
// field: that one was cut short.
std::vector<CsvRowFields> ParseCsv(const std::string& text);
