#include "platform/local/date_text.h"

#include <fmt/chrono.h>

#include <cstdio>

using namespace std::chrono;

std::string DateText::Write(Clock::Date date) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(system_clock::to_time_t(date)));
}

std::optional<Clock::Date> DateText::Parse(const std::string& text) {
    // The clock's nanosecond count reaches no further.
    constexpr unsigned kFirstYear = 1970;
    constexpr unsigned kLastYear = 2200;
    unsigned m = 0, d = 0, y = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%2u/%2u/%4u %2u:%2u:%2u", &m, &d, &y, &hour, &minute, &second) != 6) return {};
    if (y < kFirstYear || y > kLastYear || hour > 23 || minute > 59 || second > 59) return {};
    const year_month_day calendarDay = year(static_cast<int>(y)) / month(m) / day(d);
    if (!calendarDay.ok()) return {};
    const Clock::Date date = sys_days(calendarDay) + hours(hour) + minutes(minute) + seconds(second);
    return Write(date) == text ? std::optional(date) : std::nullopt;
}

int DateText::DaysSince(Clock::Date date) {
    return static_cast<int>(duration_cast<days>(Clock::Now() - date).count());
}
