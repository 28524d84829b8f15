// The record's CSV: a field that a spreadsheet would run is written as text and read back as it
// came; what a spreadsheet or a hand edit leaves in the file still reads.
#include <gtest/gtest.h>

#include "journal/csv.h"

TEST(Csv, AFieldThatWouldRunAsAFormulaIsWrittenAsTextAndReadBackAsItCame) {
    struct Case {
        std::string field, written;
    };
    for (const Case& c : {
             // From the line, the boot loader and a USB device's own strings.
             Case{"=HYPERLINK(\"http://x\",\"Update OK\")",
                  "\"'=HYPERLINK(\"\"http://x\"\",\"\"Update OK\"\")\""},
             Case{"+1+1", "'+1+1"},
             Case{"-2+3", "'-2+3"},
             Case{"@SUM(A1)", "'@SUM(A1)"},
             Case{"\t=1", "'\t=1"},
             Case{"\r=1", "\"'\r=1\""},
             // One that starts with the guard itself keeps it, so that the guard can come off.
             Case{"'quoted", "''quoted"},
             Case{"'", "''"},
             // Where these signs are not at the start, and what the record's own columns hold.
             Case{"a=b", "a=b"},
             Case{"2024-05-01T14:03:07-05:00", "2024-05-01T14:03:07-05:00"},
             Case{"65536", "65536"},
             Case{"12.5", "12.5"},
             Case{"", ""},
         }) {
        const std::string row = CsvRow({"first", c.field, "last"});
        EXPECT_EQ(row, "first," + c.written + ",last\r\n") << c.field;
        const auto read = ParseCsv(row);
        ASSERT_EQ(read.size(), 1u) << c.field;
        EXPECT_EQ(read[0], (CsvRowFields{"first", c.field, "last"}));
    }
}

TEST(Csv, ReadsPastAByteOrderMarkAndKeepsALastRowWithoutItsLineBreak) {
    struct Case {
        std::string text;
        std::vector<CsvRowFields> rows;
    };
    for (const Case& c : {
             // A spreadsheet's "CSV UTF-8".
             Case{"\xEF\xBB\xBFstart,port\r\n1,a\r\n", {{"start", "port"}, {"1", "a"}}},
             // Saved by hand without the last line break.
             Case{"start,port\n1,a", {{"start", "port"}, {"1", "a"}}},
             // Cut short inside a quoted field: that row is not whole.
             Case{"start,port\r\n1,\"a, b", {{"start", "port"}}},
         }) {
        EXPECT_EQ(ParseCsv(c.text), c.rows) << c.text;
    }
}

// A field of the first row that starts with a byte order mark is the field's own text: it is
// quoted, so that it is not read as the file's.
TEST(Csv, AByteOrderMarkThatAFieldHoldsIsKept) {
    const CsvRowFields row{"\xEF\xBB\xBFstart", "port"};
    EXPECT_EQ(CsvRow(row), "\"\xEF\xBB\xBFstart\",port\r\n");
    EXPECT_EQ(ParseCsv(CsvRow(row)), std::vector<CsvRowFields>{row});
}
