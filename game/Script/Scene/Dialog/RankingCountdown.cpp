/*
 * Turns a period's limit text into epoch seconds and draws the time that remains. Parsing checks
 * the text's form, then its ranges, and then does the calendar arithmetic by hand in 64-bit
 * integers, so the device's time zone plays no part in it. The display counts its days towards
 * that end, but takes hours, minutes and seconds from the device clock's next 08:00. The owner
 * passes in the current time on construction and on each refresh; nothing here reads a clock.
 */
#include "Script/Scene/Dialog/RankingCountdown.hpp"

#include <regex>

#include "Script/Util/DrawUtility.hpp"

namespace RankingCountdown {

namespace {
constexpr std::int64_t DAY = 86400;
constexpr std::int64_t EIGHT_O_CLOCK = 8 * 3600;
constexpr double LABEL_SIZE = 26;
constexpr double FIELD_SIZE = 30;

const char* const LABEL = "残り時間";
const char* const ENDED = "終了しました";

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The shift by 399 makes the division round down for
    // negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the distance from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4 and day
    // 135080 of it give 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division truncates towards zero, so a quotient of mixed signs with a remainder is
    // lowered by one: -1 / 86400 becomes -1, not 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }

// Reads a run of at most 9 digits (longer runs are no date this panel can show).
std::optional<std::int64_t> number(const std::string& digits) {
    // The length limit also keeps std::stoll from throwing on overflow. Callers pass only digits
    // or an empty string.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    return std::stoll(digits);
}

engine::DisplayObject blackText(engine::DisplayObject parent, const std::string& text, double x, double y,
                                double size) {
    engine::DisplayObject t = DrawUtility::newText(std::move(parent), text, x, y, size);
    t.setFillColor(0, 0, 0);
    return t;
}
}  // namespace

std::optional<std::int64_t> makeTimeStamp(const std::string& limit) {
    // Static, so the expression is compiled only on the first call. The zone's digits are required
    // even after "Z".
    static const std::regex FORM(
        R"(^(\d+)-(\d+)-(\d+)[A-Za-z](\d+):(\d+):([\d.]+)([-+Z])(\d\d):?(\d\d)$)");
    std::smatch m;
    if (!std::regex_match(limit, m, FORM)) return std::nullopt;
    const auto year = number(m[1]), month = number(m[2]), day = number(m[3]);
    const auto hour = number(m[4]), minute = number(m[5]);
    const auto zoneHours = number(m[8]), zoneMinutes = number(m[9]);
    if (!year || !month || !day || !hour || !minute || !zoneHours || !zoneMinutes) return std::nullopt;
    // The second: digits and points, of which the whole seconds count ("05.03" is 5).
    const std::string secondText = m[6];
    // Without a point, find returns npos and substr keeps the whole text; a text that begins with
    // a point leaves nothing before it and is rejected.
    const std::size_t point = secondText.find('.');
    const auto second = number(secondText.substr(0, point));
    if (!second) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60 ||
        *zoneHours > 23 || *zoneMinutes > 59)
        return std::nullopt;
    // The offset is local time minus UTC, so it is subtracted at the end: midnight at "-0400" has
    // offset -14400 and becomes 04:00 UTC.
    const std::int64_t offset = (m[7] == "-" ? -1 : 1) * (*zoneHours * 3600 + *zoneMinutes * 60);
    const std::int64_t local = daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)) * DAY +
                               *hour * 3600 + *minute * 60 + *second;
    return local - offset;
}

std::int64_t daysLeft(std::int64_t end, std::int64_t now) { return floorDiv(end - now, DAY); }

UntilEight untilEight(std::int64_t now, int utcOffsetSeconds) {
    const std::int64_t sinceMidnight = floorMod(now + utcOffsetSeconds, DAY);
    // At 09:00 the difference is 28800 - 32400 = -3600, which the floored remainder turns into
    // 82800, or 23:00:00 until the next morning.
    const std::int64_t r = floorMod(EIGHT_O_CLOCK - sinceMidnight, DAY);
    return {static_cast<int>(r / 3600), static_cast<int>(r / 60 % 60), static_cast<int>(r % 60)};
}

std::string field(std::int64_t n) { return (n >= 0 && n < 10 ? " " : "") + std::to_string(n); }

Display::Display(engine::DisplayObject parent, double x, double y, std::int64_t end, std::int64_t now,
                 int utcOffsetSeconds) {
    m_group = engine::display::newGroup(std::move(parent));
    m_group.setPosition(x, y);
    blackText(m_group, LABEL, 0, -20, LABEL_SIZE);
    const std::int64_t days = daysLeft(end, now);
    // The end second itself already counts as ended. This is decided once, here; a refresh does
    // not look at the end again.
    m_ended = end <= now;
    if (m_ended) {
        blackText(m_group, ENDED, 0, 18, FIELD_SIZE);
        return;
    }
    m_days = blackText(m_group, field(days) + "日", -165, 18, FIELD_SIZE);
    // These three start blank and get their texts from the refresh below, so first drawing and
    // later updates share one format.
    m_hours = blackText(m_group, "", -55, 18, FIELD_SIZE);
    m_minutes = blackText(m_group, "", 55, 18, FIELD_SIZE);
    m_seconds = blackText(m_group, "", 165, 18, FIELD_SIZE);
    refresh(now, utcOffsetSeconds);
}

void Display::refresh(std::int64_t now, int utcOffsetSeconds) const {
    // An ended display returned early from its constructor and never made the three fields.
    if (m_ended) return;
    const UntilEight t = untilEight(now, utcOffsetSeconds);
    m_hours.setText(field(t.hours) + "時間");
    m_minutes.setText(field(t.minutes) + "分");
    m_seconds.setText(field(t.seconds) + "秒");
}

engine::DisplayObject drawEnded(engine::DisplayObject parent, double x, double y) {
    engine::DisplayObject group = engine::display::newGroup(std::move(parent));
    group.setPosition(x, y);
    blackText(group, LABEL, 0, -20, LABEL_SIZE);
    blackText(group, ENDED, 0, 18, FIELD_SIZE);
    return group;
}

}  // namespace RankingCountdown
