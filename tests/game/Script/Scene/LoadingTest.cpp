// The loading scene: what it starts, in what state it leaves the save, and its wait on the two
// configuration flags — flags already set, set late, never set, and a configuration run against
// a server that is unreachable or never answers.
#include "Script/Scene/Loading.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../../support/NetRuntime.hpp"
#include "../../../support/TestServerProcess.hpp"
#include "Script/Manager/DataUpdater.hpp"
#include "Title/TitleTestSupport.hpp"
#include "engine/backend/desktop/DesktopNativeExtension.hpp"
#include "main.hpp"

using title_test::TitleRun;

namespace {

// A run at the loading scene on a save whose configuration flags are `flags`; the remote
// configuration of this launch has already run (so the scene's start of it does nothing and the
// flags stay as the test sets them).
struct LoadingRun {
    explicit LoadingRun(bool flags, engine::Platform platform = engine::Platform::Android,
                        const std::string& clock = "2026-12-26T13:00:00+09:00")
        : run(clock, platform) {
        run.save().setFQLoginBonus(26);
        Loading::registerScene(run.rt(), run.core.session());
        run.core.session().dataUpdater().load();
        run.frames(2);  // the unreachable server ends that run
        run.save().setIsDownloadedXml(flags);
        run.save().setIsDownloadedZip(flags);
    }
    TitleRun run;
};

TEST(LoadingScene, WithBothFlagsSetTheTitleFollows250MsAfterTheScenesDid) {
    LoadingRun l(true);
    l.run.go(Loading::SCENE_NAME);
    l.run.ms(230);
    EXPECT_EQ(l.run.scene(), Loading::SCENE_NAME);
    l.run.ms(40);
    EXPECT_EQ(l.run.scene(), Title::SCENE_NAME);
}

TEST(LoadingScene, FlagsSetLateAreSeenAtTheNextHalfSecondCheck) {
    LoadingRun l(false);
    l.run.go(Loading::SCENE_NAME);
    EXPECT_TRUE(title_test::showsText(engine::DisplayObject(l.run.rt().scenes().currentScene()->view()),
                                      "よみこみちゅう..."));
    l.run.ms(2100);
    EXPECT_EQ(l.run.scene(), Loading::SCENE_NAME);
    l.run.save().setIsDownloadedXml(true);
    l.run.ms(400);  // 2500: the check at 2250 sees one flag only
    EXPECT_EQ(l.run.scene(), Loading::SCENE_NAME);
    l.run.save().setIsDownloadedZip(true);
    l.run.ms(230);  // 2730: before the check at 2750
    EXPECT_EQ(l.run.scene(), Loading::SCENE_NAME);
    l.run.ms(40);
    EXPECT_EQ(l.run.scene(), Title::SCENE_NAME);
}

TEST(LoadingScene, FlagsNeverSetKeepTheLoadingTextAndTheChecksGoingOn) {
    LoadingRun l(false);
    l.run.go(Loading::SCENE_NAME);
    l.run.ms(30000);
    EXPECT_EQ(l.run.scene(), Loading::SCENE_NAME);
    l.run.save().setIsDownloadedXml(true);
    l.run.save().setIsDownloadedZip(true);
    l.run.ms(520);
    EXPECT_EQ(l.run.scene(), Title::SCENE_NAME);
}

TEST(LoadingScene, StartsTheFrameRateTheLivesTimerAndTheAutoOpenAndRecordsTheInstallDate) {
    LoadingRun l(true);
    SaveData& save = l.run.save();
    save.setAutoSce("STAGE");
    save.setLife(3);
    save.setLifeTime(static_cast<double>(l.run.core.now() - 700));  // one life due
    l.run.go(Loading::SCENE_NAME);
    EXPECT_EQ(core_test::readFile(l.run.core.dir() / "fps.txt"), "60");
    EXPECT_EQ(save.getAutoSce(), "TOP");
    EXPECT_EQ(save.getLife(), 4) << "the lives timer ticked at once";
    EXPECT_EQ(save.getInstallYear(), "2026");
    EXPECT_EQ(save.getInstallDay(), "360");  // 26 December

    // With experience the install date stays.
    LoadingRun later(true, engine::Platform::Android, "2027-01-02T13:00:00+09:00");
    later.run.save().setExp(5);
    later.run.save().setInstallYear("2026");
    later.run.save().setInstallDay("360");
    later.run.go(Loading::SCENE_NAME);
    EXPECT_EQ(later.run.save().getInstallDay(), "360");
    LoadingRun fresh(true, engine::Platform::Android, "2027-01-02T13:00:00+09:00");
    fresh.run.go(Loading::SCENE_NAME);
    EXPECT_EQ(fresh.run.save().getInstallYear(), "2027");
    EXPECT_EQ(fresh.run.save().getInstallDay(), "002");
}

TEST(LoadingScene, TheRankingServiceAndPushRegistrationStartOnlyWhenSwitchedOn) {
    struct Case {
        engine::Platform platform;
        double ludaraOn;
        bool notifications;
        bool rankingInit;
        int pushRequests;
    };
    const Case cases[] = {
        {engine::Platform::IOS, 1, true, true, 1},
        {engine::Platform::IOS, 1, false, true, 0},
        {engine::Platform::IOS, 0, true, false, 0},
        {engine::Platform::Android, 1, true, true, 0},  // Android never asks for push here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::platformName(c.platform)) + " ludara " + std::to_string(c.ludaraOn) +
                     (c.notifications ? " notifications" : ""));
        LoadingRun l(true, c.platform);
        l.run.save().setIsLudaraOn(c.ludaraOn);
        l.run.save().setNotificationFlg(c.notifications);
        l.run.go(Loading::SCENE_NAME);
        const std::string native =
            core_test::readFile(l.run.core.dir() / engine::services::DesktopNativeExtension::RECORD_FILE_NAME)
                .value_or("");
        EXPECT_EQ(native.find(R"("kind":"async","name":"init")") != std::string::npos, c.rankingInit) << native;
        EXPECT_EQ(core_test::notifications().pushRegistrationRequests(), c.pushRequests);
    }
}

