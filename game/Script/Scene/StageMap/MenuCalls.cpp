#include "Script/Scene/StageMap/MenuCalls.hpp"

#include "Script/Scene/Dialog/AdDekaDialog.hpp"
#include "Script/Scene/Dialog/AdItemDialog.hpp"
#include "Script/Scene/Dialog/VideoAdDialog.hpp"
#include "Script/Scene/RunAction.hpp"

namespace MenuCalls {

void runAction(Session& session, const std::string& stageType) {
    // MENU-PENDING: MainMenu::runAction(session, stageType) once the main menu lands; until then
    // the stand-in run action starts the race (it refuses with a toast without a life).
    (void)RunAction::start(session, stageType);
}

std::optional<std::string> rivalComment(int) {
    // MENU-PENDING: MainMenu::getRivalComment(lostRaces) holds the taunts.
    return std::nullopt;
}

void updateDekatama(Session&) {
    // MENU-PENDING: MainMenu::updateDekatama(session).
}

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
