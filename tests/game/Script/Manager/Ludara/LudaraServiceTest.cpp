// The social ranking facade against the recorded native extension: the wrappers' gates, the
// answer dispatch with its caps and checks, the life gift, the page-report window and the menu
// hooks before and after a menu fills them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../CoreTestSupport.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Hooks.hpp"
#include "Script/Manager/Ludara/LifeGift.hpp"
#include "Script/Manager/Ludara/LudaraService.hpp"
#include "Script/Manager/Ludara/PageReportWindow.hpp"
#include "engine/backend/headless/RecordedNativeExtension.hpp"

namespace {

using engine::Platform;
using engine::services::NativeCall;
using engine::services::NativeMessage;
using engine::services::NativeValue;
using engine::services::RecordedNativeExtension;

// Builds an answer as the dispatcher expects it, with an empty value in front, so the tests list
// values from the second on: the answer's name, then its status or data.
NativeMessage message(std::vector<NativeValue> values) {
    NativeMessage m;
    m.push_back(NativeValue{});  // value 1 is not read
    for (auto& v : values) m.push_back(std::move(v));
    return m;
}

NativeValue text(const char* s) { return std::string(s); }

// A headless runtime with a fixed clock, a recorded extension in place of the native one, and a
// service built on both. Tests either script the extension's answers and step frames, or pass an
// answer straight in.
struct Fixture {
    // The options are built in a lambda called on the spot because core is a member and needs its
    // platform and clock when it is constructed.
    explicit Fixture(Platform p = Platform::Android, const char* clock = "2026-12-26T12:00:00+09:00")
        : core([&] {
              auto o = core_test::onPlatform(p);
              o.clock = clock;
              return o;
          }()) {
        // The raw pointer is taken before the move, which leaves owned empty. The runtime's
        // services own the extension from then on, so ext is valid only as long as core. The
        // extension has to be installed and the network answer set to 1 (online) before the
        // service is used.
        auto owned = std::make_unique<RecordedNativeExtension>(core.rt().servicePollers());
        ext = owned.get();
        core.rt().services().setNativeExtension(std::move(owned));
        ext->setAnswer("getActiveNetworkInfo", 1.0);
        save.init();
        service = std::make_unique<Ludara::LudaraService>(core.rt(), save, core.session().hooks());
    }
    // The names of the calls other than the network test.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        // The wrappers test the network before calling out, so those queries are left out;
        // otherwise a test for "nothing was called" would fail on the gate itself.
        for (const NativeCall& c : ext->calls())
            if (c.name != "getActiveNetworkInfo") out.push_back(c.name);
        return out;
    }
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const NativeCall& c : ext->calls()) n += c.name == name ? 1 : 0;
        return n;
    }
    // Skips the extension and its pollers, so the effects of an answer can be checked as soon as
    // this returns, without stepping frames.
    void answer(const NativeMessage& m) { service->onRecieveLudaraMessage(m); }

    // Declaration order matters: save and hooks are references into core, so core must be built
    // first. Members are destroyed in reverse, so the service goes while the save, hooks and
    // extension it uses still exist.
    core_test::CoreRuntime core;
    SaveData& save = core.session().saveData();
    Hooks::Slots& hooks = core.session().hooks();
    RecordedNativeExtension* ext = nullptr;
    std::unique_ptr<Ludara::LudaraService> service;
};

// ---- Life gift -----------------------------------------------------------------------------

struct GiftCase {
    int lives, gift;
    // bonusAdded counts on top of the one bonus life the test starts with. heartsAdded is the
    // number the menu hook must receive, 0 meaning that the hook isn't called at all.
    int livesAfter, bonusAdded, heartsAdded;
    bool clockReset;
};

class LifeGiftTable : public ::testing::TestWithParam<GiftCase> {};

