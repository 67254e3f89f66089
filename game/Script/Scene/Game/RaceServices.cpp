// The race's services as the game has them: the online services' slots (Online::), whose null
// implementations answer until the entry point installs the real ones.
#include "Script/Scene/Game/RaceServices.hpp"

#include "Script/Manager/Online/OnlineServices.hpp"

namespace {

// Forwards each call to a provider fetched from the slots at that moment. No provider is cached
// here, so one installed after this object was made is still reached.
class GameServices final : public RaceServices {
public:
    explicit GameServices(Online::Slots& online) : m_online(online) {}
    // A double holds whole scores exactly up to 2^53; larger ones may be rounded.
    void sendHiscore(long long score) override { m_online.gameNetwork().sendHiscore(static_cast<double>(score)); }
    void sendDistance(double metres) override { m_online.gameNetwork().sendDistance(metres); }
    void unlockLongRideAchievement(double metres, const std::string& stageType) override {
        m_online.gameNetwork().unlockLongRideAchievement(metres, stageType);
    }
    void asyncUpdateUserAccessPage(const std::string& page) override {
        m_online.ranking().asyncUpdateUserAccessPage(page);
    }
    void hideBanner() override { m_online.ads().hideBanner(); }
    void hideInterstitialOnly() override { m_online.ads().hideInterstitialOnly(); }
    void showBanner(const std::string& type, int networkChoice) override { m_online.ads().showBanner(type, networkChoice); }
    // The callback is handed on, not kept, so whatever it captures must still be valid when the
    // rating provider calls it.
    void showRateDialog(std::function<void(const std::string&)> answer) override {
        m_online.rating().show(std::move(answer));
    }

private:
    // Not owned: the shared_ptr from makeGameServices keeps this object alive, but not the slots.
    Online::Slots& m_online;
};

}  // namespace

std::shared_ptr<RaceServices> RaceServices::makeGameServices(Online::Slots& online) {
    return std::make_shared<GameServices>(online);
}
