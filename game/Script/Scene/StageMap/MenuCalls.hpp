#pragma once
// The calls the stage map, the item choice and the lottery make into the main menu and the
// rewarded-video dialogs, gathered in one place: the run action, the rival's taunt, the menu's
// big-gem counter, the video-ready flag and the video offers.
#include <optional>
#include <string>

#include "Script/Scene/Dialog/DialogEvent.hpp"
#include "Script/Session.hpp"
#include "engine/display/Object.hpp"

namespace MenuCalls {

// The main menu's run action: starts a race of that stage type, or opens the repair screen
// without a life.
void runAction(Session& session, const std::string& stageType);
// The rival's two-line taunt after that many races lost in a row (nothing below 6).
[[nodiscard]] std::optional<std::string> rivalComment(int lostRaces);
// Redraws the main menu's big-gem counter.
void updateDekatama(Session& session);

// The life-present offer's video-ready flag, and a new readiness request.
[[nodiscard]] bool isVideoReady(Session& session);
void requestVideo(Session& session);
// The rewarded-video dialog for the stage map's boost ("repairdialog", "ad_boost_map").
void openBoostVideo(Session& session, engine::DisplayObject parent, DialogListener listener);
// The not-enough-gems notice with its video offer for an item (Android).
void openItemOffer(Session& session, engine::DisplayObject parent, int price, int itemId, DialogListener listener);
// The big-gem video offer.
void openDekaOffer(Session& session, engine::DisplayObject parent, DialogListener listener);

}  // namespace MenuCalls
