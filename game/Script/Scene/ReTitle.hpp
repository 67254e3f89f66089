#pragma once
// The after-race title scene "Script.Scene.ReTitle", entered by the race scene after every race
// and left only through the run action, to the next race. Built afresh on every visit.
//
// The view, bottom to top: the demonstration course with its computer riders (TitleStage; riders
// 1000 ms after "did", then every 4000 ms three times, each replaced 4000 ms after its crash) and
// the menu group, into which the main menu opens at once, in create, with the saved state. No
// logo, no start button, no notices; no music is started and the banner is not touched in create.
//
//   create     the stage, the menu group, the main menu opened;
//   show did   the music of the current slot stopped; the riders armed; the scene's back-key
//              handler installed (above whatever the menu opened by itself in create); outside
//              Android the banner hidden and "result_banner" shown with the network choice
//              banner_ad_select2 (1 in the simulator); on Android no banner call;
//   destroy    the stage disposed, the registries cancelled, the menu group removed, the
//              back-key registration dropped.
// Back key: the interstitial "exchanger"; it never closes the app.
//
// First visit of a run: the scene asks the scene manager to remove the title scene entirely, so
// it is never shown again in that run. With scene recycling on (the entry point turns it on) the
// title scene has already been destroyed when the race was shown, so the removal finds nothing to
// remove; it matters only when recycling is off and the title scene is kept hidden.
#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

class TitleStage;

namespace ReTitle {

inline constexpr const char* SCENE_NAME = "Script.Scene.ReTitle";
inline constexpr const char* BANNER = "result_banner";

// What tests and diagnostics read of the shown after-race title scene.
class View : public engine::Scene {
public:
    [[nodiscard]] virtual const TitleStage& stage() const = 0;
    [[nodiscard]] virtual engine::DisplayObject menuGroup() const = 0;
};

// Registers the scene (a second call does nothing). Its scenes use `session`, which must outlive
// the runtime's scenes.
void registerScene(engine::Runtime& rt, Session& session);

}  // namespace ReTitle
