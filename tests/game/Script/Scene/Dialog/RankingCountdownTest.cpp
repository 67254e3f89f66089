// The ranking panel's countdown arithmetic and the rows' texts and pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "../../../CoreTestSupport.hpp"
#include "Script/Scene/Dialog/RankingCountdown.hpp"
#include "Script/Scene/Dialog/RankingRows.hpp"

using RankingCountdown::makeTimeStamp;

namespace {

// One text form and the time it must give; nullopt means that the text has to be refused.
struct StampCase {
    const char* text;
    std::optional<std::int64_t> epoch;
};

// Runs the reader over accepted and refused forms. The first four rows write the same instant in
// different zones and must agree: 08:00 at -0400 and 21:00 at +0900 are both 12:00 UTC.
class LimitText : public ::testing::TestWithParam<StampCase> {};

TEST_P(LimitText, ReadsTheFacadesFormAtItsZoneAndNothingElse) {
    EXPECT_EQ(makeTimeStamp(GetParam().text), GetParam().epoch) << GetParam().text;
}

// 2026-12-28 08:00 at UTC−4 is 12:00 UTC: 1798459200.
INSTANTIATE_TEST_SUITE_P(
    Forms, LimitText,
    ::testing::Values(StampCase{"2026-12-28T08:00:00.03-0400", 1798459200},
                      StampCase{"2026-12-28T08:00:00.03-04:00", 1798459200},
                      StampCase{"2026-12-28T12:00:00Z0000", 1798459200},
                      StampCase{"2026-12-28T21:00:00+0900", 1798459200},
                      StampCase{"1970-01-01T00:00:00.03-0000", 0},
                      StampCase{"2026-12-28 08:00:00.03-0400", std::nullopt},  // no letter
                      StampCase{"2026-12-28T08:00.03-0400", std::nullopt},     // no second
                      StampCase{"2026-13-28T08:00:00.03-0400", std::nullopt},  // month 13
                      StampCase{"2026-12-28T24:00:00.03-0400", std::nullopt},
                      StampCase{"2026-12-28T08:00:00.03-040", std::nullopt},
                      StampCase{"NO_DATA", std::nullopt}, StampCase{"", std::nullopt}));

TEST(RankingCountdown, HoursMinutesAndSecondsRunToTheNextEightOClock) {
    // The device clock at +09:00: local 07:59:59 is 22:59:59 UTC the day before.
    const std::int64_t midnightLocal = 1798383600;  // 2026-12-28 00:00 at +09:00
    const int offset = 9 * 3600;
    // Builds the UTC time of a local clock time on that day, so the function under test has to
    // apply the offset itself. Without it, 07:59:59 would count as 22:59:59 and give more than
    // nine hours.
    auto at = [&](int h, int m, int s) { return RankingCountdown::untilEight(midnightLocal + h * 3600 + m * 60 + s, offset); };
    auto expect = [](RankingCountdown::UntilEight t, int h, int m, int s) {
        EXPECT_EQ(t.hours, h);
        EXPECT_EQ(t.minutes, m);
        EXPECT_EQ(t.seconds, s);
    };
    expect(at(7, 59, 59), 0, 0, 1);
    expect(at(8, 0, 1), 23, 59, 59);
    // Exactly at eight the countdown reads zero and not 24 hours; one second later it starts again
    // from 23:59:59.
    expect(at(8, 0, 0), 0, 0, 0);
    expect(at(0, 0, 0), 8, 0, 0);
    // Late in the evening the target is eight o'clock on the next day: one second to midnight plus
    // eight hours.
    expect(at(23, 59, 59), 8, 0, 1);
}

TEST(RankingCountdown, DaysRoundDownAndFieldsPadBelowTen) {
    EXPECT_EQ(RankingCountdown::daysLeft(86400 * 3, 0), 3);
    // One second short of three days counts as two whole days.
    EXPECT_EQ(RankingCountdown::daysLeft(86400 * 3 - 1, 0), 2);
    // A limit one second in the past must give -1. Plain integer division would round towards zero
    // and make it look like the last day.
    EXPECT_EQ(RankingCountdown::daysLeft(0, 1), -1);
    // Numbers below ten get a leading blank, so each field stays two characters wide.
    EXPECT_EQ(RankingCountdown::field(0), " 0");
    EXPECT_EQ(RankingCountdown::field(9), " 9");
    EXPECT_EQ(RankingCountdown::field(10), "10");
    EXPECT_EQ(RankingCountdown::field(59), "59");
}

TEST(RankingRows, PlacesHaveOnlyTheFirstThreeEndings) {
    // The special endings belong to ranks 1, 2 and 3 alone, so 21 gives 21th and not 21st. Rank 0
    // shows underscores in place of a number.
    const std::pair<double, const char*> cases[] = {{0, "__th"}, {1, "1st"}, {2, "2nd"},  {3, "3rd"},  {4, "4th"},
                                                    {11, "11th"}, {21, "21th"}, {22, "22th"}, {23, "23th"}};
    for (const auto& [rank, text] : cases) EXPECT_EQ(RankingRows::placeText(rank), text) << rank;
}

TEST(RankingRows, TextsShowTheSavedNameOnTheOwnRowAndCommasInTheScore) {
    Ludara::RankingEntry own;
    own.rank = 4;
    own.score = 1000;
    // The service's name for the player must give way to the saved name passed to textsFor, but
    // only on the row marked as the player's own.
    own.friendName = "Service name";
    own.isSelf = 1;
    const auto t = RankingRows::textsFor(own, "じぶん");
    EXPECT_TRUE(t.self);
    EXPECT_EQ(t.name, "じぶん");
    EXPECT_EQ(t.score, "1,000点");
    // Copied from the own row so that the flag decides which name is shown; the larger score also
    // checks a second comma.
    Ludara::RankingEntry other = own;
    other.isSelf = 0;
    other.score = 2345678;
    const auto o = RankingRows::textsFor(other, "じぶん");
    EXPECT_FALSE(o.self);
    EXPECT_EQ(o.name, "Service name");
    EXPECT_EQ(o.score, "2,345,678点");
}

// A PNG header of that size (the check before decoding reads no further).
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The length is given explicitly because the text begins with zero bytes, at which a plain C
    // string would end. The value 13 is the size of the header data: four bytes each for width and
    // height, and five more.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    b += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return b;
}

