#include "Script/Scene/StageMap/MenuCalls.hpp"

#include "Script/Scene/Dialog/AdDekaDialog.hpp"
#include "Script/Scene/Dialog/AdItemDialog.hpp"
#include "Script/Scene/Dialog/VideoAdDialog.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/RunAction.hpp"

namespace MenuCalls {

void runAction(Session& session, const std::string& stageType) {
    // The menu built last starts the race (or opens the repair screen without a life). Without a
    // menu (the test beds open the ladder's screens on their own) the run action starts it.
    if (!MainMenu::runAction(session, stageType)) (void)RunAction::start(session, stageType);
}

std::optional<std::string> rivalComment(int lostRaces) { return MainMenu::getRivalComment(lostRaces); }

void updateDekatama(Session& session) { MainMenu::updateDekatama(session); }

bool isVideoReady(Session& session) { return session.videoAds().isPreparedAdMovie() == 1; }

void requestVideo(Session& session) { session.videoAds().getVideoPrepared(); }

void openBoostVideo(Session& session, engine::DisplayObject parent, DialogListener listener) {
    VideoAdDialog::open(session, std::move(parent), "repairdialog", "ad_boost_map", std::move(listener));
}

void openItemOffer(Session& session, engine::DisplayObject parent, int price, int itemId, DialogListener listener) {
    AdItemDialog::open(session, std::move(parent), price, itemId, std::move(listener));
}

void openDekaOffer(Session& session, engine::DisplayObject parent, DialogListener listener) {
    AdDekaDialog::open(session, std::move(parent), std::move(listener));
}

}  // namespace MenuCalls
