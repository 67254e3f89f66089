#pragma once
// A headless bed for the rewarded-video tests: a runtime on a chosen platform at 30 fps, a fresh
// save, music loaded, the scriptable ads provider behind the game's ad placements, and a ranking
// service that is online and reports a chosen iOS version and every page visit.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../CoreTestSupport.hpp"
#include "Script/Manager/Ad/AdPlacements.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Dialog/DialogEvent.hpp"
#include "Script/Session.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/backend/headless/RecordedAdsProvider.hpp"
#include "engine/services/Services.hpp"

namespace video_test {

class OnlineRanking final : public Online::Ranking {
public:
    int iosVersion = 8;
    std::vector<std::string> pages;
    std::optional<std::string> displayName() override { return std::nullopt; }
    void sendScoreWithStage(double, const std::string&, const std::string&) override {}
    void asyncUpdateUserAccessPage(const std::string& page) override { pages.push_back(page); }
    int getActiveNetworkInfo() override { return 1; }
    int getIOSVersion() override { return iosVersion; }
};

inline core_test::Options bedOptions(engine::Platform platform) {
    core_test::Options o;
    o.fps = 30;
    o.platform = platform;
    return o;
}

class VideoBed {
public:
    explicit VideoBed(engine::Platform platform = engine::Platform::Android)
        : core(bedOptions(platform)), ads(core.rt(), core.session().saveData(), ranking) {
        save().init();
        session().backKeyListener().clear();
        auto provider = std::make_unique<engine::services::RecordedAdsProvider>();
        provider->setVideoPlacement("video_ads", engine::services::AdVideoKind::Video);
        this->provider = provider.get();
        rt().services().setAds(std::move(provider));
        session().audio().init();
        Toast::createLayer();
        layer.setName("dialogLayer");
    }
    ~VideoBed() { session().backKeyListener().clear(); }

    engine::Runtime& rt() { return core.rt(); }
    Session& session() { return core.session(); }
    SaveData& save() { return core.session().saveData(); }
    void frames(int n) { core.steps(n); }
    bool backKey() { return session().backKeyListener().call(); }
    // One scripted video: the states the provider reports, read by read, the last repeating.
    void script(std::vector<int> states) {
        provider->scriptVideo(engine::services::AdVideoKind::Video, std::move(states));
    }
    [[nodiscard]] int videoShows() const {
        int n = 0;
        for (const auto& s : provider->shows()) n += s.first == "video_ads" ? 1 : 0;
        return n;
    }
    // True while the music "title" plays on some channel.
    bool titleMusicPlays() {
        auto& audio = rt().audio();
        const auto sound = audio.load("audios/title.mp3");
        for (int ch = 1; ch <= engine::audio::CHANNEL_COUNT; ++ch)
            if (audio.soundOn(ch) == sound && audio.isPlaying(ch)) return true;
        return false;
    }
    DialogListener recorder(std::string name) {
        return DialogListener([this, name](const DialogEvent& e) { events.push_back(name + ":" + std::string(e.name())); });
    }

    core_test::CoreRuntime core;
    OnlineRanking ranking;
    AdPlacements ads;
    ServiceSlot<Online::Ads>::Registration adsSlot = core.session().online().adsSlot().install(ads);
    ServiceSlot<Online::Ranking>::Registration rankingSlot = core.session().online().rankingSlot().install(ranking);
    engine::services::RecordedAdsProvider* provider = nullptr;
    engine::DisplayObject layer = engine::display::newGroup();
    std::vector<std::string> events;
};

}  // namespace video_test
