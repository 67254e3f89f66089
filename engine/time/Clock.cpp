#include "engine/time/Clock.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine::time {
namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian), H. Hinnant's algorithm.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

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
    c.wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday (4)
    c.yday = static_cast<int>(days - daysFromCivil(c.year, 1, 1)) + 1;
    c.utcOffsetSeconds = utcOffsetSeconds;
    return c;
}

std::int64_t fromCalendar(const Calendar& local) {
    // Normalise the month first, then let days, hours, minutes and seconds carry linearly.
    std::int64_t y = local.year;
    std::int64_t m0 = local.month - 1;
    y += floorDiv(m0, 12);
    m0 -= floorDiv(m0, 12) * 12;
    const std::int64_t days = daysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + (local.day - 1);
    return days * 86400 + static_cast<std::int64_t>(local.hour) * 3600 +
           static_cast<std::int64_t>(local.minute) * 60 + local.second - local.utcOffsetSeconds;
}

std::optional<std::pair<std::int64_t, int>> parseIso8601(std::string_view text) {
    int y, mo, d, h, mi, s;
    char rest[16] = {0};
    std::string buf(text);
    const int n = std::sscanf(buf.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%15s", &y, &mo, &d, &h, &mi, &s, rest);
    if (n < 6) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 60)
        return std::nullopt;
    int offset = 0;
    const std::string zone = n == 7 ? rest : "";
    if (zone.empty() || zone == "Z") {
        offset = 0;
    } else {
        int oh = 0, om = 0;
        char sign = 0;
        if (std::sscanf(zone.c_str(), "%c%2d:%2d", &sign, &oh, &om) != 3 || (sign != '+' && sign != '-'))
            return std::nullopt;
        if (oh > 14 || om > 59) return std::nullopt;
        offset = (oh * 3600 + om * 60) * (sign == '-' ? -1 : 1);
    }
    Calendar c;
    c.year = y;
    c.month = mo;
    c.day = d;
    c.hour = h;
    c.minute = mi;
    c.second = s;
    c.utcOffsetSeconds = offset;
    return std::make_pair(fromCalendar(c), offset);
}

WallClock systemWallClock() {
    const auto now = std::chrono::system_clock::now();
    const double epoch =
        std::chrono::duration<double>(now.time_since_epoch()).count();
    const std::time_t t = static_cast<std::time_t>(epoch);
    std::tm local{};
    localtime_r(&t, &local);
    return WallClock(epoch, static_cast<int>(local.tm_gmtoff));
}

}  // namespace engine::time
