// The online dialogs' test-bed scenes.
#include "Testbed/OnlineDialogScenarios.hpp"

#include <functional>
#include <memory>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/DesktopStandInTables.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Scene/Dialog/AdDekaDialog.hpp"
#include "Script/Scene/Dialog/AdItemDialog.hpp"
#include "Script/Scene/Dialog/BackupDialog.hpp"
#include "Script/Scene/Dialog/DataImportDialog.hpp"
#include "Script/Scene/Dialog/Evaluation2Dialog.hpp"
#include "Script/Scene/Dialog/EvaluationDialog.hpp"
#include "Script/Scene/Dialog/MailFAQDialog.hpp"
#include "Script/Scene/Dialog/NoticeDialog.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/Toast.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"

namespace {

using Opener = std::function<void(Session& session, engine::DisplayObject layer, DialogListener listener)>;

// What a scene keeps while it is shown: the hook token it filled and its opener. (The online
// services are the run's: the entry point makes them also for a test-bed run.)
struct SceneState {
    // Kept in the state next to the opener, so that the label's hook and the reopening loop have
    // the same lifetime.
    Hooks::Hook<const std::string&>::Registration gemLabel;
    Opener open;
};

// Takes a weak pointer, so the check for a scene that is gone sits in one place, at the top, for
// the first opening and for every later one.
void openLooping(Session& session, const engine::DisplayObject& layer, const std::weak_ptr<SceneState>& weak) {
    // The local shared pointer keeps the state, and with it the function being called, alive until
    // open returns.
    auto state = weak.lock();
    if (!state) return;
    // The listener passes the weak pointer on without locking it; the next call does that. It
    // holds the session by reference, so the session must outlive the dialogs.
    state->open(session, layer, DialogListener([&session, layer, weak](const DialogEvent& e) {
        if (e.isClosed()) openLooping(session, layer, weak);
    }));
}

// Filled by position from the table in registerOnlineDialogScenarios. An empty prepare means the
// fresh save is used as it is.
struct Scenario {
    const char* name;
    const char* description;
    std::function<void(Session&)> prepare;
    Opener open;
};

// Both functions are copied into the lambda, because the row is part of a local array that is
// destroyed when registration returns.
void registerOne(const Scenario& s) {
    engine::app::registerSceneScenario(
        s.name,
        [prepare = s.prepare, open = s.open](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            // Resets the save before prepare and before the label below reads the gem count from
            // it.
            session.saveData().init();
            session.audio().init();
            Skill::init();
            if (!Toast::hasLayer(rt)) Toast::createLayer();
            // Installed on the scene's runtime before prepare and before the first dialog opens,
            // so both find the tables in place.
            DesktopStandInTables::install(rt);
            if (prepare) prepare(session);
            const auto& screen = rt.screen();
            const engine::DisplayObject back = engine::display::newRect(view, screen.contentWidth / 2, screen.contentHeight / 2,
                                                                        screen.contentWidth, screen.contentHeight);
            back.setFillColor(0.45, 0.6, 0.75);
            // The text is built once, after prepare, from the count in the save: a count of 50
            // reads でか玉：50個. Later changes reach it through the hook below and not from the save.
            const engine::DisplayObject gems =
                DrawUtility::newText(view, "でか玉：" + std::to_string(session.saveData().getLotGemNum()) + "個",
                                     screen.contentWidth / 2, 60, 30);
            // Made after the backdrop and the gem label, so an open dialog lies above both.
            const engine::DisplayObject layer = engine::display::newGroup(view);
            layer.setName("dialogLayer");
            auto state = std::make_shared<SceneState>();
            // The hook's text replaces the whole label, prefix and unit included, so whoever calls
            // the hook has to pass the complete string.
            state->gemLabel = session.hooks().stageItemDialogGlogalSetGemTxt.set([gems](const std::string& t) { gems.setText(t); });
            state->open = open;
            // The scene's state lives as long as its background (the scene's view).
            back.setTouchHandler([state](const engine::TouchEvent&) { return false; });
            // The shared pointer turns into a weak one here. The strong reference that remains
            // after this lambda is the one in the touch handler above, which needs to be set for
            // the loop to outlive the set-up.
            openLooping(session, layer, state);
        },
        s.description);
}

}  // namespace

void registerOnlineDialogScenarios() {
    // One name stands for the whole set: if the engine already knows it, all the rows count as
    // registered. If the dialog-video-ad row is renamed or removed, this check has to change with
    // it, or a second call would register everything again.
    if (engine::app::hasScenario("dialog-video-ad")) return;
    const Scenario scenarios[] = {
        {"dialog-video-ad", "the big-gem video offer: watch the stand-in video to its end for 50 big gems", {},
         [](Session& s, auto layer, auto l) { AdDekaDialog::open(s, layer, std::move(l)); }},
        {"dialog-ad-item", "the item choice's offer when item 3 costs 30 big gems more than held", {},
         [](Session& s, auto layer, auto l) { AdItemDialog::open(s, layer, 30, 3, std::move(l)); }},
        {"dialog-backup", "the save transfer's upload screen", {},
         [](Session& s, auto layer, auto l) { BackupDialog::open(s, layer, std::move(l)); }},
        {"dialog-data-import", "the save transfer's import form", {},
         [](Session& s, auto layer, auto l) { DataImportDialog::open(s, layer, std::move(l)); }},
        {"dialog-evaluation2", "the periodic review prompt", {},
         [](Session& s, auto layer, auto l) { Evaluation2Dialog::open(s, layer, std::move(l)); }},
        {"dialog-evaluation", "the settings' review invitation", {},
         [](Session& s, auto layer, auto l) { EvaluationDialog::open(s, layer, std::move(l)); }},
        {"dialog-mail-faq", "the support-mail screen with the save attached",
         [](Session& s) {
             (void)s.saveData().save();
             (void)s.saveData().waitForSaves();
         },
         [](Session& s, auto layer, auto l) { MailFAQDialog::open(s, layer, std::move(l)); }},
        {"dialog-notice", "the game server's notice page in the web popup", {},
         [](Session& s, auto layer, auto l) { NoticeDialog::open(s, layer, std::move(l)); }},
    };
    // The array may end after this loop, as registerOne has copied the functions it needs.
    for (const Scenario& s : scenarios) registerOne(s);
}