// Lives fill up to seven and the surplus becomes bonus lives. With 5 lives and a gift of 4, two
// reach seven and two are left over, so the bonus goes from 1 to 3 and the menu is told 2.
TEST_P(LifeGiftTable, LivesUpToTheMostAndTheRestAsBonusLives) {
    const auto& c = GetParam();
    Fixture f;
    f.save.setLife(c.lives);
    f.save.setBonusLife(1);
    f.save.setLifeTime(1000);
    std::vector<int> added;
    int plusLife = 0, videoHidden = 0;
    // The returned registrations must be held in locals, since a hook is emptied when its
    // registration is destroyed.
    auto addLife = f.hooks.mainMenuAddLife.set([&](int n) { added.push_back(n); });
    auto plus = f.hooks.mainMenuShowPlusLife.set([&] { ++plusLife; });
    auto movie = f.hooks.mainMenuMovieAdHide.set([&] { ++videoHidden; });
    f.service->setPresentLife(c.gift);
    EXPECT_EQ(f.save.getLife(), c.livesAfter);
    EXPECT_EQ(f.save.getBonusLife(), 1 + c.bonusAdded);
    EXPECT_EQ(f.save.getLifeTime(), c.clockReset ? 0 : 1000);
    EXPECT_EQ(added, c.heartsAdded > 0 ? std::vector<int>{c.heartsAdded} : std::vector<int>{});
    // These two hooks depend on the gift alone: 3 lives given at seven add no hearts but still
    // call both once.
    EXPECT_EQ(plusLife, c.gift > 0 ? 1 : 0);
    EXPECT_EQ(videoHidden, c.gift > 0 ? 1 : 0);
}

// The clock is cleared only when the gift itself brings the lives to seven: 6 plus 1 resets it,
// while 3 plus 2 stops at five and 7 plus 3 was full already, so both keep 1000. Gifts of 0 and -2
// change nothing.
INSTANTIATE_TEST_SUITE_P(Gifts, LifeGiftTable,
                         ::testing::Values(GiftCase{5, 4, 7, 2, 2, true}, GiftCase{6, 1, 7, 0, 1, true},
                                           GiftCase{3, 2, 5, 0, 2, false}, GiftCase{7, 3, 7, 3, 0, false},
                                           GiftCase{4, 0, 4, 0, 0, false}, GiftCase{4, -2, 4, 0, 0, false}),
                         [](const ::testing::TestParamInfo<GiftCase>& info) {
                             // Test names may hold only letters, digits and underscores, so a gift
                             // of -2 is spelled "giftminus2".
                             return "lives" + std::to_string(info.param.lives) + "_gift" +
                                    (info.param.gift < 0 ? "minus" + std::to_string(-info.param.gift)
                                                         : std::to_string(info.param.gift));
                         });

// Three gifts of one life take the save from 3 to 6, but only the second falls while the menu's
// registration is alive, so the hook sees a single 1.
TEST(LudaraHooks, AMenuHookDoesNothingBeforeItsScreenOpenedAndAfterItClosed) {
    Fixture f;
    f.save.setLife(3);
    f.service->setPresentLife(1);  // no menu yet: the save changes, no call anywhere
    EXPECT_EQ(f.save.getLife(), 4);
    std::vector<int> added;
    {
        auto menu = f.hooks.mainMenuAddLife.set([&](int n) { added.push_back(n); });
        f.service->setPresentLife(1);
    }  // the menu is gone
    f.service->setPresentLife(1);
    EXPECT_EQ(added, std::vector<int>{1});
    EXPECT_EQ(f.save.getLife(), 6);
}

// ---- Page-report window --------------------------------------------------------------------

struct WindowCase {
    // Days count from 1 within their year, so the last one is 365, or 366 in a leap year.
    int year, day, installYear, installDay;
    bool reported;
};

class PageReportWindowTable : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PageReportWindowTable, CoversTheInstallDayAndTheDayAfter) {
    const auto& c = GetParam();
    EXPECT_EQ(Ludara::isInsideInstallWindow(c.year, c.day, c.installYear, c.installDay), c.reported);
}

