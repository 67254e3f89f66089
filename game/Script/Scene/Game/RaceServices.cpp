// The race's services as the game has them: the online services' slots (Online::), whose null
// implementations answer until the entry point installs the real ones.
#include "Script/Scene/Game/RaceServices.hpp"

#include "Script/Manager/Online/OnlineServices.hpp"

namespace {

class GameServices final : public RaceServices {
public:
    void sendHiscore(long long score) override { Online::gameNetwork().sendHiscore(static_cast<double>(score)); }
    void sendDistance(double metres) override { Online::gameNetwork().sendDistance(metres); }
    void unlockLongRideAchievement(double metres, const std::string& stageType) override {
        Online::gameNetwork().unlockLongRideAchievement(metres, stageType);
    }
    void asyncUpdateUserAccessPage(const std::string& page) override {
        Online::ranking().asyncUpdateUserAccessPage(page);
    }
    void hideBanner() override { Online::ads().hideBanner(); }
    void hideInterstitialOnly() override { Online::ads().hideInterstitialOnly(); }
    void showBanner(const std::string& type, int networkChoice) override { Online::ads().showBanner(type, networkChoice); }
    void showRateDialog(std::function<void(const std::string&)> answer) override {
        Online::rating().show(std::move(answer));
    }
};

}  // namespace

std::shared_ptr<RaceServices> RaceServices::makeGameServices() { return std::make_shared<GameServices>(); }
