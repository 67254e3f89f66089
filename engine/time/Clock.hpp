#pragma once
// The two clocks of the engine. Game code reads time only through these (never std::chrono or
// time()), so a headless run is repeatable.
//
// FrameClock: milliseconds since start. The loop advances it: in a window it follows real time,
// headless it advances by exactly 1000 / fps per frame.
// WallClock: epoch seconds and the local calendar in a fixed time-zone offset. Headless it starts
// at a given moment and advances with the frame clock; in a window it starts at the real time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::time {

class FrameClock {
public:
    [[nodiscard]] double nowMs() const { return m_nowMs; }
    void setMs(double ms) { m_nowMs = ms; }
    void advanceMs(double ms) { m_nowMs += ms; }

private:
    double m_nowMs = 0.0;
};

// The local calendar of one moment.
struct Calendar {
    int year = 1970;
    int month = 1;      // 1..12
    int day = 1;        // day of month, 1..31
    int yday = 1;       // day of year, 1..366
    int wday = 4;       // 0 = Sunday .. 6 = Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int utcOffsetSeconds = 0;  // the time zone: local = UTC + offset
};

// Epoch seconds -> local calendar at the given offset.
[[nodiscard]] Calendar toCalendar(std::int64_t epochSeconds, int utcOffsetSeconds);
// Local calendar -> epoch seconds. Fields may lie outside their ranges (minute 1500, day 40):
// they are normalised as the C library's mktime does. yday and wday are ignored.
[[nodiscard]] std::int64_t fromCalendar(const Calendar& local);
// Parses "2026-12-26T12:30:00+09:00" (or "...Z") into epoch seconds and the offset. Exactly that
// form: a real calendar date (2026-02-30 is refused; leap years count), hours 00-23, minutes and
// seconds 00-59, an offset of at most ±14:00 that is always present, and no text after it.
[[nodiscard]] std::optional<std::pair<std::int64_t, int>> parseIso8601(std::string_view text);

class WallClock {
public:
    WallClock() = default;
    WallClock(double epochSeconds, int utcOffsetSeconds)
        : m_epoch(epochSeconds), m_offset(utcOffsetSeconds) {}

    // Whole epoch seconds (what the game keeps in its save).
    [[nodiscard]] std::int64_t now() const { return static_cast<std::int64_t>(m_epoch); }
    [[nodiscard]] double nowPrecise() const { return m_epoch; }
    [[nodiscard]] int utcOffsetSeconds() const { return m_offset; }
    [[nodiscard]] Calendar local() const { return toCalendar(now(), m_offset); }

    void set(double epochSeconds, int utcOffsetSeconds) {
        m_epoch = epochSeconds;
        m_offset = utcOffsetSeconds;
    }
    void advanceSeconds(double s) { m_epoch += s; }

private:
    double m_epoch = 0.0;
    int m_offset = 0;
};

// The real time and local offset of this machine (used only to start a windowed run's clock).
[[nodiscard]] WallClock systemWallClock();

}  // namespace engine::time
