// The daily log's clean-up: it removes only files that this program wrote, and only those old by
// both their name and their time; a clock set years ahead once removes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "journal/daily_log.h"
#include "journal/state_folder.h"
#include "support/files.h"
#include "text/language.h"

namespace fs = std::filesystem;

namespace {

const auto Day = std::chrono::hours(24);

std::string FileOf(const std::string& folder, WallClock::time_point when) {
    return folder + "/" + DateText(when) + ".log";
}

// A day's file as this program writes it, last changed at changed.
void LogOn(const std::string& folder, WallClock::time_point day, WallClock::time_point changed) {
    DailyLog log(folder);
    std::string why;
    ASSERT_TRUE(log.Write("/dev/ttyUSB0", "Connect OK :)", day, why)) << why;
    fs::last_write_time(FileOf(folder, day), std::chrono::file_clock::from_sys(changed));
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(DailyLog, ADaysFileStartsWithItsOwnLine) {
    TempDir dir;
    const auto now = WallClock::now();
    DailyLog log(dir.Path());
    std::string why;
    ASSERT_TRUE(log.Write("/dev/ttyUSB0", "Connect OK :)", now, why)) << why;
    ASSERT_TRUE(log.Write("", "one\ntwo", now, why)) << why;
    const std::string stamp = StampText(now);
    EXPECT_EQ(ReadWholeFile(FileOf(dir.Path(), now)),
              stamp + " - Trovelin's daily log\n" + stamp + " - Language: English (en)\n" + stamp +
                  " /dev/ttyUSB0 Connect OK :)\n" + stamp + " - one\n" + stamp + " - two\n");
}

// Programs in different languages write the same day's file: each entry follows a line that
// names its language, written only where the language changes. One DailyLog per program.
TEST(DailyLog, NamesTheLanguageWhereverItChanges) {
    TempDir dir;
    const auto now = WallClock::now();
    const std::string stamp = StampText(now);
    std::string why;
    const auto write = [&](DailyLog& log, const std::string& language, const std::string& text) {
        SetLanguage(language);
        EXPECT_TRUE(log.Write("-", text, now, why)) << why;
        SetLanguage("en");
    };
    DailyLog russian(dir.Path()), english(dir.Path()), otherRussian(dir.Path());
    write(russian, "ru", "one");
    write(russian, "ru", "two");
    write(english, "en", "three");
    write(otherRussian, "ru", "four");
    write(russian, "ru", "five");  // the file last named Russian, though not by this one
    write(english, "en", "six");
    EXPECT_EQ(ReadWholeFile(FileOf(dir.Path(), now)),
              stamp + " - Trovelin's daily log\n" +            //
                  stamp + " - Язык: Русский (ru)\n" +          //
                  stamp + " - one\n" + stamp + " - two\n" +    //
                  stamp + " - Language: English (en)\n" +      //
                  stamp + " - three\n" +                       //
                  stamp + " - Язык: Русский (ru)\n" +          //
                  stamp + " - four\n" + stamp + " - five\n" +  //
                  stamp + " - Language: English (en)\n" +      //
                  stamp + " - six\n");
}

TEST(DailyLog, RemovesOnlyItsOwnFilesOldByNameAndByTime) {
    TempDir dir;
    const std::string folder = dir.Path();
    const auto now = WallClock::now();
    const auto old = now - (KeepDays + 10) * Day, older = now - (KeepDays + 20) * Day;
    LogOn(folder, older, older);          // old by both: goes
    LogOn(folder, old, now - Day);        // a copy made yesterday: stays
    LogOn(folder, now - Day, now - Day);  // yesterday's: stays
    // Another program's file of the same name, in a folder chosen with --state-dir.
    const std::string foreign = FileOf(folder, old - Day);
    WriteWholeFile(foreign, DateText(old) + " 10:00:00 INFO started\n");
    fs::last_write_time(foreign, std::chrono::file_clock::from_sys(old));

    DailyLog log(folder);
    std::string why;
    ASSERT_TRUE(log.Write("", "today", now, why)) << why;
    const std::vector<std::string> kept = {DateText(old - Day) + ".log", DateText(old) + ".log",
                                           DateText(now - Day) + ".log", DateText(now) + ".log"};
    EXPECT_EQ(Names(folder), kept);
}

TEST(DailyLog, AClockSetYearsAheadOnceRemovesNothing) {
    TempDir dir;
    const std::string folder = dir.Path();
    const auto now = WallClock::now();
    for (int days : {KeepDays - 1, 30, 1})
        LogOn(folder, now - days * Day, now - days * Day);
    const auto before = Names(folder);

    const auto ahead = now + 3650 * Day;
    std::string why;
    ASSERT_TRUE(DailyLog(folder).Write("", "a clock ten years ahead", ahead, why)) << why;
    // Set right again: the file of the future stays, and so does every other.
    ASSERT_TRUE(DailyLog(folder).Write("", "the clock set right", now, why)) << why;
    std::vector<std::string> expected = before;
    expected.push_back(DateText(now) + ".log");
    expected.push_back(DateText(ahead) + ".log");
    EXPECT_EQ(Names(folder), expected);
}
