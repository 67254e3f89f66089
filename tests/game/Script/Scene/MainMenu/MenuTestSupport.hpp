#pragma once
// Fixture of the main menu's tests: the dialog tests' headless runtime (30 fps, Android) with
// the shipped content and models, the sounds, the lives timer, the toast layer, recorders in
// the ads and ranking slots, and a stand-in race scene under the race's name, so that a race
// start can be seen without running a race.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Dialog/DialogTestSupport.hpp"
#include "../../Model/ModelTestSupport.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/MainMenu/Menu.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/scene/SceneManager.hpp"

namespace menu_test {

class RecordingAds final : public Online::Ads {
public:
    void showBanner(const std::string& type, int network) override { banners.push_back(type); }
    void hideBanner() override { ++hides; }
    void hideInterstitialOnly() override {}
    void showInterstitial(const std::string& kind, int) override { interstitials.push_back(kind); }
    std::vector<std::string> banners, interstitials;
    int hides = 0;
};

class RecordingRanking final : public Online::Ranking {
public:
    std::optional<std::string> displayName() override { return std::nullopt; }
    std::optional<std::string> getDisplayName() override {
        ++nameReads;
        return std::nullopt;
    }
    void sendScoreWithStage(double, const std::string&, const std::string&) override {}
    void asyncUpdateUserAccessPage(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
    int nameReads = 0;
};

class MenuFixture : public dialog_test::DialogFixture {
protected:
    static constexpr int FLIGHT_FRAMES = 45;  // the heart's 1500 ms at 30 fps

    MenuFixture() {
        model_test::loadContent();
        PlayerLevel::init();
        session().audio().init();
        session().lives().load();
        Toast::createLayer();
        rt().scenes().registerScene(Game::SCENE_NAME, [] { return std::make_unique<engine::Scene>(); });
        SaveData& s = save();
        // A player past the tutorial, whose notice page has been seen today.
        s.setTutorialA(true);
        s.setExp(10);
        s.setDayNoticeOpen(rt().wallClock().local().day);
    }

    Session& session() { return m_core.session(); }
    SaveData& save() { return session().saveData(); }

    std::shared_ptr<MainMenu::Menu> openMenu() {
        auto menu = MainMenu::open(session(), layer).lock();
        EXPECT_TRUE(menu);
        return menu;
    }
    [[nodiscard]] std::string scene() { return rt().scenes().currentSceneName(); }

    // The dialogs shown in a layer: the panels' parents' children named "dialogPanel".
    static int panelsIn(const engine::DisplayObject& g) {
        int n = 0;
        for (std::size_t i = 0; i < g.numChildren(); ++i)
            if (g.child(i).node() && g.child(i).node()->name == "dialogPanel") ++n;
        return n;
    }

    RecordingAds ads;
    RecordingRanking ranking;
    ServiceSlot<Online::Ads>::Registration adsToken = session().online().adsSlot().install(ads);
    ServiceSlot<Online::Ranking>::Registration rankingToken = session().online().rankingSlot().install(ranking);
};

}  // namespace menu_test
