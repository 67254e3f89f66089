// The frame and wall clocks: exact headless frames, the local calendar and its normalisation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

#include "../../support/RuntimeFixtures.hpp"

using namespace engine;
using test_support::withFps;

// Checks time in two parts: the clocks of a headless runtime, which move by counted frames and not
// by real time, and the conversion between ISO 8601 text, seconds and calendar fields. Parsing
// gives a pair, the moment in seconds and the offset from UTC in seconds, and both are needed to
// get the local calendar back.
TEST(FrameClocks, HeadlessClocksAdvanceByExactlyOneFrame) {
    RuntimeConfig c = withFps(30);
    c.wallClock = time::WallClock(1'800'000'000, 9 * 3600);
    Runtime rt(c);
    // 90 frames at 30 fps are 3 seconds: 3000 ms on the frame clock and 3 more on the wall clock.
    // The first is compared with a tolerance because a frame is not a whole number of
    // milliseconds.
    for (int i = 0; i < 90; ++i) rt.step();
    EXPECT_NEAR(rt.frameClock().nowMs(), 3000, 1e-6);
    EXPECT_EQ(rt.wallClock().now(), 1'800'000'003);
}

TEST(Calendar, LocalCalendarAndNormalisation) {
    auto parsed = time::parseIso8601("2026-12-26T18:59:30+09:00");
    ASSERT_TRUE(parsed);
    const auto cal = time::toCalendar(parsed->first, parsed->second);
    EXPECT_EQ(cal.year, 2026);
    EXPECT_EQ(cal.month, 12);
    EXPECT_EQ(cal.day, 26);
    EXPECT_EQ(cal.wday, 6);  // a Saturday
    // Days of the year count from 1: 334 days up to the end of November plus 26 make 360.
    EXPECT_EQ(cal.yday, 360);
    EXPECT_EQ(cal.hour, 18);
    EXPECT_EQ(cal.second, 30);
    // Adding minutes past the end of the month and year normalises like mktime.
    time::Calendar later = cal;
    // 6 * 1440 minutes are six days, so 26 December becomes 1 January. The field is left far out
    // of range on purpose; fromCalendar has to carry it over.
    later.minute += 6 * 1440;
    const auto norm = time::toCalendar(time::fromCalendar(later), later.utcOffsetSeconds);
    EXPECT_EQ(norm.year, 2027);
    EXPECT_EQ(norm.month, 1);
    EXPECT_EQ(norm.day, 1);
    EXPECT_FALSE(time::parseIso8601("2026-13-01T00:00:00Z"));
    EXPECT_FALSE(time::parseIso8601("tomorrow"));
}// Exactly the documented form: real dates only, an offset always, nothing after it.
TEST(Calendar, Iso8601AcceptsOnlyRealMomentsInTheFullForm) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The pairs mark the edges: 29 February passes in 2028 but not in 2027, and an offset of
    // +14:00 passes while +15:00 does not. Second 60 is refused, so leap seconds are not accepted.
    const Case cases[] = {
        {"2026-12-26T12:30:00+09:00", true}, {"2026-12-26T12:30:00Z", true},
        {"2028-02-29T00:00:00-05:30", true}, {"2026-12-31T23:59:59+14:00", true},
        {"2026-02-30T12:00:00+09:00", false}, {"2027-02-29T00:00:00Z", false},
        {"2026-04-31T00:00:00Z", false},      {"2026-12-26T24:00:00Z", false},
        {"2026-12-26T12:60:00Z", false},      {"2026-12-26T12:30:60Z", false},
        {"2026-12-26T12:30:00", false},       {"2026-12-26T12:30:00+09:00junk", false},
        {"2026-12-26T12:30:00Zjunk", false},  {"2026-12-26T12:30:00+0900", false},
        {"2026-12-26T12:30:00+15:00", false}, {"2026-12-26 12:30:00Z", false},
        {"2026-1-26T12:30:00+09:00", false},  {" 2026-12-26T12:30:00Z", false},
        {"2026-12-26T12:30:00+9:00", false},  {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(time::parseIso8601(c.text).has_value(), c.ok) << c.text;
    const auto west = time::parseIso8601("2028-02-29T00:00:00-05:30");
    ASSERT_TRUE(west);
    // The sign covers the minutes as well as the hours: -05:30 is -19800 seconds, not -16200.
    EXPECT_EQ(west->second, -(5 * 3600 + 30 * 60));
    // The offset is subtracted to reach UTC, so midnight at -05:30 is the same moment as 05:30
    // UTC.
    EXPECT_EQ(west->first, time::parseIso8601("2028-02-29T05:30:00Z")->first);
}


