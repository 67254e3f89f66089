#pragma once
// The ranking panel's countdown: the end of the current period read from the ranking facade's
// limit text, the days left, and the hours, minutes and seconds until the next 08:00 of the
// device clock, which the panel shows as four fields under "残り時間".
//
// The limit text: year-month-day as digit runs joined by "-", one letter, hour and minute as
// digit runs joined by ":", ":" and the second (digits and points), then the zone: a sign ("+",
// "-" or "Z", which counts as "+"), two digits of hours, an optional ":", two digits of minutes.
// The facade writes "YYYY-MM-DDTHH:MM:SS.03-0400", which reads as a time at UTC−4. A text of any
// other form (or with a month, day, hour, minute or second out of range) has no end: the panel
// then shows no countdown.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/display/Object.hpp"

namespace RankingCountdown {

// The period's end in epoch seconds, or nothing for a text of another form.
[[nodiscard]] std::optional<std::int64_t> makeTimeStamp(const std::string& limit);

// Whole days from `now` to `end`, rounded down (negative once the end has passed).
[[nodiscard]] std::int64_t daysLeft(std::int64_t end, std::int64_t now);

// The time from `now` to the next 08:00 of the device clock (`utcOffsetSeconds` east of UTC):
// at 07:59:59 it is 0:00:01, at 08:00:01 it is 23:59:59, at 08:00:00 0:00:00.
struct UntilEight {
    int hours = 0, minutes = 0, seconds = 0;
};
[[nodiscard]] UntilEight untilEight(std::int64_t now, int utcOffsetSeconds);

// A field's number: below 10 with one leading blank (" 5"), else as it is.
[[nodiscard]] std::string field(std::int64_t n);

// The four fields under the label, drawn into a group and refreshed every second by the owner's
// timer registry; the day field keeps the days counted when it was made. Once the end has passed
// it shows "終了しました" in their place. A plain value of display handles.
class Display {
public:
    static constexpr double REFRESH_MS = 1000;

    Display() = default;
    // Draws the label and the fields at (x, y) of `parent`, counting from `now`.
    Display(engine::DisplayObject parent, double x, double y, std::int64_t end, std::int64_t now,
            int utcOffsetSeconds);

    // The fields' texts for that moment (the day field stays).
    void refresh(std::int64_t now, int utcOffsetSeconds) const;

    [[nodiscard]] engine::DisplayObject group() const { return m_group; }
    [[nodiscard]] bool ended() const { return m_ended; }

private:
    engine::DisplayObject m_group;
    engine::DisplayObject m_days, m_hours, m_minutes, m_seconds;
    bool m_ended = false;
};

// "残り時間" over "終了しました": the previous period's place of the countdown.
engine::DisplayObject drawEnded(engine::DisplayObject parent, double x, double y);

}  // namespace RankingCountdown
