// Stage-term counters and the two-slot term display, on its own with a fake display.
#include "Script/Manager/StageTermCounters.hpp"
#include "../../SessionSupport.hpp"
#include "Script/Session.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

namespace {

// The order matters: the first test pairs this list with its table of names and kinds by index.
constexpr TermCounter ALL[] = {TermCounter::DKGreen, TermCounter::DKOrange,  TermCounter::DKGold,
                               TermCounter::DBGreen, TermCounter::DBOrange,  TermCounter::DBGold,
                               TermCounter::DBNum,   TermCounter::Good,      TermCounter::Cannon,
                               TermCounter::Motor,   TermCounter::Propeller, TermCounter::Cave,
                               TermCounter::Jump,    TermCounter::BeeDama};

// Drives the counters with a display made of lambdas that record each write, so a test can check
// which lines and bars were touched and how often. Terms are read from a map at each call, so a
// test may change them midway. The toast layer is created in the constructor and is expected to be
// the last child of the display root, which is where the toast helpers look.
class StageTermCountersTest : public ::testing::Test {
protected:
    StageTermCountersTest() {
        SaveData::active().init();
        GameData::active().init();
        Toast::createLayer();
        // Counts and clear flags are put at their starting values by separate calls, one flag per
        // slot.
        counters.initTerms();
        counters.setIsTermClear(1, false);
        counters.setIsTermClear(2, false);
    }

    // Runtime, scope and session stand before the counters, and the constructor body runs after
    // all of them, so the save data, game data and toast layer are set up with the runtime in
    // place.
    engine::Runtime rt{engine::RuntimeConfig{}};
    engine::Runtime::Scope scope{rt};
    Session& session = test_support::keepSession(rt);
    StageTermCounters counters;

    // A race's display: terms by name, and what was written into lines and bars.
    std::map<std::string, double> terms;
    std::vector<std::string> text1, text2;
    std::vector<double> bar1, bar2;

