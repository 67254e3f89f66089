#pragma once
// The dialogs the main menu opens, one function each, so that every call into another screen's
// module stands in one place. Each opens its dialog into `parent` with `listener`.
#include <optional>
#include <string>

#include "Script/Scene/Dialog/DialogEvent.hpp"
#include "Script/Session.hpp"
#include "engine/display/Object.hpp"

namespace MainMenu::Openers {

void settings(Session& session, engine::DisplayObject parent, DialogListener listener);
void options(Session& session, engine::DisplayObject parent, DialogListener listener);
// `autoOpened`: the menu opens the map by itself (after a race started from the map).
void stageMap(Session& session, engine::DisplayObject parent, DialogListener listener, bool autoOpened = false);
void riderSelection(Session& session, engine::DisplayObject parent, DialogListener listener);
void repair(Session& session, engine::DisplayObject parent, DialogListener listener);
void tutorial(Session& session, engine::DisplayObject parent, DialogListener listener);
void noticePage(Session& session, engine::DisplayObject parent, DialogListener listener);
void reviewPrompt(Session& session, engine::DisplayObject parent, DialogListener listener);
void lifePresent(Session& session, engine::DisplayObject parent, DialogListener listener);
// The rewarded video of kind "ad_boost" at the place "repairdialog".
void boostVideo(Session& session, engine::DisplayObject parent, DialogListener listener);
// The boost card showing `ratio`.
void boostCard(Session& session, engine::DisplayObject parent, int ratio, DialogListener listener);
void debug(Session& session, engine::DisplayObject parent, DialogListener listener);

// The rewarded video of kind "ad_life" at the place "repairdialog" (the life-present offer's).
void lifeVideo(Session& session, engine::DisplayObject parent, DialogListener listener);
// Opens the sibling game's store page (the out-of-lives screen's store button).
void siblingStorePage(Session& session);

// The video-ready flag and its refresh (the life-present offer's and the boost buttons' test).
[[nodiscard]] int isPreparedAdMovie(Session& session);
void getVideoPrepared(Session& session);

}  // namespace MainMenu::Openers
