// What trovelin-cli writes, from the figures it is given: the port list as text and as JSON
// (from a small copy of the system's device tree), the progress and summary lines, the closing
// table of a load on several ports, and the list of a --ports-from file.
#include <gtest/gtest.h>

#include "cli/cli_report.h"
#include "cli/command_line.h"
#include "cli/parallel_load.h"
#include "cli/port_listing.h"
#include "support/device_tree.h"
#include "support/files.h"

namespace {

// Builds a small copy of the system's device tree in a temporary folder and lists its ports from
// it; the expected strings show the three ports come back as ttyUSB0, ttyUSB1, ttyAMA0 in that
// order.
TEST(Ports, TellATechnicianWhichAdapterIsWhich) {
    TempDir tmp;
    const DeviceTree tree(tmp.Path());
    auto ports = ListPortInfo(tree.classDir, tree.devDir, tree.byIdDir);
    // Index 2 is ttyAMA0, so only it gets the console note in the text and "console": true in the
    // JSON.
    ports[2].console = true;
    const std::string& dev = tree.devDir;
    // The continuation indent is the device folder plus ten: "/ttyUSB0" is eight characters and
    // two spaces follow it, so indented lines start under the description.
    const std::string indent(dev.size() + 10, ' ');

    EXPECT_EQ(PortsText(ports),
              dev +
                  "/ttyUSB0  USB serial adapter: FTDI FT232R USB UART, serial number A50285BI, "
                  "USB id 0403:6001\n" +
                  indent + "stable name: " + tree.ftdiStableName + "\n" + dev +
                  "/ttyUSB1  USB serial adapter, USB id 1a86:7523\n" + dev +
                  "/ttyAMA0  serial port (uart-pl011)\n" + indent +
                  "the system's console: the kernel writes its messages here\n");

    // Every port carries every key; anything unknown is null rather than left out, and each object
    // sits on one line with a comma after all but the last.
    EXPECT_EQ(PortsJson(ports),
              "[\n"
              "  {\"path\": \"" +
                  dev +
                  "/ttyUSB0\", \"description\": \"USB serial adapter\", "
                  "\"maker\": \"FTDI\", \"model\": \"FT232R USB UART\", \"serial_number\": "
                  "\"A50285BI\", \"usb_id\": \"0403:6001\", \"stable_name\": \"" +
                  tree.ftdiStableName +
                  "\", \"console\": false},\n"
                  "  {\"path\": \"" +
                  dev +
                  "/ttyUSB1\", \"description\": \"USB serial adapter\", \"maker\": null, "
                  "\"model\": null, \"serial_number\": null, \"usb_id\": \"1a86:7523\", "
                  "\"stable_name\": null, \"console\": false},\n"
                  "  {\"path\": \"" +
                  dev +
                  "/ttyAMA0\", \"description\": \"serial port (uart-pl011)\", \"maker\": null, "
                  "\"model\": null, \"serial_number\": null, \"usb_id\": null, \"stable_name\": "
                  "null, \"console\": true}\n"
                  "]\n");
}

// No ports gives empty text but still a JSON array, written on one line as "[]\n".
TEST(Ports, NoneIsAnEmptyListInJson) {
    EXPECT_EQ(PortsText({}), "");
    EXPECT_EQ(PortsJson({}), "[]\n");
}

// The path column is as wide as the longest path plus two spaces: "COM10" is five characters, so
// "COM4" is padded to seven; a port with no maker, serial number or USB id gets no colon.
TEST(Ports, WindowsDevicesAreDescribedByTheirOwnWords) {
    PortInfo com;
    com.path = "COM4";
    com.description = "USB Serial Port";
    com.maker = "FTDI";
    com.serialNumber = "A50285BI";
    com.usbId = "0403:6001";
    PortInfo board;
    board.path = "COM10";
    board.description = "Communications Port";
    EXPECT_EQ(PortsText({com, board}),
              "COM4   USB Serial Port: FTDI, serial number A50285BI, USB id 0403:6001\n"
              "COM10  Communications Port\n");
}

TEST(Json, StringsAreEscapedAndAlwaysValid) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {"FT232R \"UART\"", "\"FT232R \\\"UART\\\"\""},
        {"C:\\dev", "\"C:\\\\dev\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("\x01\x1F\x7F", 3), "\"\\u0001\\u001f\\u007f\""},
        {std::string("\0", 1), "\"\\u0000\""},
        {"Prolific \xC2\xAE \xE2\x84\xA2 \xF0\x9F\x94\x8C",
         "\"Prolific \xC2\xAE \xE2\x84\xA2 \xF0\x9F\x94\x8C\""},
        // Not UTF-8: a code page's byte, a cut sequence, an overlong form, a surrogate.
        {"Ger\xE4t", "\"Ger\xC3\xA4t\""},
        {"\xE2\x84", "\"\xC3\xA2\xC2\x84\""},
        {"\xC0\xAF", "\"\xC3\x80\xC2\xAF\""},
        {"\xED\xA0\x80", "\"\xC3\xAD\xC2\xA0\xC2\x80\""},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonString(text), json) << text;
}

