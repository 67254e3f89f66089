/*
 * Passes calls from other scenes to the current menu through the session's hook slots, so a caller
 * needs only the session and no Menu object. Only open() touches the Menu class itself; the other
 * functions hold no state and forward their arguments unchanged.
 */
#include "Script/Scene/MainMenu/MainMenu.hpp"

#include "Script/Scene/MainMenu/Menu.hpp"

namespace MainMenu {

std::weak_ptr<Menu> open(Session& session, engine::DisplayObject parent) { return Menu::make(session, std::move(parent)); }

bool runAction(Session& session, const std::optional<std::string>& stageType) {
    return session.hooks().mainMenuRunAction.call(stageType);
}
// These calls return nothing, so a caller cannot tell whether a menu took them; runAction() alone
// reports that.
void addLife(Session& session, int n) { session.hooks().mainMenuAddLife.call(n); }
void addLifeAndToast(Session& session) { session.hooks().mainMenuAddLifeAndToast.call(); }
void showPlusLife(Session& session) { session.hooks().mainMenuShowPlusLife.call(); }
void movieAdHide(Session& session) { session.hooks().mainMenuMovieAdHide.call(); }
void updateDekatama(Session& session) { session.hooks().mainMenuUpdateDekatama.call(); }
void updateGachaAble(Session& session) { session.hooks().mainMenuUpdateGachaAble.call(); }
void showRecordNewIcon(Session& session) { session.hooks().mainMenuShowRecordNewIcon.call(); }
void updateTolvi(Session& session) { session.hooks().mainMenuUpdateTolvi.call(); }
void SetBoostDescription(Session& session) { session.hooks().mainMenuSetBoostDescription.call(); }
void PopupBoostRatioDialog(Session& session) { session.hooks().mainMenuPopupBoostRatioDialog.call(); }

}  // namespace MainMenu