// The whole start: splash, loading, title — the configuration run against an unreachable server
// and against one that never answers ends (its time limits), sets both flags and the title
// follows.
TEST(LoadingScene, TheWaitEndsWhenTheServerIsUnreachableOrNeverAnswers) {
    test_support::TestServerProcess hanging({"--rule", "/updateNewData.xml=hang"});
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(test_support::freeLoopbackPort());
    for (const std::string& server : {unreachable, hanging.base()}) {
        SCOPED_TRACE(server);
        test_support::NetRuntime net({.server = server});
        auto session = Main::load(net.rt());
        ASSERT_TRUE(session);
        net.rt().post(engine::QueuedSystem{engine::SystemEvent{engine::SystemEventType::ApplicationStart, {}}});
        int frames = 0;
        for (; frames < 60 * 5 && net.rt().scenes().currentSceneName() != Loading::SCENE_NAME; ++frames) net.steps(1);
        ASSERT_EQ(net.rt().scenes().currentSceneName(), Loading::SCENE_NAME);
        EXPECT_TRUE(session->dataUpdater().isRunning());
        for (; frames < 60 * 10 && net.rt().scenes().currentSceneName() != Title::SCENE_NAME; ++frames) net.steps(1);
        EXPECT_EQ(net.rt().scenes().currentSceneName(), Title::SCENE_NAME);
        EXPECT_EQ(session->saveData().getIsDownloadedXml(), 1);
        EXPECT_EQ(session->saveData().getIsDownloadedZip(), 1);
        (void)session->saveData().waitForSaves();
    }
    EXPECT_EQ(hanging.requests(), std::vector<std::string>{"POST /updateNewData.xml"});
}

}  // namespace
