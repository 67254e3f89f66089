// The entry point: start sequence, suspend, resume, audio mixing and keys, driven by system and
// key events on a headless runtime with a fixed wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Hooks.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/Notification.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Run.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Object.hpp"
#include "main.hpp"

#include "../support/OddFiles.hpp"

using core_test::CoreRuntime;
using core_test::Options;
using engine::SystemEventType;

namespace {

std::string text(const char* key) { return MultiLanguage::get(key).value(); }

class CoreMainTest : public ::testing::Test {
protected:
    // `beforeStart` runs between the load and the start event, with the run's session.
    std::unique_ptr<CoreRuntime> boot(const Options& o = {}, nlohmann::json launchOptions = {},
                                      const std::function<void(Session&)>& beforeStart = {}) {
        auto c = std::make_unique<CoreRuntime>(o);
        const std::shared_ptr<Session> session = Main::load(c->rt());
        EXPECT_TRUE(session);
        if (session && beforeStart) beforeStart(*session);
        c->system(SystemEventType::ApplicationStart, std::move(launchOptions));
        return c;
    }

    static std::optional<engine::services::PendingNotification> pendingWithText(const std::string& t) {
        for (const auto& p : core_test::notifications().pending())
            if (p.text == t) return p;
        return std::nullopt;
    }

    std::vector<std::string> logLines;
    engine::log::SinkScope sink{[this](std::string_view line) { logLines.emplace_back(line); }};
};

engine::DisplayObject rootChild(engine::Runtime& rt, std::size_t i) {
    return engine::DisplayObject(rt.display().root()).child(i);
}

}  // namespace

// ---- start ---------------------------------------------------------------------------------

TEST_F(CoreMainTest, FirstStartSavesDefaultsBeforeTheAppIdAndShowsTheSplash) {
    engine::Screen screen;  // 960 content shown on a taller screen: margins above and below
    screen.contentHeight = 960;
    screen.actualContentHeight = 1136;
    screen.screenOriginY = -88;
    Options o;
    o.screen = screen;
    auto c = boot(o);
    engine::Runtime& rt = c->rt();

    EXPECT_EQ(rt.scenes().currentSceneName(), "Script.Scene.LoadingSplash");
    // The splash picture, still transparent until the scene is shown.
    engine::DisplayObject view(rt.scenes().currentScene()->view());
    ASSERT_EQ(view.numChildren(), 1u);
    ASSERT_EQ(view.child(0).numChildren(), 1u);
    EXPECT_EQ(view.child(0).child(0).node()->imageName, "images/Default_Splash.png");

    // The first save (defaults, no app id) became the backup when the splash scene saved again.
    ASSERT_TRUE(SaveData::active().waitForSaves());
    const auto backup = core_test::readFile(c->dir() / SaveData::BACKUP_FILE);
    ASSERT_TRUE(backup);
    const auto first = nlohmann::json::parse(*backup);
    EXPECT_FALSE(first["main"].contains("app_id"));
    EXPECT_EQ(first["main"]["gem"], 100);
    const auto mainFile = core_test::readFile(c->dir() / SaveData::MAIN_FILE);
    ASSERT_TRUE(mainFile);
    const auto second = nlohmann::json::parse(*mainFile);
    const std::string id = second["main"]["app_id"];
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9]{9}"))) << id;
    EXPECT_NE(id, "000000000");
    EXPECT_EQ(second["main"]["game_service_login_try"], 0);

    // The shared generator was seeded with the start time.
    engine::Random expected(static_cast<std::uint64_t>(c->now()));
    EXPECT_EQ(rt.random().next(), expected.next());
    EXPECT_TRUE(rt.scenes().recycleOnSceneChange());
    EXPECT_EQ(core_test::readFile(c->dir() / engine::services::DesktopNotifications::RECORD_FILE_NAME), "[]");

    // Stack: scenes, toast layer, notice layer, then the two bars over the margins only (the
    // remote configuration, and its progress group, start with the loading scene).
    engine::DisplayObject root(rt.display().root());
    ASSERT_EQ(root.numChildren(), 5u);
    EXPECT_EQ(root.child(0).id(), rt.scenes().stage());
    EXPECT_EQ(root.child(1).node()->name, "toastLayer");
    EXPECT_EQ(root.child(2).numChildren(), 0u);
    const auto top = root.child(3).contentBounds();
    const auto bottom = root.child(4).contentBounds();
    EXPECT_DOUBLE_EQ(top.xMin, 0);
    EXPECT_DOUBLE_EQ(top.xMax, 640);
    EXPECT_DOUBLE_EQ(top.yMin, -88);
    EXPECT_DOUBLE_EQ(top.yMax, 0);
    EXPECT_DOUBLE_EQ(bottom.yMin, 960);
    EXPECT_DOUBLE_EQ(bottom.yMax, 1048);
    EXPECT_EQ(root.child(4).node()->kind, engine::display::Kind::Rect);
}

