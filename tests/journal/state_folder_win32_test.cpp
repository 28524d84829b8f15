// A user whose profile folder is outside the ANSI code page (a Cyrillic user name): the state
// folder comes from LOCALAPPDATA by the wide calls, and the log and the record are kept there.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "journal/journal.h"
#include "journal/state_folder.h"
#include "support/files.h"

TEST(StateFolder, AProfileOutsideTheAnsiCodePageKeepsTheLogAndTheRecord) {
    TempDir dir;
    // "Local data of Ivan" in Russian, as the UTF-16 that Windows keeps.
    const std::wstring name =
        L"\x0414\x0430\x043D\x043D\x044B\x0435 \x0418\x0432\x0430\x043D\x0430";
    const std::wstring local = std::filesystem::path(dir.Path()).wstring() + L"\\" + name;
    ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", local.c_str()));
    ASSERT_TRUE(SetEnvironmentVariableW(L"TROVELIN_STATE_DIR", nullptr));

    const std::string folder = StateFolder();
    EXPECT_EQ(PathOf(folder), std::filesystem::path(local) / L"Trovelin");
    std::vector<std::string> told;
    {
        Journal journal(folder, [&](const std::string& line) { told.push_back(line); });
        journal.Log("COM3", "Connect OK :)");
        journal.Record(BeginJob("Restart", "COM3"));
    }
    EXPECT_TRUE(told.empty()) << told.front();
    const auto kept = std::filesystem::path(local) / L"Trovelin";
    EXPECT_TRUE(std::filesystem::is_regular_file(kept / L"records.csv"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept / L"log"),
                            std::filesystem::directory_iterator()),
              1);
}