    // The caller must keep the returned pointer for as long as the display should be used, because
    // setDisplay() does not keep it alive. A name that is not in the map gives an empty result,
    // which stands for an undefined term.
    std::shared_ptr<TermDisplay> makeDisplay() {
        auto d = std::make_shared<TermDisplay>();
        d->getTerm = [this](std::string_view name) -> std::optional<double> {
            const auto it = terms.find(std::string(name));
            if (it == terms.end()) return std::nullopt;
            return it->second;
        };
        d->setStageTermTxt1 = [this](const std::string& t) { text1.push_back(t); };
        d->setStageTermTxt2 = [this](const std::string& t) { text2.push_back(t); };
        d->setLoadingBar1 = [this](double s) { bar1.push_back(s); };
        d->setLoadingBar2 = [this](double s) { bar2.push_back(s); };
        return d;
    }
    // Each toast is one child of the layer, so the number of children is the number of toasts
    // shown.
    std::size_t toasts() {
        auto root = engine::DisplayObject(rt.display().root());
        return root.child(root.numChildren() - 1).numChildren();
    }
    // Needs at least one toast: with an empty layer the index would wrap around.
    double lastToastY() {
        auto root = engine::DisplayObject(rt.display().root());
        auto layer = root.child(root.numChildren() - 1);
        return layer.child(layer.numChildren() - 1).y();
    }
    std::string lastToast() {
        auto root = engine::DisplayObject(rt.display().root());
        auto layer = root.child(root.numChildren() - 1);
        // The text sits three levels down in the newest toast. Without a toast the answer is an
        // empty string, not a lookup that fails.
        return layer.numChildren() ? layer.child(layer.numChildren() - 1).child(1).child(0).child(1).text() : "";
    }
};

// Checks the name, the lookup back from the name, the kind and the starting count. The kinds have
// gaps at 1, 9 and 15: those are the score, rider and distance terms, which no counter feeds.
TEST_F(StageTermCountersTest, EveryCounterHasItsNameAndKindAndCountsFromZero) {
    const std::pair<const char*, int> expected[] = {
        {"termsDKGreen", 2}, {"termsDKOrange", 3}, {"termsDKGold", 4},    {"termsDBGreen", 5},  {"termsDBOrange", 6},
        {"termsDBGold", 7},  {"termsDBNum", 8},    {"termsGood", 10},     {"termsCannon", 11},  {"termsMotor", 12},
        {"termsPropeller", 13}, {"termsCave", 14}, {"termsJump", 16},     {"termsBeeDama", 17}};
    for (std::size_t i = 0; i < std::size(ALL); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(StageTermCounters::counterName(ALL[i]), expected[i].first);
        EXPECT_EQ(StageTermCounters::counterNamed(expected[i].first), ALL[i]);
        EXPECT_EQ(StageTermCounters::termKind(ALL[i]), expected[i].second);
        EXPECT_EQ(counters.getTermsCount(expected[i].first), 0);
    }
}

TEST_F(StageTermCountersTest, BumpsCountPerCounterAndInitResetsThemAll) {
    for (int i = 0; i < 3; ++i) counters.addTermsCount("termsJump");
    counters.addTermsCount(TermCounter::DKGold);
    EXPECT_EQ(counters.getTermsCount("termsJump"), 3);
    EXPECT_EQ(counters.getTermsCount(TermCounter::DKGold), 1);
    EXPECT_EQ(counters.getTermsCount(TermCounter::DKGreen), 0);

    // Names are matched exactly, including case. An unknown name is ignored when counting, so the
    // total stays at 3 + 1 = 4.
    counters.addTermsCount("termsjump");  // not one of the fourteen
    counters.addTermsCount("");
    // Asking by an unknown name gives an empty optional, which differs from a known counter that
    // stands at 0.
    EXPECT_FALSE(counters.getTermsCount("termsUnknown"));
    int total = 0;
    for (const TermCounter c : ALL) total += counters.getTermsCount(c);
    EXPECT_EQ(total, 4);

    counters.initTerms();
    for (const TermCounter c : ALL) EXPECT_EQ(counters.getTermsCount(c), 0);
}

// Goes through both cases, first with no display set and then with one whose map of terms is
// empty. Counting must work in both without writing a line, a bar or a toast.
TEST_F(StageTermCountersTest, WithoutTermsBumpingShowsNothing) {
    // The race of this game defines no terms: no display at all, or one whose getter gives nothing.
    for (const TermCounter c : ALL) counters.addTermsCount(c);
    counters.getTermTxt1(1, 50000);
    auto display = makeDisplay();
    counters.setDisplay(display);
    for (const TermCounter c : ALL) counters.addTermsCount(c);
    counters.getTermTxt1(0, 50000);
    EXPECT_TRUE(text1.empty());
    EXPECT_TRUE(text2.empty());
    EXPECT_TRUE(bar1.empty());
    EXPECT_TRUE(bar2.empty());
    EXPECT_EQ(toasts(), 0u);
}

// Slot 1 asks for kind 16, the jumps, with a target of 3. The first two jumps write 1/3 and 2/3;
// the third reaches the target, so the line turns into the cleared text, the bar goes to 1 and one
// toast appears.
TEST_F(StageTermCountersTest, ACounterTermShowsProgressAndClearsOnceWithOneToast) {
    auto display = makeDisplay();
    counters.setDisplay(display);
    terms = {{"stageTerm1", 16}, {"stageTermNum1", 3}};
    counters.addTermsCount(TermCounter::Jump);
    counters.addTermsCount(TermCounter::Cave);  // another kind: slot 1 untouched
    counters.addTermsCount(TermCounter::Jump);
    EXPECT_EQ(text1, (std::vector<std::string>{"ジャンプ : 1/3", "ジャンプ : 2/3"}));
    EXPECT_EQ(bar1, (std::vector<double>{1.0 / 3, 2.0 / 3}));
    EXPECT_EQ(toasts(), 0u);

    counters.addTermsCount(TermCounter::Jump);
    EXPECT_EQ(text1.back(), "★ジャンプ クリア");
    EXPECT_EQ(bar1.back(), 1);
    EXPECT_TRUE(counters.isTermClear(1));
    EXPECT_EQ(toasts(), 1u);
    EXPECT_EQ(lastToast(), "★ジャンプ クリア");
    EXPECT_DOUBLE_EQ(lastToastY(), 230);

    // The clear flag stops the writing but not the counter: 3 + 5 jumps give 8 while the number of
    // written lines stays the same.
    const auto written = text1.size();
    for (int i = 0; i < 5; ++i) counters.addTermsCount(TermCounter::Jump);
    EXPECT_EQ(text1.size(), written);  // a cleared slot stays as it is for the rest of the race
    EXPECT_EQ(toasts(), 1u);
    EXPECT_EQ(counters.getTermsCount(TermCounter::Jump), 8);  // counting goes on
    EXPECT_TRUE(text2.empty());
}

// Slot 2 holds a score term of 1000. Its line shows only the target, while the bar shows 500/1000
// = 0.5. Clearing slot 1 with one green bump must not touch the flag of slot 2, and each slot
// brings its own toast.
TEST_F(StageTermCountersTest, TheTwoSlotsClearIndependently) {
    auto display = makeDisplay();
    counters.setDisplay(display);
    terms = {{"stageTerm1", 2}, {"stageTermNum1", 1}, {"stageTerm2", 1}, {"stageTermNum2", 1000}};
    counters.getTermTxt2(1, 500);
    EXPECT_EQ(text2, (std::vector<std::string>{"スコア : 1000"}));
    EXPECT_EQ(bar2, (std::vector<double>{0.5}));

    counters.addTermsCount(TermCounter::DKGreen);
    EXPECT_TRUE(counters.isTermClear(1));
    EXPECT_FALSE(counters.isTermClear(2));
    EXPECT_EQ(text1.back(), "★でか玉 クリア");

    counters.getTermTxt2(1, 1000);
    EXPECT_EQ(text2.back(), "★スコア クリア");
    EXPECT_TRUE(counters.isTermClear(2));
    EXPECT_EQ(toasts(), 2u);
}

TEST_F(StageTermCountersTest, DistanceTermReadsTheRaceDistance) {
    auto display = makeDisplay();
    counters.setDisplay(display);
    terms = {{"stageTerm1", 15}, {"stageTermNum1", 800}};
    GameData::active().scoreDistance = 200;
    // The value passed in is ignored for kind 15. The distance comes from the game data, so the
    // bar is 200/800 = 0.25 and not something based on 123456.
    counters.getTermTxt1(15, 123456);
    EXPECT_EQ(text1, (std::vector<std::string>{"距離 : 200/800"}));
    EXPECT_EQ(bar1, (std::vector<double>{0.25}));
    GameData::active().scoreDistance = 800;
    // Reaching the target exactly is enough to clear, even with 0 passed as the value.
    counters.getTermTxt1(15, 0);
    EXPECT_EQ(text1.back(), "★距離 クリア");
}

// Kind 9 depends on the rider number in the save data and not on a count. It writes the cleared
// line and a full bar but leaves the flag unset, so a second call writes them again, and no toast
// is shown.
TEST_F(StageTermCountersTest, RiderSixTermClearsWithoutToastAndStaysOpen) {
    auto display = makeDisplay();
    counters.setDisplay(display);
    terms = {{"stageTerm1", 9}, {"stageTermNum1", 1}};
    counters.getTermTxt1(9);
    EXPECT_TRUE(text1.empty());  // rider 1 in use
    SaveData::active().setTolviCurrentNo(6);
    counters.getTermTxt1(9);
    counters.getTermTxt1(9);
    EXPECT_EQ(text1, (std::vector<std::string>{"オスカレルで走るクリア", "オスカレルで走るクリア"}));
    EXPECT_EQ(bar1, (std::vector<double>{1, 1}));
    EXPECT_FALSE(counters.isTermClear(1));
    EXPECT_EQ(toasts(), 0u);
}

TEST_F(StageTermCountersTest, KindsWithoutALineAndTermsWithoutATargetShowNothing) {
    auto display = makeDisplay();
    counters.setDisplay(display);
    terms = {{"stageTerm1", 5}, {"stageTermNum1", 1}, {"stageTerm2", 10}};
    counters.addTermsCount(TermCounter::DBGreen);  // kinds 5, 6, 7 have counters but no line
    counters.addTermsCount(TermCounter::Good);     // slot 2 has no target
    // A target of 0 is treated like a missing one. The count is 2 after the next bump, so a plain
    // "count reaches target" test would clear the slot at once.
    terms["stageTermNum2"] = 0;
    counters.addTermsCount(TermCounter::Good);
    counters.getTermTxt1(18, 1);
    EXPECT_TRUE(text1.empty());
    EXPECT_TRUE(text2.empty());
    EXPECT_EQ(toasts(), 0u);
}

// Slot 1 is meant only by the number 1. Other numbers, here 3, -1 and 7, all land on slot 2.
TEST_F(StageTermCountersTest, ClearFlagsAndToastsBySlot) {
    counters.setIsTermClear(3, true);
    EXPECT_TRUE(counters.isTermClear(2));
    EXPECT_FALSE(counters.isTermClear(1));
    counters.setIsTermClear(-1, false);
    EXPECT_FALSE(counters.isTermClear(2));

    counters.toastShow("大砲", 1);
    // The first toast set the flag of slot 1, and a slot that is already clear shows no second
    // one.
    counters.toastShow("大砲", 1);
    EXPECT_EQ(toasts(), 1u);
    // Slot 2 was opened again above by the call with -1, so its toast can appear and sets the flag
    // anew.
    counters.toastShow("大砲", 7);  // slot 2
    EXPECT_EQ(toasts(), 2u);
    EXPECT_TRUE(counters.isTermClear(2));
}

// The counters do not own the display. Once the test drops the last pointer, the second shot would
// reach the target of 2, but no line, flag toast or bar is written; only the count goes on.
TEST_F(StageTermCountersTest, ADisplayDroppedByItsOwnerIsNoLongerTouched) {
    auto display = makeDisplay();
    counters.setDisplay(display);
    terms = {{"stageTerm1", 11}, {"stageTermNum1", 2}};
    counters.addTermsCount(TermCounter::Cannon);
    ASSERT_EQ(text1.size(), 1u);
    display.reset();
    counters.addTermsCount(TermCounter::Cannon);
    counters.getTermTxt1(11);
    EXPECT_EQ(text1.size(), 1u);
    EXPECT_EQ(toasts(), 0u);
    EXPECT_EQ(counters.getTermsCount(TermCounter::Cannon), 2);
}

}  // namespace