TEST_F(CoreMainTest, TheStartReseedsFromTheClockMixedWithTheRunsSeed) {
    // Seed 0 reseeds with the start time alone; any other seed changes what the clock gives.
    std::vector<std::uint64_t> firstDraws;
    for (const std::uint64_t seed : {0ull, 7ull, 8ull}) {
        Options o;
        o.seed = seed;
        auto c = boot(o);
        engine::Random expected(seed);
        expected.reseed(static_cast<std::uint64_t>(c->now()));
        const std::uint64_t first = c->rt().random().next();
        EXPECT_EQ(first, expected.next()) << seed;
        if (seed == 0) {
            EXPECT_EQ(first, engine::Random(static_cast<std::uint64_t>(c->now())).next());
        }
        firstDraws.push_back(first);
    }
    EXPECT_NE(firstDraws[1], firstDraws[0]);
    EXPECT_NE(firstDraws[2], firstDraws[0]);
    EXPECT_NE(firstDraws[2], firstDraws[1]);
}

TEST_F(CoreMainTest, StartWithAnExistingSaveKeepsItsValuesAndAppId) {
    const auto dir = core_test::makeTempDir();
    {
        Options o;
        o.dir = dir;
        CoreRuntime first(o);
        SaveData::active().init();
        SaveData::active().setAppID("000000042");
        SaveData::active().setLotGemNum(555);
        ASSERT_TRUE(SaveData::active().save());
        ASSERT_TRUE(SaveData::active().waitForSaves());
    }
    Options o;
    o.dir = dir;
    auto c = boot(o);
    EXPECT_EQ(SaveData::active().getAppID(), "000000042");
    EXPECT_EQ(SaveData::active().getLotGemNum(), 555);
    ASSERT_TRUE(SaveData::active().waitForSaves());
    const auto backup = nlohmann::json::parse(core_test::readFile(dir / SaveData::BACKUP_FILE).value());
    EXPECT_EQ(backup["main"]["gem"], 555);  // no defaults were written in between
    c.reset();
    std::filesystem::remove_all(dir);
}

// Texts anywhere below `node`.
void collectTexts(const engine::DisplayObject& node, std::vector<std::string>& out) {
    if (!node.text().empty()) out.push_back(node.text());
    for (std::size_t i = 0; i < node.numChildren(); ++i) collectTexts(node.child(i), out);
}

