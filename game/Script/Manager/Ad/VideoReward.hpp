#pragma once
// VideoReward: what a watched rewarded video pays, by reward kind (VideoChoice.hpp). Every reward
// sends the analytics event ("Movie Ad", "Watched Ad", kind, 0) first and ends with a save.
//
//   lives  MainMenu.addLifeAndToast (hook; while no menu fills it, the flow does the same itself:
//          lives below the maximum go to the maximum with the life clock 0, saved, and the toast
//          "トルヴィが全回復！" at height 230), then MainMenu.movieAdHide and LifePresentDialog.close
//   boost  the boost starts now (SaveData::setBoostTime), MainMenu.PopupBoostRatioDialog (hook;
//          without a menu the ratio 2, 3 or 4 is drawn and stored here), MainMenu.SetBoostDescription
//   gems   big gems + GameConst::VIDEO_INSENTIVE_GEM_NUM, saved; MainMenu.updateDekatama; the toast
//          "でか玉50個 獲得！" at height 230; the item choice's label "でか玉：" + gems + "個"
// A kind without a reward pays nothing and sends nothing.
#include <string>

class Session;

namespace VideoReward {

inline constexpr double TOAST_Y = 230;

void pay(Session& session, const std::string& kind);

}  // namespace VideoReward
