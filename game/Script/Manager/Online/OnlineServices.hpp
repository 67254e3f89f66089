#pragma once
// The online services that the race and its dialogs call — banners and interstitials, the
// platform's game service, the social ranking service and the rating prompt — seen from the game
// side: small interfaces that the online-services modules implement and install. Every call is
// fire-and-forget: none reports a failure and none may stop a race or a screen.
//
// Until an implementation is installed each slot answers with its null implementation
// (NullAds, NullGameNetwork, NullRanking, NullRatingPrompt), which shows nothing and sends
// nothing: the answers of a desktop without the services (no ads plug-in, not signed in, no
// display name, no rating plug-in).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Script/Manager/Online/ServiceSlot.hpp"

namespace Online {

// Banners, interstitials and rewarded videos. `network` is the remote configuration's choice (1,
// 2, 3); any other value shows nothing. The operations with a body do nothing unless a service
// overrides them (the fakes of tests need not).
class Ads {
public:
    virtual ~Ads() = default;
    // Initialises the ads provider (once per launch, before any screen asks for an ad).
    virtual void initBanner() {}
    virtual void initVideo() {}
    // Android: hides one placement; elsewhere hides the banner shown.
    virtual void hideType(const std::string& placement) {}
    // Shows the rewarded video of that kind ("video_ads") while online.
    virtual void showVideo(const std::string& kind) {}
    // The state of that video kind: 2 while it plays, 1 once watched to the end, anything else
    // once it failed or was closed early (0 where no video can play).
    [[nodiscard]] virtual int videoState(const std::string& kind) { return 0; }
    // Shows the banner of that type ("playing_banner", "result_banner") on that network.
    virtual void showBanner(const std::string& type, int network) = 0;
    virtual void hideBanner() = 0;
    virtual void hideInterstitialOnly() = 0;
    // Shows the interstitial of that kind ("result_interstitial") on network 1 or 2.
    virtual void showInterstitial(const std::string& kind, int network) = 0;
};

// The platform's game service: leaderboards and achievements.
class GameNetwork {
public:
    virtual ~GameNetwork() = default;
    virtual void sendHiscore(double score) = 0;
    virtual void sendDistance(double metres) = 0;
    virtual void unlockLongRideAchievement(double metres, const std::string& stageType) = 0;
    // 1 signed in, 0 not; nothing where the service does not exist.
    [[nodiscard]] virtual std::optional<int> isSignedIn() = 0;
    // Starts a sign-in; `onSignedIn` (may be empty) runs once it has succeeded.
    virtual void login(std::function<void()> onSignedIn) = 0;
    // Open the platform's screens; false where they cannot be shown.
    virtual bool showLeaderboards() = 0;
    virtual bool showAchievements() = 0;
};

// The social ranking service.
class Ranking {
public:
    // The board to which race scores go.
    static constexpr const char* SEND_HISCORE_RANKING = "HiScore";

    virtual ~Ranking() = default;
    // The player's display name as last read ("NO_NAME" when none was registered); nothing
    // until read.
    [[nodiscard]] virtual std::optional<std::string> displayName() = 0;
    virtual void sendScoreWithStage(double score, const std::string& board, const std::string& option) = 0;

    // The operations below do nothing (and answer as a service that is not there) unless a
    // service overrides them.
    // Initialises the service (once per launch, when it is switched on).
    virtual void init() {}
    // Reads the display name from the service (online) and returns it, as displayName().
    [[nodiscard]] virtual std::optional<std::string> getDisplayName() { return displayName(); }
    // Starts a display-name change; its outcome is getIsUpdateDisplayName() (2 pending, 1 done,
    // 0 failed).
    virtual void asyncUpdateDisplayName(const std::string& name) {}
    [[nodiscard]] virtual int getIsUpdateDisplayName() { return 2; }
    // A visit of the named page ("mainmenu", "stage12", ...), reported shortly after install.
    virtual void asyncUpdateUserAccessPage(const std::string& page) {}
    // 1 while online: the online gate of the ads and menus.
    [[nodiscard]] virtual int getActiveNetworkInfo() { return 0; }
    [[nodiscard]] virtual int getIOSVersion() { return 8; }
    // Presents: a fetch, its progress (2 pending, 1 done, 0 failed) and the count request.
    virtual void asyncFetchPresents() {}
    [[nodiscard]] virtual int getIsFetchPresents() { return 2; }
    virtual void getPresentsListSize() {}
    // Friends known from the service's friend list.
    [[nodiscard]] virtual std::size_t friendCount() const { return 0; }
    // The push device token (iOS).
    virtual void asyncRegisterDevice(const std::string& deviceToken) {}
};

// The store-rating prompt: calls `onAnswer` once with the answer word ("later", …).
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual void show(std::function<void(const std::string& answer)> onAnswer) = 0;
};

class NullAds final : public Ads {
public:
    void showBanner(const std::string&, int) override {}
    void hideBanner() override {}
    void hideInterstitialOnly() override {}
    void showInterstitial(const std::string&, int) override {}
};

class NullGameNetwork final : public GameNetwork {
public:
    void sendHiscore(double) override {}
    void sendDistance(double) override {}
    void unlockLongRideAchievement(double, const std::string&) override {}
    std::optional<int> isSignedIn() override { return std::nullopt; }
    void login(std::function<void()>) override {}
    bool showLeaderboards() override { return false; }
    bool showAchievements() override { return false; }
};

class NullRanking final : public Ranking {
public:
    std::optional<std::string> displayName() override { return std::nullopt; }
    void sendScoreWithStage(double, const std::string&, const std::string&) override {}
};

// Without a rating plug-in the answer is "later", at once (before show() returns).
class NullRatingPrompt final : public RatingPrompt {
public:
    static constexpr const char* LATER = "later";
    void show(std::function<void(const std::string&)> onAnswer) override {
        if (onAnswer) onAnswer(LATER);
    }
};

// The slots of one session (`session.online()`). Installing returns a token (ServiceSlot.hpp);
// the null implementation answers while nothing is installed.
class Slots {
public:
    Slots() = default;
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    [[nodiscard]] ServiceSlot<Ads>& adsSlot() { return m_adsSlot; }
    [[nodiscard]] ServiceSlot<GameNetwork>& gameNetworkSlot() { return m_gameNetworkSlot; }
    [[nodiscard]] ServiceSlot<Ranking>& rankingSlot() { return m_rankingSlot; }
    [[nodiscard]] ServiceSlot<RatingPrompt>& ratingSlot() { return m_ratingSlot; }

    [[nodiscard]] Ads& ads() const { return m_adsSlot.get(); }
    [[nodiscard]] GameNetwork& gameNetwork() const { return m_gameNetworkSlot.get(); }
    [[nodiscard]] Ranking& ranking() const { return m_rankingSlot.get(); }
    [[nodiscard]] RatingPrompt& rating() const { return m_ratingSlot.get(); }

private:
    NullAds m_nullAds;
    NullGameNetwork m_nullGameNetwork;
    NullRanking m_nullRanking;
    NullRatingPrompt m_nullRating;
    ServiceSlot<Ads> m_adsSlot{m_nullAds};
    ServiceSlot<GameNetwork> m_gameNetworkSlot{m_nullGameNetwork};
    ServiceSlot<Ranking> m_rankingSlot{m_nullRanking};
    ServiceSlot<RatingPrompt> m_ratingSlot{m_nullRating};
};

}  // namespace Online
