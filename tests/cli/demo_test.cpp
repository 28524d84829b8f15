// "./trovelin.sh demo --cli" as a newcomer runs it, without a display: its exit status, and that
// it leaves no folder and no virtual receiver behind. Its folder goes to the test's own TMPDIR,
// so that what remains there is the demo's. It runs the release build in build/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli_process.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

const std::string kScript = std::string(TROVELIN_SOURCE_DIR) + "/trovelin.sh";

// The command lines of the processes that mention text (the sims name their folder).
std::vector<std::string> ProcessesMentioning(const std::string& text) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream file(entry.path() / "cmdline", std::ios::binary);
        std::string command((std::istreambuf_iterator<char>(file)), {});
        std::replace(command.begin(), command.end(), '\0', ' ');
        if (command.find(text) != std::string::npos) found.push_back(command);
    }
    return found;
}

// One test for both cases, so that the two runs of the script (each of which builds build/
// first) never run at the same time.
TEST(Demo, EndsWithItsStatusAndLeavesNothingBehind) {
    if (!fs::exists(std::string(TROVELIN_SOURCE_DIR) + "/build/trovelin-sim")) {
        GTEST_SKIP() << "the demo runs the release build in build/, which is not there";
    }
    struct Case {
        bool imagesDiffer;  // a cmp that always says so stands in for a transfer gone wrong
        int status;
        std::string said;
    };
    for (const Case& c :
         {Case{false, 0, "\nEverything matched"}, Case{true, 1, "\nMISMATCH: the images differ"}}) {
        SCOPED_TRACE(c.said);
        TempDir bin;
        TempDir tmp;
        std::string path = getenv("PATH");
        if (c.imagesDiffer) {
            WriteWholeFile(bin.File("cmp"), "#!/bin/sh\nexit 1\n");
            fs::permissions(bin.File("cmp"), fs::perms::owner_all);
            path = bin.Path() + ":" + path;
        }
        CliProcess demo({"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "TMPDIR=" + tmp.Path(),
                         "PATH=" + path, kScript, "demo", "--cli"},
                        "/usr/bin/env");
        // 64 KiB each way on a paced line take about 15 s; the rest is a margin for a busy
        // machine.
        CliResult r = demo.Wait(std::chrono::seconds(120));
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_TRUE(r.out.find(c.said) != std::string::npos) << r.out;
        EXPECT_TRUE(fs::is_empty(tmp.Path())) << "the demo's folder is left behind";
        EXPECT_EQ(ProcessesMentioning(tmp.Path()), std::vector<std::string>{})
            << "a process of the demo is left behind";
    }
}

}  // namespace
