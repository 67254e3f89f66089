/*
 * Converts between epoch seconds and calendar fields, parses ISO 8601 times and reads the
 * machine's clock. Both directions go through a count of days since 1970-01-01, with the offset
 * added on the way to local time and subtracted on the way back. Divisions round down rather than
 * towards zero, so moments before 1970 work too. The parser checks every field strictly before it
 * hands them to fromCalendar, which itself accepts fields out of range.
 */
#include "engine/time/Clock.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine::time {
namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian), H. Hinnant's algorithm.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the counted year.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down: year -1
    // gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March: 1 March gives 0 and 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves day 0 from 0000-03-01 to 1970-01-01, for which era 4 and doe 135080 give exactly
    // 719468 before the subtraction.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same eras and years that start in March.
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, this is 145999
    // / 365 = 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // `mp` counts from March = 0, so 10 is January, which belongs to the next civil year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Division rounding down: second -1 falls on day -1, leaving 86399 seconds, where plain division
// would give day 0 and a negative time.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

Calendar toCalendar(std::int64_t epochSeconds, int utcOffsetSeconds) {
    const std::int64_t local = epochSeconds + utcOffsetSeconds;
    const std::int64_t days = floorDiv(local, 86400);
    const std::int64_t secs = local - days * 86400;
    Calendar c;
    civilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>((secs % 3600) / 60);
    c.second = static_cast<int>(secs % 60);
    // days % 7 may be as low as -6; adding 11 (4 + 7) keeps the sum positive. Day -1 gives 10 % 7
    // = 3, a Wednesday.
    c.wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday (4)
    c.yday = static_cast<int>(days - daysFromCivil(c.year, 1, 1)) + 1;
    c.utcOffsetSeconds = utcOffsetSeconds;
    return c;
}

std::int64_t fromCalendar(const Calendar& local) {
    // Normalise the month first, then let days, hours, minutes and seconds carry linearly.
    std::int64_t y = local.year;
    std::int64_t m0 = local.month - 1;
    // Month 14 of 2025 has m0 = 13, which becomes year 2026 and m0 = 1, February; month 0 becomes
    // the previous December.
    y += floorDiv(m0, 12);
    m0 -= floorDiv(m0, 12) * 12;
    const std::int64_t days = daysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + (local.day - 1);
    return days * 86400 + static_cast<std::int64_t>(local.hour) * 3600 +
           static_cast<std::int64_t>(local.minute) * 60 + local.second - local.utcOffsetSeconds;
}

namespace {

// Exactly `digits` decimal digits at `pos`.
std::optional<int> digitsAt(std::string_view text, std::size_t pos, std::size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int v = 0;
    for (std::size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1..12, since it indexes the table.
int daysInMonth(int y, int m) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : DAYS[m - 1];
}

}  // namespace

std::optional<std::pair<std::int64_t, int>> parseIso8601(std::string_view text) {
    // "YYYY-MM-DDThh:mm:ss" is 19 characters; then "Z" or "+hh:mm" / "-hh:mm", and nothing else.
    if (text.size() != 20 && text.size() != 25) return std::nullopt;
    const auto y = digitsAt(text, 0, 4), mo = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
    const auto h = digitsAt(text, 11, 2), mi = digitsAt(text, 14, 2), s = digitsAt(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // The month is tested before daysInMonth runs, so the table is not read out of range.
    if (*mo < 1 || *mo > 12 || *d < 1 || *d > daysInMonth(*y, *mo) || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    int offset = 0;
    if (text.size() == 20) {
        if (text[19] != 'Z') return std::nullopt;
    } else {
        const char sign = text[19];
        const auto oh = digitsAt(text, 20, 2), om = digitsAt(text, 23, 2);
        if ((sign != '+' && sign != '-') || text[22] != ':' || !oh || !om || *oh > 14 || *om > 59)
            return std::nullopt;
        // "-03:30" gives -12600.
        offset = (*oh * 3600 + *om * 60) * (sign == '-' ? -1 : 1);
    }
    Calendar c;
    c.year = *y;
    c.month = *mo;
    c.day = *d;
    c.hour = *h;
    c.minute = *mi;
    c.second = *s;
    c.utcOffsetSeconds = offset;
    return std::make_pair(fromCalendar(c), offset);
}

WallClock systemWallClock() {
    const auto now = std::chrono::system_clock::now();
    const double epoch =
        std::chrono::duration<double>(now.time_since_epoch()).count();
    const std::time_t t = static_cast<std::time_t>(epoch);
    std::tm local{};
    // tm_gmtoff is the offset in force at this moment, daylight saving included; the returned
    // clock keeps it fixed.
    localtime_r(&t, &local);
    return WallClock(epoch, static_cast<int>(local.tm_gmtoff));
}

}  // namespace engine::time
