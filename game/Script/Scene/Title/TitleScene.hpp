#pragma once
// The title scene "Script.Scene.Title", entered once per launch from the loading scene and left
// only through the run action (the main menu's race start), to the race scene.
//
// The view, bottom to top: the demonstration course with its computer riders (TitleStage; riders
// 1000 ms after "did", then every 3000 ms five times, each replaced 3000 ms after its crash); the
// title group (the logo, "start", the version, the game-service button, the start button, the
// data-import button); the menu group (the main menu and the login-bonus notice); the notice layer
// (the bonus-time notice).
//
//   create     the music "title"; the stage; the banner hidden; "debug mode" with DEBUG_MODE; the
//              logo (TitleLogo); "start" (size 55, y 650) and the version (size 30, y 700); the
//              game-service button at the top left ("gamecenter80x80.png" on iOS,
//              "google80x80.png" elsewhere; a press signs in); the start button (round "next",
//              y 550, scale 0.8: the title group turns transparent, the banner is hidden, the
//              effect "start" plays and the main menu opens in the menu group, whose blocker
//              then covers the button); at bonus time (BonusTime) the bonus-time notice into the
//              notice layer and the lives refilled; while the best score is 0 the button
//              "データ引き継ぎ" (y 880) that opens the data import into the title group;
//   show did   the page report "title"; once the tutorial is done the banner "title_banner"
//              (network choice banner_ad_select_android1 on Android, banner_ad_select1 elsewhere,
//              0 in the simulator); the riders armed; the title's back-key handler installed; the
//              daily login bonus (LoginBonus) and its notice into the menu group;
//   destroy    the stage disposed, the registries cancelled, the back-key registration dropped.
//
// Back key: the title's handler shows the interstitial "exchanger" and never closes the app. It
// is installed in "did" above the bonus-time notice's registration, so the back key does the
// title's action and that notice closes only by its own button; the login-bonus notice, opened
// after it, takes the back key until it closes. Once the start button has opened the main menu,
// the menu owns the back key.
#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

class TitleStage;

namespace Title {

inline constexpr const char* SCENE_NAME = "Script.Scene.Title";
inline constexpr const char* START_TEXT_KEY = "label_start";
inline constexpr const char* DATA_IMPORT_TEXT = "データ引き継ぎ";
inline constexpr const char* PAGE_NAME = "title";
inline constexpr const char* BANNER = "title_banner";
inline constexpr const char* BACK_KEY_INTERSTITIAL = "exchanger";
inline constexpr double START_BUTTON_Y = 550;
inline constexpr double START_BUTTON_SCALE = 0.8;
inline constexpr double DATA_IMPORT_Y = 880;

// What tests and diagnostics read of the shown title scene.
class View : public engine::Scene {
public:
    [[nodiscard]] virtual const TitleStage& stage() const = 0;
    [[nodiscard]] virtual engine::DisplayObject titleGroup() const = 0;
    [[nodiscard]] virtual engine::DisplayObject menuGroup() const = 0;
    [[nodiscard]] virtual engine::DisplayObject noticeLayer() const = 0;
    // Presses of the start button that opened the menu (0 or 1).
    [[nodiscard]] virtual int menuOpens() const = 0;
};

// Registers the scene (a second call does nothing); `session` must outlive the runtime's scenes.
void registerScene(engine::Runtime& rt, Session& session);

}  // namespace Title