// Within one year the window ends the day after the install, and an earlier day such as 99 against
// 100 also counts as inside. Across New Year only day 1 after the install year's last day is
// inside, so the length of that year decides: day 365 is enough for 2026 but not for 2024.
INSTANTIATE_TEST_SUITE_P(
    Days, PageReportWindowTable,
    ::testing::Values(WindowCase{2026, 100, 2026, 100, true}, WindowCase{2026, 101, 2026, 100, true},
                      WindowCase{2026, 102, 2026, 100, false}, WindowCase{2026, 99, 2026, 100, true},
                      WindowCase{2027, 1, 2026, 365, true},    // 2026 has 365 days
                      WindowCase{2027, 2, 2026, 365, false}, WindowCase{2027, 1, 2026, 364, false},
                      WindowCase{2025, 1, 2024, 366, true},    // a leap year's last day
                      WindowCase{2025, 1, 2024, 365, false},
                      WindowCase{2028, 1, 2026, 365, false},   // not any later year
                      WindowCase{2026, 100, 2026, 0, false},   // never recorded
                      WindowCase{2014, 100, 2014, 100, false}),
    [](const ::testing::TestParamInfo<WindowCase>& info) {
        const auto& c = info.param;
        // Both dates go into the name because names within a suite must be unique, as in
        // "2027d1_installed2026d365".
        return std::to_string(c.year) + "d" + std::to_string(c.day) + "_installed" + std::to_string(c.installYear) +
               "d" + std::to_string(c.installDay);
    });

TEST(LudaraPageReport, SentOnAndroidInsideTheWindowOnly) {
    // 1 January 2027 is the day after day 365 of 2026, so the first report goes out. Moving the
    // install to day 364 makes it two days, and the count stays at 1.
    Fixture f(Platform::Android, "2027-01-01T10:00:00+09:00");
    f.save.setInstallYear("2026");
    f.save.setInstallDay("365");
    f.service->asyncUpdateUserAccessPage("stage12");
    ASSERT_EQ(f.count("asyncUpdateUserAccessPage"), 1u);
    EXPECT_EQ(f.ext->calls().back().args, (engine::services::NativeArgs{text("stage12")}));
    f.save.setInstallDay("364");
    f.service->asyncUpdateUserAccessPage("mainmenu");
    EXPECT_EQ(f.count("asyncUpdateUserAccessPage"), 1u);

    // The same dates that sent a report on Android send none here, so the platform is what stops
    // it.
    Fixture ios(Platform::IOS, "2027-01-01T10:00:00+09:00");
    ios.save.setInstallYear("2026");
    ios.save.setInstallDay("365");
    ios.service->asyncUpdateUserAccessPage("mainmenu");
    EXPECT_EQ(ios.count("asyncUpdateUserAccessPage"), 0u);
}

// ---- Wrappers ------------------------------------------------------------------------------

TEST(LudaraWrappers, OfflineNothingIsCalledAndNothingChanges) {
    Fixture f;
    // An answer of 0 means no network. The planted present then shows that a fetch which doesn't
    // go out leaves the old list alone.
    f.ext->setAnswer("getActiveNetworkInfo", 0.0);
    f.service->state().presents.push_back({});
    f.service->init();
    f.service->asyncFetchPresents();
    f.service->sendScoreWithStage(100, "HiScore", "3");
    f.service->asyncUpdateDisplayName("");
    EXPECT_TRUE(f.calls().empty());
    EXPECT_EQ(f.service->state().presents.size(), 1u);
    // Online, an empty name sets NO at once. Here it stays PENDING, so the network gate has to
    // come before the check for an empty name.
    EXPECT_EQ(f.service->getIsUpdateDisplayName(), Ludara::PENDING);
    EXPECT_EQ(f.service->state().isNetworkStatus, 0);
}

