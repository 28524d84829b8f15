/*
 * Turns a clock instant into the journal's local texts and reads two of them back. Break reads the
 * instant both as local time and as UTC and takes the offset from their difference, which IsoTime
 * writes after the time. StampText and DateText use the local reading alone. DayOf and InstantOf
 * check each field's place, digits and range before they build the day or instant.
 */
#include "journal/local_time.h"

#include <cstdio>
#include <ctime>

namespace {

struct Broken {
    std::tm local{};
    long offsetSeconds = 0;  // local time minus UTC
};

Broken Break(WallClock::time_point when) {
    const std::time_t t = WallClock::to_time_t(when);
    Broken b;
    std::tm utc{};
#ifdef _WIN32
    localtime_s(&b.local, &t);
    gmtime_s(&utc, &t);
#else
    localtime_r(&t, &b.local);
    gmtime_r(&t, &utc);
#endif
    // The two readings of the same instant differ by the offset; days apart only across a
    // year's end, where the later one is day 0.
    long days = b.local.tm_yday - utc.tm_yday;
    // On 2024-12-31 23:30 UTC at +01:00 the local reading is day 0 against 365; the years differ,
    // so days is 1 and the offset is 86400 - 23*3600 = 3600.
    if (b.local.tm_year != utc.tm_year) days = b.local.tm_year > utc.tm_year ? 1 : -1;
    b.offsetSeconds = days * 86400 + (b.local.tm_hour - utc.tm_hour) * 3600L +
                      (b.local.tm_min - utc.tm_min) * 60L + (b.local.tm_sec - utc.tm_sec);
    return b;
}

// The number that the count digits at text[at] make; nothing when they are not all digits.
std::optional<int> Digits(const std::string& text, size_t at, size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string Format(const std::tm& tm, const char* format) {
    char text[64];
    // strftime gives 0 when the text does not fit in 64 characters, so the result is then empty.
    return std::string(text, std::strftime(text, sizeof text, format, &tm));
}

}  // namespace

std::string IsoTime(WallClock::time_point when) {
    const Broken b = Break(when);
    // Taken from the offset's size, sign apart: -5400 seconds gives 90 minutes, written "-01:30".
    const int minutes =
        static_cast<int>(b.offsetSeconds < 0 ? -b.offsetSeconds : b.offsetSeconds) / 60;
    char offset[32];
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", b.offsetSeconds < 0 ? '-' : '+',
                  minutes / 60 % 100, minutes % 60);
    return Format(b.local, "%Y-%m-%dT%H:%M:%S") + offset;
}

std::string StampText(WallClock::time_point when) {
    return Format(Break(when).local, "%Y-%m-%d %H:%M:%S");
}

std::string DateText(WallClock::time_point when) {
    return Format(Break(when).local, "%Y-%m-%d");
}

std::optional<std::chrono::sys_days> DayOf(const std::string& text) {
    using namespace std::chrono;
    const auto y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
    // Digits already gives nothing for a place past the end, so calling it before the size check
    // cannot read out of range.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !y || !m || !d) return {};
    const year_month_day day{year(*y), month(static_cast<unsigned>(*m)),
                             std::chrono::day(static_cast<unsigned>(*d))};
    if (!day.ok()) return std::nullopt;
    return sys_days(day);
}

std::optional<WallClock::time_point> InstantOf(const std::string& text) {
    // 2024-05-01T14:03:07+02:00
    if (text.size() != 25 || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        (text[19] != '+' && text[19] != '-') || text[22] != ':')
        return std::nullopt;
    const auto day = DayOf(text.substr(0, 10));
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
               second = Digits(text, 17, 2);
    const auto offsetHours = Digits(text, 20, 2), offsetMinutes = Digits(text, 23, 2);
    // A second of 60 is let through for a leap second; the offset's hours are only limited to two
    // digits.
    if (!day || !hour || !minute || !second || !offsetHours || !offsetMinutes || *hour > 23 ||
        *minute > 59 || *second > 60 || *offsetMinutes > 59)
        return std::nullopt;
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
    const auto offset = hours(*offsetHours) + minutes(*offsetMinutes);
    const auto local = *day + hours(*hour) + minutes(*minute) + seconds(*second);
    // A '+' offset is ahead of UTC: 14:03:07+02:00 is 12:03:07 UTC.
    const auto instant = text[19] == '+' ? local - offset : local + offset;
    // The clock counts in nanoseconds: about 292 years on either side of 1970.
    using std::chrono::floor;
    // A day's margin from each end of the nanosecond clock keeps the conversion below from
    // overflowing.
    if (instant < floor<seconds>(WallClock::time_point::min()) + hours(24) ||
        instant > floor<seconds>(WallClock::time_point::max()) - hours(24))
        return std::nullopt;
    return WallClock::time_point(instant);
}