// Rates and times are rounded: 16384 bytes in 1.5 s is 10922.7, shown as 10923 B/s, and the
// remaining 49152 bytes at that rate take about 4.5 s, shown as 0:05. 5.79 s prints as 5.8 s. Past
// an hour the time left gains an hours field: 48951424 bytes at 11324 B/s is about 4323 s, or
// 1:12:03.
TEST(Figures, ProgressAndSummaryLines) {
    struct Case {
        TransferFigures figures;
        std::string progress;
        std::string summary;
    };
    // With no elapsed time there is no rate or time left, and a total of zero drops the "of" part;
    // one retry is singular.
    const Case cases[] = {
        {{0, 65536, 0, 0}, "0 / 65536 bytes  0 %", "0 of 65536 bytes in 0.0 s, 0 B/s, 0 retries"},
        {{16384, 65536, 1.5, 1},
         "16384 / 65536 bytes  25 %  10923 B/s  0:05 left",
         "16384 of 65536 bytes in 1.5 s, 10923 B/s, 1 retry"},
        {{65536, 65536, 5.79, 2},
         "65536 / 65536 bytes  100 %  11319 B/s  0:00 left",
         "65536 of 65536 bytes in 5.8 s, 11319 B/s, 2 retries"},
        // A receive before the source announced its size.
        {{0, 0, 0, 0}, "0 bytes", "0 bytes in 0.0 s, 0 B/s, 0 retries"},
        {{1048576, 50000000, 92.6, 0},
         "1048576 / 50000000 bytes  2 %  11324 B/s  1:12:03 left",
         "1048576 of 50000000 bytes in 92.6 s, 11324 B/s, 0 retries"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressText(c.figures), c.progress);
        EXPECT_EQ(SummaryText(c.figures), c.summary);
    }
}

// Rows keep the given order, not a sorted one; a port that could not be opened still shows as
// FAILED with zero figures.
TEST(OutcomeTable, OneRowAPortNumbersToTheRight) {
    const std::vector<PortOutcome> outcomes = {
        {"/dev/ttyUSB0", ExitOk, {65536, 65536, 5.79, 0}, ""},
        {"/dev/ttyUSB10",
         ExitFailed,
         {0, 65536, 0.2, 9},
         "Block 1 refused 10 times in a row (NAK); transfer stopped"},
        {"/dev/ttyUSB2",
         ExitCannotOpen,
         {},
         "Cannot open port \"/dev/ttyUSB2\": Permission denied"},
    };
    // The port column is as wide as the longest path plus two, numbers are right-aligned, and a
    // row with no reason has no trailing why text.
    EXPECT_EQ(OutcomeTable(outcomes),
              "port           result  bytes   time       rate  retries  why\n"
              "/dev/ttyUSB0   ok      65536  5.8 s  11319 B/s        0\n"
              "/dev/ttyUSB10  FAILED      0  0.2 s      0 B/s        9  Block 1 refused 10 times "
              "in a row (NAK); transfer stopped\n"
              "/dev/ttyUSB2   FAILED      0  0.0 s      0 B/s        0  Cannot open port "
              "\"/dev/ttyUSB2\": Permission denied\n");
}

// Leading and trailing spaces, tabs and carriage returns are trimmed, blank lines and lines
// starting with '#' after blanks are skipped, and a last line without a newline still counts.
TEST(PortsFrom, OnePortALineWithoutBlanksAndComments) {
    EXPECT_EQ(
        PortsFromText("# the bench, left to right\n"
                      "/dev/ttyUSB0\n"
                      "\n"
                      "   /dev/serial/by-id/usb-FTDI_A50285BI  \r\n"
                      "  # unplugged today: /dev/ttyUSB1\n"
                      "\t\n"
                      "COM10"),
        (std::vector<std::string>{"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_A50285BI", "COM10"}));
    // A file of only comments and blank lines yields an empty list.
    EXPECT_TRUE(PortsFromText("# nothing\n\n").empty());
}

}  // namespace
