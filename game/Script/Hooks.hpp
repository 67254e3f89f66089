#pragma once
// Hook points through which the application core calls modules that register themselves later:
// the login-bonus notice, the main menu's boost text and the social ranking service's push calls.
// Each hook is one slot holding at most one function (HookSlot.hpp): calling an empty hook does
// nothing, so the core works the same before the module that fills a hook exists, before it has
// filled it (the main menu before its first open) and after it has gone. The slots belong to the
// run's Session (Session::hooks()).
#include <optional>
#include <string>

#include "Script/Util/HookSlot.hpp"
#include "engine/display/Object.hpp"

namespace Hooks {

template <class... Args>
using Hook = HookSlot<Args...>;

// The listener handed to the login-bonus notice: receives the name of each dialog event
// ("closed" once the notice has closed).
using DialogListener = std::function<void(const std::string& eventName)>;

struct Slots {
    // LoginBonusDialog.open(parent, amount of big gems, listener): opens the daily login-bonus
    // notice inside parent. Filled by the login-bonus dialog's module. While it is open the
    // notice holds a registration in Session::backKeyListener() and drops it when it has closed.
    Hook<engine::DisplayObject, int, DialogListener> loginBonusDialogOpen;
    // MainMenu.SetBoostDescription(): refreshes the experience-boost text of the menu built
    // last. Filled by the main menu when it opens; its token goes with the menu, so the hook is
    // empty before the first open and after the menu is gone.
    Hook<> mainMenuSetBoostDescription;
    // The main menu's refresh functions that the online services call (the life gift, the
    // present alerts), filled the same way, so a call does nothing before the first open and
    // after that menu is gone. MainMenu.addLife(hearts) adds hearts to the lives display;
    // showPlusLife() refreshes the bonus-life bubble; movieAdHide() hides the life-video button;
    // SeenLudaraPresentAlert(seen) / SeenLudaraRequestAlert(seen) hide (true) or show (false) the
    // alert of a received life present / life request.
    Hook<int> mainMenuAddLife;
    Hook<> mainMenuShowPlusLife;
    Hook<> mainMenuMovieAdHide;
    Hook<bool> mainMenuSeenLudaraPresentAlert;
    Hook<bool> mainMenuSeenLudaraRequestAlert;
    // The main menu's and the option hub's refreshes after the rider screens change the save,
    // filled by each when it opens (empty before its first open and after it has gone).
    // MainMenu.updateTolvi() redraws the menu's rider button with the current rider and its
    // level; MainMenu.updateGachaAble() and OptionDialog.showGachaNumIcon() show the ticket badge
    // with the count while tickets remain, else hide it; MainMenu.showRecordNewIcon() and
    // OptionDialog.showRecordNewIcon() show the record badge while either record flag is 1.
    Hook<> mainMenuUpdateTolvi;
    Hook<> mainMenuUpdateGachaAble;
    Hook<> mainMenuShowRecordNewIcon;
    Hook<> optionShowRecordNewIcon;
    Hook<> optionShowGachaNumIcon;
    // The main menu's run action (stage type or none): starts a race or opens the repair screen.
    Hook<const std::optional<std::string>&> mainMenuRunAction;
    // What a watched rewarded video calls (VideoReward.hpp), filled by the screens that show
    // what it changes; each call does nothing while its screen is not built (the reward itself
    // is paid all the same: the video flow stores it when the hook is empty):
    //   MainMenu.addLifeAndToast()      lives to the maximum (clock 0, saved, hearts drawn), toast
    //   MainMenu.PopupBoostRatioDialog() draws the boost ratio 2-4, stores it, shows the boost card
    //   MainMenu.updateDekatama()       redraws the big-gem counter
    //   LifePresentDialog.close()       closes the life-present offer
    //   StageItemDialog.glogalSetGemTxt(text)  the item choice's big-gem label ("でか玉：60個")
    Hook<> mainMenuAddLifeAndToast;
    Hook<> mainMenuPopupBoostRatioDialog;
    Hook<> mainMenuUpdateDekatama;
    Hook<> lifePresentDialogClose;
    Hook<const std::string&> stageItemDialogGlogalSetGemTxt;
    // LudaraService.asyncFetchPresents(): asks the social ranking service for the player's
    // presents.
    Hook<> ludaraAsyncFetchPresents;
    // LudaraService.asyncRegisterDevice(device token): hands the push token to the ranking
    // service.
    Hook<const std::string&> ludaraAsyncRegisterDevice;
};

}  // namespace Hooks
