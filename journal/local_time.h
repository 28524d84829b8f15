// The local time as the journal writes it: a record's start and end in ISO 8601 with the
// offset from UTC (2024-05-01T14:03:07+02:00), so that a record read elsewhere, or across a
// change to summer time, still says when it was; the log's stamp and its file's date.
#pragma once

#include <chrono>
#include <optional>
#include <string>

using WallClock = std::chrono::system_clock;

// "2024-05-01T14:03:07+02:00".
std::string IsoTime(WallClock::time_point when);
// "2024-05-01 14:03:07".
std::string StampText(WallClock::time_point when);
// "2024-05-01".
std::string DateText(WallClock::time_point when);

// The day that text names as "2024-05-01"; nothing when text has another form or names no real
// day (2026-13-45, 2026-02-29).
std::optional<std::chrono::sys_days> DayOf(const std::string& text);
// The instant that a time in IsoTime's form names; nothing when text is not one, or names a
// time the clock cannot hold (a year past 2262).
std::optional<WallClock::time_point> InstantOf(const std::string& text);