TEST(RankingRows, PictureRulesInOrder) {
    core_test::CoreRuntime core;
    {
        // The inner block closes the file, and so writes it out, before pictureFor looks for it.
        std::ofstream out(core.rt().documentsDir() / "id_f1.png", std::ios::binary);
        out << pngHeader(120, 90);
    }
    struct Case {
        const char* friendId;
        const char* option;
        const char* name;
        bool documents;
        double xScale, yScale;
    };
    // Each row checks one step of the choice. A picture in the documents folder beats the option
    // and is fitted to 60 by 60: 120 by 90 gives scales of 0.5 and 60/90. Without one, the option
    // decides: 1003 leads to tolvi3 at 0.5 and 5 to player5 at 0.7. Text that is no number, and
    // numbers outside the known ranges such as 16 or 1289, end at player1.
    const Case cases[] = {
        {"f1", "1003", "id_f1.png", true, 0.5, 60.0 / 90},  // the friend's own picture wins
        {"../f1", "5", "player5.png", false, 0.7, 0.7},      // an unsafe id never names a file
        {"f2", "1003", "tolvi/tolvi3.png", false, 0.5, 0.5},
        {"f2", "5", "player5.png", false, 0.7, 0.7},
        {"f2", "", "player1.png", false, 0.7, 0.7},
        {"f2", "nomal", "player1.png", false, 0.7, 0.7},
        {"f2", "abc", "player1.png", false, 0.7, 0.7},
        {"f2", "16", "player1.png", false, 0.7, 0.7},
        {"f2", "1289", "player1.png", false, 0.7, 0.7},
    };
    for (const Case& c : cases) {
        Ludara::RankingEntry e;
        e.friendId = c.friendId;
        e.option = c.option;
        const auto p = RankingRows::pictureFor(core.rt(), e);
        EXPECT_EQ(p.name, c.name) << c.friendId << " " << c.option;
        EXPECT_EQ(p.fromDocuments, c.documents) << c.option;
        EXPECT_DOUBLE_EQ(p.xScale, c.xScale) << c.option;
        EXPECT_DOUBLE_EQ(p.yScale, c.yScale) << c.option;
    }
}

}  // namespace