TEST(LudaraWrappers, DisplayNameNoNameKeepsThePlayersNameAndARealOneIsTaken) {
    Fixture f;
    const std::string before = f.save.getPlayerName();
    // No name is held until the extension has been asked for one.
    EXPECT_FALSE(f.service->displayName());
    f.ext->setAnswer("getDisplayName", text("NO_NAME"));
    // "NO_NAME" is returned to the caller as it is but isn't copied into the save, and the ranking
    // flag stays off. A real name is copied and turns the flag on.
    EXPECT_EQ(f.service->getDisplayName(), "NO_NAME");
    EXPECT_EQ(f.save.getPlayerName(), before);
    EXPECT_FALSE(f.save.getIsLudaraRanking());
    f.ext->setAnswer("getDisplayName", text("りんりん"));
    EXPECT_EQ(f.service->getDisplayName(), "りんりん");
    EXPECT_EQ(f.save.getPlayerName(), "りんりん");
    EXPECT_TRUE(f.save.getIsLudaraRanking());
    f.ext->setAnswer("getActiveNetworkInfo", 0.0);
    f.ext->setAnswer("getDisplayName", text("other"));
    EXPECT_EQ(f.service->getDisplayName(), "りんりん");  // offline: the last value
}

TEST(LudaraWrappers, AnEmptyNameFailsAtOnceAndAnEmptyOptionBecomesOne) {
    Fixture f;
    // The failure is set without a call, so a screen waiting on the flag needn't wait for an
    // answer.
    f.service->asyncUpdateDisplayName("");
    EXPECT_EQ(f.service->getIsUpdateDisplayName(), Ludara::NO);
    EXPECT_EQ(f.count("asyncUpdateDisplayName"), 0u);
    f.service->sendScoreWithStage(1234, "HiScore", "");
    ASSERT_EQ(f.count("asyncSendScoreWithStage"), 1u);
    // Numbers cross to the extension as doubles, hence 1234.0, and the empty option goes out as
    // "1".
    EXPECT_EQ(f.ext->calls().back().args, (engine::services::NativeArgs{1234.0, text("HiScore"), text("1")}));
}

TEST(LudaraWrappers, PeriodEndAndTheSimulator) {
    Fixture f;
    f.ext->setAnswer("getCurrentLimitDate", text("2027-01-04 05:00:00"));
    f.service->getCurrentLimitDate();
    // The space between date and time becomes a T and a fixed ending is appended. "NO_DATA" isn't
    // converted, so the earlier limit stays in place.
    EXPECT_EQ(f.service->state().currentRankingTimeLimit, "2027-01-04T05:00:00.03-0400");
    f.ext->setAnswer("getCurrentLimitDate", text("NO_DATA"));
    f.service->getCurrentLimitDate();
    EXPECT_EQ(f.service->state().currentRankingTimeLimit, "2027-01-04T05:00:00.03-0400");

    // On the simulator the network state and system version are fixed values. The last check reads
    // the extension's full list instead of the fixture's filtered one, so it proves that not even
    // the network test was sent.
    Fixture sim(Platform::Simulator);
    EXPECT_EQ(sim.service->getActiveNetworkInfo(), 1);
    EXPECT_EQ(sim.service->getIOSVersion(), 8);
    sim.service->init();
    sim.service->asyncFetchRankingCurrentWithStage("HiScore");
    EXPECT_TRUE(sim.ext->calls().empty());
}

// The id becomes part of a picture's file name, so only letters, digits, underscore and hyphen
// pass, and neither an empty id nor one of 65 characters does. Of the four requests just the last
// goes out; a refused id gives no file name either.
TEST(LudaraWrappers, AFriendIdOutsideTheSafeSetNeverGoesOut) {
    Fixture f;
    f.service->getIcon("../../etc/passwd");
    f.service->getIcon("");
    f.service->getIcon(std::string(65, 'a'));
    f.service->getIcon("abc_DEF-123");
    EXPECT_EQ(f.count("getIcon"), 1u);
    EXPECT_EQ(Ludara::friendPictureName("abc_DEF-123"), "id_abc_DEF-123.png");
    EXPECT_FALSE(Ludara::friendPictureName("a/b"));
    EXPECT_FALSE(Ludara::friendPictureName("a.b"));
}