TEST_F(CoreMainTest, ASaveThatFailsIsShownAsAToastAndReportedToTheRuntime) {
    // A directory in place of the main file: the first start's save fails at the rename, before
    // the toast layer exists; its toast shows at the next frame.
    const auto dir = core_test::makeTempDir();
    std::filesystem::create_directories(dir / SaveData::MAIN_FILE / "occupied");
    Options o;
    o.dir = dir;
    auto c = boot(o);
    c->steps(2);
    ASSERT_FALSE(c->rt().reportedFailures().empty());
    EXPECT_EQ(c->rt().reportedFailures()[0], "the save could not be written: the main file could not be replaced");
    engine::DisplayObject toastLayer = rootChild(c->rt(), 1);
    ASSERT_NE(toastLayer.node(), nullptr);
    EXPECT_EQ(toastLayer.node()->name, "toastLayer");
    std::vector<std::string> texts;
    collectTexts(toastLayer, texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "データを保存できませんでした"), texts.end());

    // A save that works reports nothing more.
    std::filesystem::remove_all(dir / SaveData::MAIN_FILE);
    const std::size_t failures = c->rt().reportedFailures().size();
    EXPECT_TRUE(SaveData::active().save());
    EXPECT_TRUE(SaveData::active().waitForSaves());
    EXPECT_EQ(c->rt().reportedFailures().size(), failures);
    c.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(CoreMainTest, ASaveMadeAfterTheLastFramesPollIsToldWhenTheRunEnds) {
    // A run that ends by its frame count (no exit event): a save queued after the last frame's
    // service poll has had no frame to hand its outcome over; the run's end does.
    Options o;
    auto c = boot(o);
    c->steps(2);
    ASSERT_TRUE(c->rt().reportedFailures().empty());
    Session* run = Session::find(c->rt());
    ASSERT_NE(run, nullptr);
    std::filesystem::remove_all(c->dir() / SaveData::MAIN_FILE);
    std::filesystem::create_directories(c->dir() / SaveData::MAIN_FILE / "occupied");
    ASSERT_TRUE(run->saveData().save());
    EXPECT_TRUE(c->rt().reportedFailures().empty()) << "queued, not yet landed";
    c->rt().events().dispatchRuntime(engine::RuntimeEvent{std::string(engine::app::RUN_END_EVENT), nullptr});
    ASSERT_EQ(c->rt().reportedFailures().size(), 1u);
    EXPECT_EQ(c->rt().reportedFailures()[0], "the save could not be written: the main file could not be replaced");
}

