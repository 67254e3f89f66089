#include "Script/Scene/StageMap/MenuCalls.hpp"

#include "Script/Scene/ReTitle.hpp"

namespace MenuCalls {

void runAction(Session& session, const std::string& stageType) {
    // MENU-PENDING: MainMenu::runAction(session, stageType) once the main menu lands; until then
    // the after-race title's run action starts the race (it refuses with a toast without a life).
    (void)ReTitle::runAction(session.runtime(), session, stageType);
}

std::optional<std::string> rivalComment(int) {
    // MENU-PENDING: MainMenu::getRivalComment(lostRaces) holds the taunts.
    return std::nullopt;
}

void updateDekatama(Session&) {
    // MENU-PENDING: MainMenu::updateDekatama(session).
}

bool isVideoReady(Session&) {
    // VIDEO-PENDING: session.videoAds().isPreparedAdMovie() once the rewarded videos land.
    return false;
}

void requestVideo(Session&) {
    // VIDEO-PENDING: session.videoAds().getVideoPrepared().
}

void openBoostVideo(Session&, engine::DisplayObject, DialogListener listener) {
    // VIDEO-PENDING: VideoAdDialog::open(session, parent, "repairdialog", "ad_boost_map", listener).
    listener({DialogEventKind::Closed});
}

void openItemOffer(Session&, engine::DisplayObject, int, int, DialogListener) {
    // VIDEO-PENDING: AdItemDialog::open(session, parent, price, itemId, listener).
}

void openDekaOffer(Session&, engine::DisplayObject, DialogListener) {
    // VIDEO-PENDING: AdDekaDialog::open(session, parent, listener).
}

}  // namespace MenuCalls