TEST(LudaraRecords, OptionPicturesAreRangeChecked) {
    using Kind = Ludara::OptionPicture::Kind;
    struct Case {
        const char* option;
        Kind kind;
        int number;
    };
    // Plain numbers are riders up to the first limit, 15, and numbers over 1000 are rivals up to
    // the second, 288. So "1003" is rival 3, while "99" and "1999" (rival 999) are too high.
    // Anything else, including "5x" with its trailing letter, falls back to picture 1 of the
    // default kind.
    for (const Case& c : {Case{"5", Kind::Rider, 5}, Case{"1003", Kind::Rival, 3}, Case{"", Kind::Default, 1},
                          Case{"nomal", Kind::Default, 1}, Case{"99", Kind::Default, 1}, Case{"0", Kind::Default, 1},
                          Case{"-3", Kind::Default, 1}, Case{"1999", Kind::Default, 1}, Case{"5x", Kind::Default, 1}}) {
        const auto p = Ludara::optionPicture(c.option, 15, 288);
        EXPECT_EQ(p.kind, c.kind) << c.option;
        EXPECT_EQ(p.number, c.number) << c.option;
    }
}

// ---- Answers -------------------------------------------------------------------------------

TEST(LudaraAnswers, APresentCountOf25AsksForRows0To19AndOtherCategoriesAreDropped) {
    Fixture f;
    // The count is capped at 20 and one request goes out per row, numbered from 0, so the last
    // asks for row 19.
    f.answer(message({text("getPresentsListSize"), text("SUCCESS"), 25.0}));
    ASSERT_EQ(f.count("getPresentsList"), 20u);
    EXPECT_EQ(f.ext->calls().back().args, (engine::services::NativeArgs{19.0}));
    // The fifth value is the category that picks the list. "LudaraLife" lands in presents and
    // raises isPresent; the "Other" row below reaches neither list, so isRequest stays false.
    f.answer(message({text("getPresentsList"), NativeValue{}, text("p1"), text("LudaraLife"), text("1"), text("f1"),
                      text("Aki"), 1.0, text("2026-12-26")}));
    f.answer(message({text("getPresentsList"), NativeValue{}, text("p2"), text("Other"), text("1"), text("f2"),
                      text("Bo"), 1.0, text("2026-12-26")}));
    EXPECT_EQ(f.service->state().presents.size(), 1u);
    EXPECT_TRUE(f.service->state().presentRequests.empty());
    EXPECT_TRUE(f.service->state().isPresent);
    EXPECT_FALSE(f.service->state().isRequest);
}

TEST(LudaraAnswers, RankingSizeZeroShowsAnEmptyListAndRowsArriveInOrder) {
    Fixture f;
    f.service->state().rankingCurrent.push_back({});
    // With a size of 0 no row will follow to finish the display, so the size answer itself empties
    // the old list and sets YES.
    f.answer(message({text("getRankingCurrentWithStageSize"), text("SUCCESS"), 0.0}));
    EXPECT_TRUE(f.service->state().rankingCurrent.empty());
    EXPECT_EQ(f.service->state().isDispRankings, Ludara::YES);
    // Put back to PENDING by hand, as the YES from the empty list would otherwise hide whether the
    // next size answer changes the flag.
    f.service->setIsDispRankings(Ludara::PENDING);
    // A count sent as text is read like a number and capped the same way, 30 becoming 20. The flag
    // waits for the first row, which sets YES.
    f.answer(message({text("getRankingCurrentWithStageSize"), text("SUCCESS"), text("30")}));
    EXPECT_EQ(f.count("getRankingCurrentWithStageList"), 20u);
    EXPECT_EQ(f.service->state().isDispRankings, Ludara::PENDING);
    f.answer(message({text("getRankingCurrentWithStageList"), text("SUCCESS"), 2.0, 900.0, text("f9"), text("Ku"), 1.0,
                      0.0, 1.0, text("1003")}));
    ASSERT_EQ(f.service->state().rankingCurrent.size(), 1u);
    EXPECT_EQ(f.service->state().rankingCurrent[0].score, 900);
    EXPECT_EQ(f.service->state().rankingCurrent[0].option, "1003");
    EXPECT_EQ(f.service->state().isDispRankings, Ludara::YES);
    f.answer(message({text("getRankingCurrentWithStageList"), text("ERROR")}));
    EXPECT_EQ(f.service->state().isDispRankings, Ludara::NO);
    // The previous period's fetch failing changes no flag; a size answer without a count asks
    // for nothing.
    f.answer(message({text("asyncFetchRankingPreviousWithStage"), text("ERROR")}));
    f.answer(message({text("getRankingPreviousWithStageSize"), text("SUCCESS")}));
    EXPECT_EQ(f.service->state().isDispRankings, Ludara::NO);
    EXPECT_EQ(f.count("getRankingPreviousWithStageList"), 0u);
    f.answer(message({text("asyncFetchRankingCurrentWithStage"), text("ERROR")}));
    EXPECT_EQ(f.service->state().isDispRankings, Ludara::NO);
}

