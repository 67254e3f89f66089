/*
 * Pays out a watched video: the kind is mapped to a reward, the save is changed, and hooks let any
 * open screen redraw. For lives and boost the menu's hook does the paying itself, and the code
 * here steps in only when that hook is empty.
 */
#include "Script/Manager/Ad/VideoReward.hpp"

#include "Script/Data/GameConst.hpp"
#include "Script/Manager/Ad/VideoChoice.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Session.hpp"
#include "Script/Util/Toast.hpp"

namespace VideoReward {
namespace {

void toast(Session& session, const std::string& text) {
    // Without a toast layer the message is dropped, while the reward is still paid.
    if (Toast::hasLayer(session.runtime())) Toast::show(session.runtime(), text, TOAST_Y);
}

void refillLives(Session& session) {
    SaveData& save = session.saveData();
    // Full lives leave the life clock and the save untouched, but the toast below is shown all the
    // same.
    if (save.getLife() < GameConst::MAX_LIFE_NUM) {
        save.setLife(GameConst::MAX_LIFE_NUM);
        save.setLifeTime(0);
        (void)save.save();
    }
    toast(session, "トルヴィが全回復！");
}

}  // namespace

void pay(Session& session, const std::string& kind) {
    const VideoChoice::Reward reward = VideoChoice::reward(kind);
    if (reward == VideoChoice::Reward::None) return;
    GoogleAnalytics::sendEvent("Movie Ad", "Watched Ad", kind, 0);
    SaveData& save = session.saveData();
    Hooks::Slots& hooks = session.hooks();
    switch (reward) {
        case VideoChoice::Reward::Lives:
            // The fallback must depend on the result of call(), or the lives would be refilled and
            // the toast shown twice while a menu is open.
            if (!hooks.mainMenuAddLifeAndToast.call()) refillLives(session);
            hooks.mainMenuMovieAdHide.call();
            hooks.lifePresentDialogClose.call();
            break;
        case VideoChoice::Reward::Boost:
            save.setBoostTime();
            // The ratio is drawn in one place only: by the menu when it fills the hook, otherwise
            // here. The description is refreshed afterwards so that it can use the new ratio.
            if (!hooks.mainMenuPopupBoostRatioDialog.call())
                save.setBoostRatio(static_cast<double>(session.runtime().random().integer(2, 4)));
            hooks.mainMenuSetBoostDescription.call();
            break;
        case VideoChoice::Reward::Gems: {
            const int gems = save.getLotGemNum() + GameConst::VIDEO_INSENTIVE_GEM_NUM;
            save.setLotGemNum(gems);
            (void)save.save();
            // The new count is stored before the counter is redrawn, and the label further down
            // reads it back from the save.
            hooks.mainMenuUpdateDekatama.call();
            toast(session, "でか玉" + std::to_string(GameConst::VIDEO_INSENTIVE_GEM_NUM) + "個 獲得！");
            hooks.stageItemDialogGlogalSetGemTxt.call("でか玉：" + std::to_string(save.getLotGemNum()) + "個");
            break;
        }
        case VideoChoice::Reward::None: break;
    }
    (void)save.save();
}

}  // namespace VideoReward
