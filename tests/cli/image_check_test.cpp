// "load" checks the file before anything goes to the line: an empty file, one too large to
// announce and one that is no image by its first bytes are refused, with nothing sent, not even
// --init's ESC; --force goes past the last kind only.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/fingerprint.h"
#include "support/sim_process.h"

namespace {

using Lines = std::vector<std::string>;

struct FileCase {
    const char* name;
    std::string head;  // the file's first bytes; PatternBytes(3000) follow unless empty
    std::vector<std::string> options;
    std::string check;  // the check's line, %1 the file; empty: the file is fine
    bool loads;         // the file goes to the receiver: it is fine, or --force went past the check
    bool forcible = false;    // the check is one that --force goes past
    uint64_t sparseSize = 0;  // the file is this long instead, all zeros past the head
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Named(std::string text, const std::string& path) {
    const size_t at = text.find("%1");
    return at == std::string::npos ? text : text.replace(at, 2, path);
}

class LoadCheck : public testing::TestWithParam<FileCase> {};

TEST_P(LoadCheck, RefusesBeforeTheLineOrLoadsTheWholeFile) {
    const FileCase& c = GetParam();
    ImageFiles files(0);
    const std::string image = c.head.empty() ? "" : c.head + PatternBytes(3000);
    WriteWholeFile(files.in, image);
    if (c.sparseSize) std::filesystem::resize_file(files.in, c.sparseSize);
    SimProcess sim({"--esc", "0", "--log", files.log, "--out", files.out});
    const auto load = [&](const std::vector<std::string>& ports) {
        std::vector<std::string> args = {"load", "--init", "--state-dir", files.dir.File("state")};
        for (const std::string& port : ports)
            args.insert(args.end(), {"--port", port});
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(files.in);
        return RunCli(args);
    };

    const std::string check = Named(c.check, files.in);
    if (!c.loads) {
        std::string said = "trovelin-cli: " + check + "\n";
        if (c.forcible) said += "trovelin-cli: if it is the image all the same, load it with --force\n";
        // One receiver, and several at once.
        const std::string secondLog = files.dir.File("second.log");
        SimProcess second({"--esc", "0", "--log", secondLog});
        for (const auto& ports : {Lines{sim.PtyPath()}, Lines{sim.PtyPath(), second.PtyPath()}}) {
            CliResult r = load(ports);
            EXPECT_EQ(r.status, 2) << r.out << r.err;
            EXPECT_EQ(r.err, said);
            EXPECT_EQ(r.out, "");
        }
        EXPECT_EQ(LineBytes(sim, files.log, "prompt"), "") << "nothing goes to the line";
        EXPECT_EQ(LineBytes(second, secondLog, "prompt"), "") << "nothing goes to the line";
        return;
    }
    CliResult r = load({sim.PtyPath()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    char command[32];
    snprintf(command, sizeof command, "UPDATE %04zX", image.size());
    Lines opening = {"Connect OK :)", FingerprintOf(files.in), command};
    // The refusal that --force went past, before the fingerprint.
    if (!check.empty()) opening.insert(opening.begin() + 1, check + "; --force loads it all the same");
    const Lines lines = r.Lines();
    const auto from = std::find(lines.begin(), lines.end(), "Connect OK :)");
    ASSERT_NE(from, lines.end()) << r.out;
    EXPECT_EQ(Lines(from, from + std::min<ptrdiff_t>(lines.end() - from, opening.size())), opening);
    sim.WaitForLine("stored", kEventTimeout);
    EXPECT_TRUE(ReadWholeFile(files.out) == image) << "the stored image differs from the file";
}

const std::string kZip = "PK\x03\x04";
const std::string kZipLine = "\"%1\" is a ZIP archive: unpack it and choose the image inside";
const std::string kEmpty = "\"%1\" is empty: there is nothing to load";

INSTANTIATE_TEST_SUITE_P(
    Cli, LoadCheck,
    testing::Values(
        FileCase{"Empty", "", {}, kEmpty, false},
        FileCase{"EmptyEvenWithForce", "", {"--force"}, kEmpty, false},
        // One byte past what the size text can announce; a sparse file, nothing is read of it.
        FileCase{"TooLarge",
                 "x",
                 {"--force"},
                 "\"%1\" is too large to load: 4294967296 bytes, at most 4 GiB - 1",
                 false,
                 false,
                 0x100000000},
        FileCase{"Zip", kZip, {}, kZipLine, false, true},
        FileCase{"HtmlPage",
                 "\xEF\xBB\xBF<!DOCTYPE html>\n<html lang=\"en\"><head><title>fw_2024.bin</title>",
                 {},
                 "\"%1\" is a web page, not an image: the browser saved the page instead of the "
                 "file; download the image itself",
                 false,
                 true},
        FileCase{"LinuxProgram",
                 std::string("\x7F" "ELF\x01\x01\x01\x00", 8),
                 {},
                 "\"%1\" is a Linux program, not an image: choose the image file itself",
                 false,
                 true},
        // Printable bytes, and "MZ" without a program's header behind it, start real images.
        FileCase{"PrintableStart", "IRD FIRMWARE V2.13 <2024-05-01>\r\n", {}, "", true},
        FileCase{"BareMz", "MZ\x90", {}, "", true},
        FileCase{"ZipWithForce", kZip, {"--force"}, kZipLine, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
