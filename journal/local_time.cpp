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
    if (b.local.tm_year != utc.tm_year) days = b.local.tm_year > utc.tm_year ? 1 : -1;
    b.offsetSeconds = days * 86400 + (b.local.tm_hour - utc.tm_hour) * 3600L +
                      (b.local.tm_min - utc.tm_min) * 60L + (b.local.tm_sec - utc.tm_sec);
    return b;
}

std::string Format(const std::tm& tm, const char* format) {
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, format, &tm));
}

}  // namespace

std::string IsoTime(WallClock::time_point when) {
    const Broken b = Break(when);
    const int minutes = static_cast<int>(b.offsetSeconds < 0 ? -b.offsetSeconds : b.offsetSeconds) / 60;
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