TEST_F(CoreMainTest, TwoInstallsWithTheSameSeedAndClockGetDifferentAppIds) {
    std::string ids[2];
    for (auto& id : ids) {
        auto c = boot();
        id = SaveData::active().getAppID();
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(CoreMainTest, LaunchNotificationReachesTheNotificationHandler) {
    struct Row {
        engine::Platform platform;
        const char* type;
        int fetches;
    };
    for (const Row& row : {Row{engine::Platform::IOS, "remote", 1}, Row{engine::Platform::IOS, "local", 0},
                           Row{engine::Platform::Android, "remote", 0}}) {
        int fetches = 0;
        Session::HandlerRegistration reg;
        Options o;
        o.platform = row.platform;
        auto c = boot(o, {{"notification", {{"type", row.type}}}},
                      [&](Session& s) { reg = s.hooks().ludaraAsyncFetchPresents.set([&] { ++fetches; }); });
        EXPECT_EQ(fetches, row.fetches) << engine::platformName(row.platform) << " " << row.type;
    }
}

// ---- suspend -------------------------------------------------------------------------------

TEST_F(CoreMainTest, SuspendSchedulesThreeRemindersAndStoresTheThirdIndex) {
    struct Row {
        int stored;
        double playingDays;
        int texts[3];
        int storedAfter;
        std::int64_t interval;
    };
    const Row rows[] = {
        {19, 1, {19, 20, 1}, 1, 86400},
        {20, 5, {20, 1, 2}, 2, 86400},
        {1, 6, {1, 2, 3}, 3, 604800},
    };
    for (const Row& row : rows) {
        auto c = boot();
        SaveData::active().setRemainderIndex(row.stored);
        SaveData::active().setPlayingDayCount(row.playingDays);
        c->system(SystemEventType::ApplicationSuspend);

        const auto pending = core_test::notifications().pending();
        ASSERT_GE(pending.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const std::string key = "notification_message_" + std::to_string(row.texts[k]);
            EXPECT_EQ(pending[k].text, text(key.c_str())) << "stored " << row.stored << " reminder " << k;
            EXPECT_EQ(pending[k].delay, (k + 1) * row.interval);
            EXPECT_EQ(pending[k].due, c->now() + pending[k].delay);
        }
        ASSERT_TRUE(SaveData::active().load());  // what the suspend saved
        EXPECT_EQ(SaveData::active().getRemainderIndex(), row.storedAfter);
    }
}

TEST_F(CoreMainTest, SuspendWithSavedNumbersFarOutOfRangeSchedulesFromTheDefaults) {
    auto c = boot();
    ASSERT_TRUE(SaveData::active().saveFromJsonData(
        R"({"main":{"point":-3e9,"pointTime":1e300},"vintor":{"remainderIndex":1e12,"playingDayCount":-1e300}})"));
    c->system(SystemEventType::ApplicationSuspend);
    const auto pending = core_test::notifications().pending();
    ASSERT_EQ(pending.size(), 4u);  // three reminders and the bonus time: no lives clock runs
    EXPECT_EQ(pending[0].text, text("notification_message_1"));
    EXPECT_EQ(pending[0].delay, 86400);
    EXPECT_EQ(pending[3].text, text("notification_bonustime"));
}

TEST_F(CoreMainTest, SuspendSavesWhateverStandsWhereTheNotificationRecordShouldBe) {
    for (auto kind : test_support::allOddFiles()) {
        auto c = boot();
        const auto record = c->dir() / engine::services::DesktopNotifications::RECORD_FILE_NAME;
        std::filesystem::remove(record);
        ASSERT_TRUE(test_support::plantOddFile(record, kind));
        SaveData::active().setRemainderIndex(5);
        c->system(SystemEventType::ApplicationSuspend);
        ASSERT_TRUE(SaveData::active().load()) << test_support::oddFileName(kind);  // the suspend's save happened
        EXPECT_EQ(SaveData::active().getRemainderIndex(), 7) << test_support::oddFileName(kind);
    }
}

TEST_F(CoreMainTest, LivesFullReminderComesWhenAllSevenLivesAreBack) {
    struct Row {
        double lives;
        std::int64_t startedAgo;  // the regeneration clock; -1: not regenerating (clock 0)
        std::optional<std::int64_t> delay;
    };
    const Row rows[] = {
        {4, 100, 1700},         // 500 + 2 × 600
        {7, 100, 500},          // a clock still running at seven lives: end of this period
        {0, 100, 4100},         // 500 + 6 × 600
        {6, 599, 1},
        {6, 600, std::nullopt},  // due now: nothing to remind of
        {5, 700, 500},           // a period already over (the next tick adds it): one more to go
        {7, 700, std::nullopt},
        {7, -1, std::nullopt},
    };
    for (const Row& row : rows) {
        auto c = boot();
        SaveData::active().setLife(row.lives);
        SaveData::active().setLifeTime(row.startedAgo < 0 ? 0 : static_cast<double>(c->now() - row.startedAgo));
        c->system(SystemEventType::ApplicationSuspend);
        const auto reminder = pendingWithText(text("notification_repaired"));
        if (row.delay) {
            ASSERT_TRUE(reminder) << row.lives << " lives, " << row.startedAgo << " s ago";
            EXPECT_EQ(reminder->delay, *row.delay) << row.lives << " lives, " << row.startedAgo << " s ago";
        } else {
            EXPECT_FALSE(reminder) << row.lives << " lives, " << row.startedAgo << " s ago";
        }
    }
}

TEST_F(CoreMainTest, WeekendBonusReminderAimsAtTheNextSaturdayOrSundayAt19) {
    struct Row {
        const char* now;
        std::int64_t delay;
    };
    const Row rows[] = {
        {"2026-12-26T18:59:30+09:00", 60},                      // Saturday before 19:00: 19:00:30
        {"2026-12-26T19:10:00+09:00", 23 * 3600 + 50 * 60},    // Saturday after 19:00: Sunday 19:00
        {"2026-12-27T10:00:00+09:00", 9 * 3600},               // Sunday before 19:00: today
        {"2026-12-27T20:00:00+09:00", 6 * 86400 - 3600},       // Sunday evening: next Saturday
        {"2026-12-25T23:50:00+09:00", 19 * 3600 + 10 * 60},    // Friday night
        {"2026-12-21T00:00:00+09:00", 5 * 86400 + 19 * 3600},  // Monday midnight
        {"2026-12-31T19:00:00+09:00", 2 * 86400},              // Thursday across the new year
    };
    for (const Row& row : rows) {
        Options o;
        o.clock = row.now;
        auto c = boot(o);
        c->system(SystemEventType::ApplicationSuspend);
        const auto reminder = pendingWithText(text("notification_bonustime"));
        ASSERT_TRUE(reminder) << row.now;
        EXPECT_EQ(reminder->delay, row.delay) << row.now;
    }
}

TEST_F(CoreMainTest, SuspendWithNotificationsOffSchedulesAndSavesNothingButRemembersTheBackKey) {
    auto c = boot();
    c->steps(1);  // one frame of the start sequence (the splash scene)
    SaveData::active().setNotificationFlg(false);
    SaveData::active().setRemainderIndex(7);
    ASSERT_TRUE(SaveData::active().save());
    ASSERT_TRUE(SaveData::active().waitForSaves());
    SaveData::active().setLotGemNum(999);  // unsaved: a save at suspend would write it
    const auto before = core_test::readFile(c->dir() / SaveData::MAIN_FILE);

    int menuBack = 0;
    const auto menu = Session::active().backKeyListener().install([&] { ++menuBack; });
    c->system(SystemEventType::ApplicationSuspend);
    EXPECT_TRUE(core_test::notifications().pending().empty());
    EXPECT_EQ(core_test::readFile(c->dir() / SaveData::MAIN_FILE), before);

    // The notice that the resume opens takes the back key while it is open, and drops its
    // registration when it has closed: the handler in force at the suspend returns.
    Hooks::DialogListener noticeListener;
    Session::HandlerRegistration noticeBack;
    auto reg = Session::active().hooks().loginBonusDialogOpen.set([&](engine::DisplayObject, int, Hooks::DialogListener l) {
        noticeListener = std::move(l);
        noticeBack = Session::active().backKeyListener().install([] {});
    });
    c->system(SystemEventType::ApplicationResume);
    ASSERT_TRUE(noticeListener);
    noticeListener("willClose");
    Session::active().backKeyListener().call();
    EXPECT_EQ(menuBack, 0);
    noticeBack.reset();
    noticeListener("closed");
    Session::active().backKeyListener().call();
    EXPECT_EQ(menuBack, 1);
}

TEST_F(CoreMainTest, TheBackKeyNeverReachesAHandlerWhoseScreenWentWhileTheNoticeWasOpen) {
    auto c = boot();
    int titleBack = 0, menuBack = 0, pauseBack = 0;
    const auto title = Session::active().backKeyListener().install([&] { ++titleBack; });
    auto menu = std::make_unique<Session::HandlerRegistration>(
        Session::active().backKeyListener().install([&] { ++menuBack; }));
    c->system(SystemEventType::ApplicationSuspend);

    // The resume opens the notice (which takes the back key) and then runs the resume routine,
    // which opens a pause screen above it (taking the back key too).
    Hooks::DialogListener noticeListener;
    Session::HandlerRegistration noticeBack, pause;
    auto reg = Session::active().hooks().loginBonusDialogOpen.set([&](engine::DisplayObject, int, Hooks::DialogListener l) {
        noticeListener = std::move(l);
        noticeBack = Session::active().backKeyListener().install([] {});
    });
    const auto routine = Session::active().resumeEventListener().install(
        [&] { pause = Session::active().backKeyListener().install([&] { ++pauseBack; }); });
    c->system(SystemEventType::ApplicationResume);
    ASSERT_TRUE(noticeListener);
    auto& events = c->rt().events();

    // The notice closes under the pause screen: the pause screen keeps the back key.
    noticeBack.reset();
    noticeListener("closed");
    events.dispatchKey({"back", engine::KeyPhase::Down});
    EXPECT_EQ(pauseBack, 1);
    // The menu went while it was covered; when the pause screen closes the title has the key.
    menu.reset();
    pause.reset();
    events.dispatchKey({"back", engine::KeyPhase::Down});
    EXPECT_EQ(menuBack, 0);
    EXPECT_EQ(titleBack, 1);
}

// ---- resume --------------------------------------------------------------------------------

TEST_F(CoreMainTest, ResumeOnANewDayGrantsSavesAndOpensTheNoticeBeforeTheResumeRoutine) {
    auto c = boot();
    SaveData::active().setFQLoginBonus(25);  // today is the 26th
    const double gems = SaveData::active().getLotGemNum();
    const double tickets = SaveData::active().getGachaTicketNum();
    c->system(SystemEventType::ApplicationSuspend);
    ASSERT_FALSE(core_test::notifications().pending().empty());

    std::vector<std::string> order;
    engine::DisplayObject parent;
    int amount = -1;
    auto boost = Session::active().hooks().mainMenuSetBoostDescription.set([&] { order.push_back("boost"); });
    auto notice = Session::active().hooks().loginBonusDialogOpen.set([&](engine::DisplayObject p, int a, Hooks::DialogListener) {
        order.push_back("notice");
        parent = p;
        amount = a;
    });
    const auto pause = Session::active().resumeEventListener().install([&] { order.push_back("pause"); });
    c->system(SystemEventType::ApplicationResume);

    EXPECT_EQ(order, (std::vector<std::string>{"boost", "notice", "pause"}));
    EXPECT_TRUE(amount == 10 || amount == 20 || amount == 30 || amount == 40 || amount == 50) << amount;
    EXPECT_EQ(parent, rootChild(c->rt(), 2));  // the notice layer, above every scene and the toasts
    EXPECT_TRUE(core_test::notifications().pending().empty());
    ASSERT_TRUE(SaveData::active().load());  // granted and saved
    EXPECT_EQ(SaveData::active().isFQLoginBonus(), 26);
    EXPECT_EQ(SaveData::active().getLotGemNum(), gems + amount);
    EXPECT_EQ(SaveData::active().getGachaTicketNum(), tickets + 1);
}

TEST_F(CoreMainTest, ResumeComparesOnlyTheDayOfTheMonth) {
    struct Row {
        const char* now;
        std::optional<double> lastBonusDay;
        bool granted;
    };
    const Row rows[] = {
        {"2026-12-26T12:00:00+09:00", 26, false},
        {"2027-01-26T12:00:00+09:00", 26, false},  // a month later, same day number: nothing
        {"2026-12-26T12:00:00+09:00", std::nullopt, true},
        {"2026-12-27T00:00:10+09:00", 26, true},
    };
    for (const Row& row : rows) {
        Options o;
        o.clock = row.now;
        auto c = boot(o);
        if (row.lastBonusDay) SaveData::active().setFQLoginBonus(*row.lastBonusDay);
        const double gems = SaveData::active().getLotGemNum();
        int notices = 0, routines = 0;
        auto reg = Session::active().hooks().loginBonusDialogOpen.set([&](engine::DisplayObject, int, Hooks::DialogListener) { ++notices; });
        const auto routine = Session::active().resumeEventListener().install([&] { ++routines; });
        c->system(SystemEventType::ApplicationResume);
        EXPECT_EQ(notices, row.granted ? 1 : 0) << row.now;
        EXPECT_EQ(SaveData::active().getLotGemNum() > gems, row.granted) << row.now;
        EXPECT_EQ(routines, 1) << row.now;
    }
}

// The entry point's own login-bonus notice: a new day's resume opens it over every scene, it takes
// the back key while it stands, and its close gives the key back to the handler of the suspend.
TEST_F(CoreMainTest, ResumeOnANewDayOpensTheLoginBonusNoticeInTheNoticeLayer) {
    auto c = boot();
    SaveData::active().setFQLoginBonus(25);  // today is the 26th
    int screenBack = 0;
    const auto screen = Session::active().backKeyListener().install([&] { ++screenBack; });
    c->system(SystemEventType::ApplicationSuspend);
    c->system(SystemEventType::ApplicationResume);
    const engine::DisplayObject notices = rootChild(c->rt(), 2);
    ASSERT_GT(notices.numChildren(), 0u);
    bool panel = false;
    for (std::size_t i = 0; i < notices.numChildren(); ++i) panel |= notices.child(i).node()->name == "dialogPanel";
    EXPECT_TRUE(panel);
    c->steps(40);  // the pop-in has ended
    auto& events = c->rt().events();
    events.dispatchKey({"back", engine::KeyPhase::Down});
    c->steps(40);
    EXPECT_EQ(screenBack, 0) << "the notice had the back key";
    EXPECT_EQ(notices.numChildren(), 0u);
    events.dispatchKey({"back", engine::KeyPhase::Down});
    EXPECT_EQ(screenBack, 1);
}

TEST_F(CoreMainTest, ResumeWithoutMenuOrNoticeModulesStillCancelsAndRunsTheRoutine) {
    auto c = boot();
    c->system(SystemEventType::ApplicationSuspend);
    int routines = 0;
    const auto routine = Session::active().resumeEventListener().install([&] { ++routines; });
    c->system(SystemEventType::ApplicationResume);  // no menu hook set: the bonus is granted
    EXPECT_EQ(routines, 1);
    EXPECT_TRUE(core_test::notifications().pending().empty());
    EXPECT_EQ(SaveData::active().getGachaTicketNum(), 1);
}

// ---- audio mixing and keys -----------------------------------------------------------------

TEST_F(CoreMainTest, AnotherAppsAudioStopsTheGamesAudioOnResume) {
    struct Row {
        bool supported, otherPlaying, stopped;
    };
    for (const Row& row : {Row{true, true, true}, Row{true, false, false}, Row{false, true, false}}) {
        Options o;
        o.audioMixingSupported = row.supported;
        auto c = boot(o);
        Session::active().audio().playBGM("title");
        auto& audio = c->rt().audio();
        const auto title = audio.load("audios/title.mp3");
        int channel = 0;
        for (int ch = 1; ch <= engine::audio::CHANNEL_COUNT; ++ch)
            if (audio.soundOn(ch) == title) channel = ch;
        ASSERT_NE(channel, 0);
        c->rt().setOtherAudioPlaying(row.otherPlaying);
        c->system(SystemEventType::ApplicationResume);
        EXPECT_EQ(!audio.isPlaying(channel), row.stopped);
        Session::active().audio().resumeBGM(1);  // a stopped channel stays silent
        c->steps(1);
        EXPECT_EQ(!audio.isPlaying(channel), row.stopped);
    }
}

TEST_F(CoreMainTest, KeyHandlerCallsTheBackSlotOnDownAndPassesOnlyVolumeDowns) {
    auto c = boot();
    auto& events = c->rt().events();
    using engine::KeyPhase;
    // An empty slot: the back key is consumed, nothing happens, the app stays open.
    EXPECT_TRUE(events.dispatchKey({"back", KeyPhase::Down}));
    c->steps(1);
    EXPECT_FALSE(c->rt().exitRequested());

    int backs = 0;
    const auto back = Session::active().backKeyListener().install([&] { ++backs; });
    struct Row {
        const char* key;
        KeyPhase phase;
        bool consumed;
        int backs;
    };
    const Row rows[] = {
        {"back", KeyPhase::Down, true, 1},        {"back", KeyPhase::Up, true, 0},
        {"volumeUp", KeyPhase::Down, false, 0},   {"volumeDown", KeyPhase::Down, false, 0},
        {"volumeUp", KeyPhase::Up, true, 0},      {"volumeDown", KeyPhase::Up, true, 0},
        {"a", KeyPhase::Down, true, 0},
    };
    for (const Row& row : rows) {
        backs = 0;
        EXPECT_EQ(events.dispatchKey({row.key, row.phase}), row.consumed) << row.key;
        EXPECT_EQ(backs, row.backs) << row.key;
    }
}
