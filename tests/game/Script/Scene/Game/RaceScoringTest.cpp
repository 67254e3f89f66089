// The race's score arithmetic and the ladder as a race sees it.
#include "Script/Scene/Game/RaceScoring.hpp"

#include <gtest/gtest.h>

#include "RaceTestSupport.hpp"

namespace {

// Checks the arithmetic a race uses for metre awards, gem points, ladder targets, rival pictures
// and rider skills. Awards, gem points and pictures are computed from their arguments alone, while
// the tests that read rivals or skills first start a runtime and prepare the models.
struct AwardCase {
    const char* what;
    RaceScoring::AwardInput in;
    long long points;
};

// The first two rows fit nine tenths of the base, cut to a whole number: 95 gives 85.5 and so 85,
// 110 gives 99. A 10 % bonus must apply before the cut, 85.5 to 94.05 and so 94; adding it to 85
// would give 93.5.
TEST(RaceScoring, MetreAward) {
    using RaceScoring::AwardInput;
    using RaceScoring::RiderSkill;
    const AwardCase cases[] = {
        {"level 3 reads base 95", {3, 0, false, 1, 0, {}}, 85},
        {"level 4 reads base 110", {4, 0, false, 1, 0, {}}, 99},
        {"stage item 15", {1, 0, false, 1, 15, {}}, 85 + 4},
        {"score skill 10 %", {1, 0, false, 1, 0, RiderSkill{std::string("SCORE2"), 10}}, 85 + 9},
        {"rider 6 in fever with its pot bonus", {1, 10, true, 6, 0, {}}, 94},
        {"rider 6 without fever", {1, 10, false, 6, 0, {}}, 85},
        {"another rider in fever", {1, 10, true, 2, 0, {}}, 85},
        {"pot skill without fever", {1, 10, false, 1001, 0, RiderSkill{std::string("DONABE1"), 10}}, 94},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RaceScoring::metreAward(c.in), c.points);
    }
}

// Excitement counts from 70 on, and a chain of 2 does not yet change the points; a chain of 3
// does.
TEST(RaceScoring, GemPointsByExcitementAndChain) {
    EXPECT_EQ(RaceScoring::gemPoints(2, 69, 0), 30);
    EXPECT_EQ(RaceScoring::gemPoints(2, 70, 2), 40);
    EXPECT_EQ(RaceScoring::gemPoints(2, 100, 3), 200) << "the landing chain wins over the excitement";
}

TEST(RaceScoring, LadderAndTargets) {
    core_test::CoreRuntime core;
    race_test::prepareModels();
    const auto rivals = Challenge::get(Challenge::RIVALS);
    ASSERT_EQ(rivals.size(), 864u);

    // Groups hold six rivals, so 8 lies in the second one, 7 to 12, and the race starts inside it.
    const RaceScoring::Ladder a = RaceScoring::ladder(8, 864);
    EXPECT_EQ(a.start, 8);
    EXPECT_EQ(a.group, 2);
    EXPECT_EQ(a.last, 12);
    EXPECT_FALSE(a.pastEnd);

    const RaceScoring::Ladder end = RaceScoring::ladder(865, 864);
    EXPECT_TRUE(end.pastEnd);
    EXPECT_EQ(end.start, 577);
    EXPECT_EQ(end.last, 582);
    // The surplus is 578 steps of 10,000,000. The double literal matters, as 5,780,000,000 would
    // overflow a 32-bit int.
    EXPECT_EQ(RaceScoring::fullTarget(rivals, end, 577), rivals.back().score + 10'000'000.0 * (865 + 577 - 864));
    EXPECT_EQ(RaceScoring::relievedTarget(rivals, 865, 0), rivals.back().score + 10'000'000.0);

    // Stored numbers that are no rival read as the first.
    for (double bad : {0.0, -3.0, 2.5, std::nan("")}) {
        SCOPED_TRACE(bad);
        const RaceScoring::Ladder l = RaceScoring::ladder(bad, 864);
        EXPECT_EQ(l.start, 1);
        EXPECT_EQ(l.last, 6);
    }
    EXPECT_EQ(RaceScoring::relievedTarget(rivals, 2, 5), 19500);
    // A loss count that is NaN gives no relief, leaving the full 20,000.
    EXPECT_EQ(RaceScoring::relievedTarget(rivals, 2, std::nan("")), 20000);
    EXPECT_EQ(RaceScoring::rowSlot(6), 6);
    EXPECT_EQ(RaceScoring::rowSlot(7), 1);
}

TEST(RaceScoring, PicturesAreRangeChecked) {
    EXPECT_EQ(RaceScoring::rivalPicture(5), "rival/rival5.png");
    EXPECT_EQ(RaceScoring::rivalPicture(289), "rival/rival1.png") << "later laps reuse the first lap's pictures";
    EXPECT_EQ(RaceScoring::rivalPicture(864), "rival/rival288.png");
    // 865 is a valid ladder position past the end but has no picture of its own.
    for (double bad : {0.0, 865.0, 1.5, -1.0, std::nan("")}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RaceScoring::rivalPicture(bad), RaceScoring::DEFAULT_RIVAL_PICTURE);
    }
}

TEST(RaceScoring, RiderSkills) {
    core_test::CoreRuntime core;
    race_test::prepareModels();
    EXPECT_FALSE(RaceScoring::riderSkill(1, 1).name);
    const auto trovanel = RaceScoring::riderSkill(13, 3);
    EXPECT_EQ(trovanel.name, "TROVANEL_JUMP_UP");
    EXPECT_EQ(trovanel.value, 15);
    // The rider won from rival 1 has number 1001, and its skill is found through that rival's row.
    const auto rival1 = Challenge::get(Challenge::RIVALS, 1);
    const auto won = RaceScoring::riderSkill(1001, 0);
    EXPECT_EQ(won.name, std::string(Challenge::get(Challenge::SKILLS, rival1->skill)->name));
}

}  // namespace