TEST(LudaraAnswers, AnAcceptedScoreRefreshesTheBoardThroughTheExtension) {
    Fixture f;
    // Each scripted answer leads to the next request: the accepted score to the board's size, and
    // the size of 1 to a single row. A missing link would leave rankingCurrent empty.
    f.ext->setAsyncAnswers("asyncSendScoreWithStage", {message({text("asyncSendScoreWithStage"), text("SUCCESS")})});
    f.ext->setAsyncAnswers("getRankingCurrentWithStageSize",
                           {message({text("getRankingCurrentWithStageSize"), text("SUCCESS"), 1.0})});
    f.ext->setAsyncAnswers("getRankingCurrentWithStageList",
                           {message({text("getRankingCurrentWithStageList"), text("SUCCESS"), 1.0, 5000.0, text("me"),
                                     text("Me"), 1.0, 1.0, 0.0, text("2")})});
    f.service->sendScoreWithStage(5000, "HiScore", "2");
    // Scripted answers are delivered while frames run, so the whole chain needs several steps
    // before its result can be checked.
    f.core.steps(8);
    ASSERT_EQ(f.service->state().rankingCurrent.size(), 1u);
    EXPECT_EQ(f.service->state().rankingCurrent[0].isSelf, 1);
    EXPECT_EQ(f.service->state().isDispRankings, Ludara::YES);
}

TEST(LudaraAnswers, FriendRowsOnlyBelowTheRequestedCountWithTimesFromTheTempList) {
    Fixture f;
    // Holds the times from before the refresh. The extension's friend rows carry none, so they
    // have to be found again by friend id.
    Ludara::FriendEntry old{"f2", "Old", 1, 111, 222};
    f.service->state().tempFriends.push_back(old);
    // The capped count of 20 is stored in the save and also bounds the rows accepted below,
    // leaving 0 to 19 as valid positions. The display flag turns to YES before a row has arrived.
    f.answer(message({text("getFriendsListSize"), 25.0}));
    EXPECT_EQ(f.count("getFriendsList"), 20u);
    EXPECT_EQ(f.save.getFriendListNum(), 20);
    EXPECT_EQ(f.service->getIsDispFriends(), Ludara::YES);
    // Row 3 comes before row 0, so the list grows to four entries with positions 1 and 2 empty.
    // friendCount counts the filled ones, which is why it gives 2 while the size is 4.
    f.answer(message({text("getFriendsList"), 3.0, text("f2"), text("Ni"), 1.0}));
    f.answer(message({text("getFriendsList"), 0.0, text("f1"), text("Ichi"), 0.0}));
    // Positions 20 and -1 lie outside the range and "x" isn't a number, so these three rows are
    // dropped.
    f.answer(message({text("getFriendsList"), 20.0, text("f20"), text("Out"), 1.0}));
    f.answer(message({text("getFriendsList"), -1.0, text("fm"), text("Out"), 1.0}));
    f.answer(message({text("getFriendsList"), text("x"), text("fx"), text("Out"), 1.0}));
    const auto& friends = f.service->state().friends;
    EXPECT_EQ(f.service->friendCount(), 2u);
    ASSERT_EQ(friends.size(), 4u);
    EXPECT_EQ(friends[3]->sendLifeTime, 111);
    EXPECT_EQ(friends[3]->requestLifeTime, 222);
    EXPECT_EQ(friends[0]->sendLifeTime, 0);
    EXPECT_EQ(friends[0]->displayName, "Ichi");
}

