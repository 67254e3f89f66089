#pragma once
// MainMenu ("Script.Scene.MainMenu"): the hub between races, an overlay that the title and the
// after-race title scenes build into their menu group. open() builds a menu (Menu.hpp) and makes
// it the menu built last; the module functions below act on that menu, and do nothing before the
// first open and once that menu has gone with its scene (they call the session's hook slots,
// which the menu fills and empties; Hooks.hpp).
//
// Callers: the stage map and the pre-race item choice start races with runAction("nomal") (or
// GameData::stageType), the tutorial with runAction() — the only way into the race scene; the
// rewarded-video rewards call addLifeAndToast, movieAdHide, updateDekatama, SetBoostDescription
// and PopupBoostRatioDialog; the ranking service addLife, showPlusLife and movieAdHide; the rider
// screens updateTolvi, updateGachaAble and showRecordNewIcon; the debug dialog updateDekatama and
// addLife; the entry point SetBoostDescription on resume.
#include <memory>
#include <optional>
#include <string>

#include "Script/Scene/MainMenu/MenuTexts.hpp"
#include "Script/Session.hpp"
#include "engine/display/Object.hpp"

namespace MainMenu {

class Menu;

// Builds the menu into `parent` (see Menu.hpp for its steps and layers). The menu lives while its
// view is in the tree; the handle is weak.
std::weak_ptr<Menu> open(Session& session, engine::DisplayObject parent);

// Starts a race: with a life, stops the music, resets the race record (GameData::init), stores
// the stage type when one is given, lets the first heart fly into the screen (1500 ms, every
// touch blocked) and then changes to the race scene; from the start on the back key does
// nothing. A second call during the flight only stops the music. Without a life it opens the
// out-of-lives screen instead. Returns whether a menu took the call.
bool runAction(Session& session, const std::optional<std::string>& stageType = std::nullopt);
// Draws n more hearts (the caller has stored the lives first).
void addLife(Session& session, int n);
// Refills every life (saved) with the toast "トルヴィが全回復！".
void addLifeAndToast(Session& session);
// A new bonus-life bubble while bonus lives are held; with none the bubble stays as it is.
void showPlusLife(Session& session);
// Removes the no-lives button.
void movieAdHide(Session& session);
// Redraws "でか玉:<gems>".
void updateDekatama(Session& session);
// The option button's ticket badge and record badge.
void updateGachaAble(Session& session);
void showRecordNewIcon(Session& session);
// Rebuilds the rider button.
void updateTolvi(Session& session);
// Refreshes the boost text (once a minute by itself while a boost runs).
void SetBoostDescription(Session& session);
// Draws a boost ratio from 2 to 4, stores it (the caller saves) and opens the boost card.
void PopupBoostRatioDialog(Session& session);
// The records screen's call: does nothing.
inline void hideRecordNewIcon(Session&) {}

// getRivalComment(tries) — the rival's taunt — is in MenuTexts.hpp: it needs no menu.

}  // namespace MainMenu
