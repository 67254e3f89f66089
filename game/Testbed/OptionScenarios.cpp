// The option hub, the settings and their dialogs in the test bed.
#include "Testbed/OptionScenarios.hpp"

#include <functional>

#include "Script/Scene/Dialog/Option/HelpDialog.hpp"
#include "Script/Scene/Dialog/Option/OptionDialog.hpp"
#include "Script/Scene/Dialog/Settings/FPSDialog.hpp"
#include "Script/Scene/Dialog/Settings/RenameDialog.hpp"
#include "Script/Scene/Dialog/Settings/SettingDialog.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"

namespace {

using Opener = std::function<void(Session&, engine::DisplayObject)>;

// A scene with a plain backdrop and the dialog opened over it.
void registerDialogScene(const char* name, const char* description, Opener open) {
    // The opener is captured by value because the scene function runs after this call has
    // returned, when a reference to the parameter would dangle.
    engine::app::registerSceneScenario(
        name,
        [open](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            // Both inits come before the dialog opens, since it reads its starting state from the
            // session. Nothing is loaded from disk here, so a scene starts from a new save rather
            // than the player's.
            session.saveData().init();
            session.frameRate().init();
            const auto& screen = rt.screen();
            // The rectangle is placed by its centre: a 640 by 960 content area gives 320, 480 with
            // the full size, which covers the area exactly.
            auto back = engine::display::newRect(view, screen.contentWidth / 2, screen.contentHeight / 2,
                                                 screen.contentWidth, screen.contentHeight);
            back.setFillColor(0.35, 0.6, 0.85);
            // The dialog comes last so that it is drawn above the backdrop in the same view.
            open(session, view);
        },
        description);
}

}  // namespace

void registerOptionScenarios() {
    // "options" stands for all five names, which are registered together; a scene added to this
    // function belongs below the guard.
    if (engine::app::hasScenario("options")) return;
    registerDialogScene("options", "the option hub: eight buttons, each opening its screen over it",
                        [](Session& s, engine::DisplayObject v) { OptionDialog::open(s, v, {}); });
    registerDialogScene("settings", "the settings panel (switches act at once; --platform ios has no frame-rate row)",
                        [](Session& s, engine::DisplayObject v) { SettingDialog::open(s, v, {}); });
    // The empty last argument means that no handler of the scene acts on the "reboot" report.
    registerDialogScene("settings-fps", "the frame-rate confirmation (its OK reports \"reboot\" and stays)",
                        [](Session& s, engine::DisplayObject v) { FPSDialog::open(s, v, {}); });
    registerDialogScene("rename", "the player-name editor",
                        [](Session& s, engine::DisplayObject v) { RenameDialog::open(s, v, {}); });
    registerDialogScene("help", "the how-to-play pages",
                        [](Session& s, engine::DisplayObject v) { HelpDialog::open(s, v, {}); });
}