TEST(LudaraAnswers, PresentsReceivedPayTheGiftAndClearTheAlert) {
    Fixture f;
    f.save.setLife(2);
    std::vector<bool> seen;
    auto alert = f.hooks.mainMenuSeenLudaraPresentAlert.set([&](bool s) { seen.push_back(s); });
    // The gift is the number of waiting presents, one life each: 2 lives plus 3 gives 5. The list
    // must therefore be counted before it is cleared.
    f.service->state().presents.resize(3);
    f.answer(message({text("asyncReceivePresent"), text("SUCCESS"), NativeValue{}, text("LudaraLife")}));
    EXPECT_EQ(f.save.getLife(), 5);
    EXPECT_TRUE(f.service->state().presents.empty());
    EXPECT_EQ(seen, std::vector<bool>{true});
    // An error changes nothing.
    f.service->state().presents.resize(2);
    // Two presents are waiting, so paying them out by mistake would show as 7 lives.
    f.answer(message({text("asyncReceivePresent"), text("ERROR"), NativeValue{}, text("LudaraLife")}));
    EXPECT_EQ(f.save.getLife(), 5);
}

TEST(LudaraAnswers, ASentPresentStampsTheFriendAnHourAhead) {
    Fixture f;
    f.service->state().friends.push_back(Ludara::FriendEntry{"f1", "Ichi", 1, 0, 0});
    // The category chooses the time to stamp: a request sets requestLifeTime to 3600 seconds from
    // now and leaves sendLifeTime at 0. No frame runs in between, so both sides read the same
    // clock.
    f.answer(message({text("asyncSendPresent"), text("SUCCESS"), text("LudaraRequest"), text("f1")}));
    EXPECT_EQ(f.service->state().friends[0]->requestLifeTime, f.core.now() + 3600);
    EXPECT_EQ(f.service->state().friends[0]->sendLifeTime, 0);
}

TEST(LudaraAnswers, AnAnswerThatNeverComesChangesNothingAndNoneArrivesAfterTheServiceIsGone) {
    Fixture f;
    // PENDING is left only by an answer; waiting alone doesn't turn it into a failure.
    f.service->asyncFetchPresents();  // never answered (no script)
    f.core.steps(5);
    EXPECT_EQ(f.service->getIsFetchPresents(), Ludara::PENDING);
    // Had the service still been there, this size of 2 would have asked for two rows. It is
    // destroyed before a frame can deliver the answer, so no row request follows and no call stays
    // pending.
    f.ext->setAsyncAnswers("getPresentsListSize", {message({text("getPresentsListSize"), text("SUCCESS"), 2.0})});
    f.service->getPresentsListSize();
    f.service.reset();  // its tokens go with it
    f.core.steps(5);
    EXPECT_EQ(f.count("getPresentsList"), 0u);
    EXPECT_EQ(f.ext->pendingCalls(), 0u);
}

TEST(LudaraAnswers, EveryAnswerSavesTheDocument) {
    Fixture f;
    const auto main = f.core.dir() / SaveData::MAIN_FILE;
    // The fixture has already initialised the save, so this shows that init alone writes no file
    // and that the one found later comes from the answer.
    EXPECT_FALSE(std::filesystem::exists(main));
    f.answer(message({text("initludara"), text("SUCCESS")}));
    EXPECT_TRUE(f.core.session().saveData().waitForSaves());  // saves are written off the frame
    EXPECT_TRUE(std::filesystem::exists(main));
}

}  // namespace
