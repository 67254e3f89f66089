#pragma once
// RaceServices: what the race asks of the online services — the game service's reports, the
// ranking service's page report, the banner placements and the rating prompt. Every call is
// fire-and-forget: nothing is returned and no failure reaches the race. The base class does
// nothing and answers the rating prompt with "later" at once (NullRaceServices, for tests);
// makeGameServices() reaches the game's online services through the session's slots, whose
// null implementations answer until the online work installs the real ones.
#include <functional>
#include <memory>
#include <string>

namespace Online {
class Slots;
}

class RaceServices {
public:
    virtual ~RaceServices() = default;
    // Game service.
    virtual void sendHiscore(long long score) {}
    virtual void sendDistance(double metres) {}
    virtual void unlockLongRideAchievement(double metres, const std::string& stageType) {}
    // Ranking service: a visit of the named page.
    virtual void asyncUpdateUserAccessPage(const std::string& page) {}
    // Banners: hide the shown banner and interstitial, show the race's banner.
    virtual void hideBanner() {}
    virtual void hideInterstitialOnly() {}
    virtual void showBanner(const std::string& type, int networkChoice) {}
    // The rating prompt: calls `answer` once with the answer word ("later", …).
    virtual void showRateDialog(std::function<void(const std::string& answer)> answer) { answer("later"); }

    // `online` (the session's slots) must outlive the services.
    [[nodiscard]] static std::shared_ptr<RaceServices> makeGameServices(Online::Slots& online);
};

using NullRaceServices = RaceServices;
