// The dialogs' test-bed scenes.
#include "Testbed/DialogScenarios.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "Script/Session.hpp"

#include <functional>
#include <memory>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/CharityDialog.hpp"
#include "Script/Scene/Dialog/DonabeEventDialog.hpp"
#include "Script/Scene/Dialog/DonabeExplainDialog.hpp"
#include "Script/Scene/Dialog/LevelupDialog.hpp"
#include "Script/Scene/Dialog/NankyokuDialog.hpp"
#include "Script/Scene/Dialog/NextChallengeDialog.hpp"
#include "Script/Scene/Dialog/PauseScreen.hpp"
#include "Script/Scene/Dialog/ResultDialog.hpp"
#include "Script/Scene/Dialog/YamanotesenDialog.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/app/Runtime.hpp"

namespace {

// Opens the dialog into `layer` with a listener that opens it again on "closed".
using Opener = std::function<void(Session& session, engine::DisplayObject layer, DialogListener listener)>;

// Gives the dialog a new listener on each opening and calls itself from that listener, so a
// reopening runs inside the event call of the dialog that has just closed. The listener holds the
// session by reference, so the session has to outlive every dialog opened here; the layer handle
// is captured by value.
void openLooping(Session& session, const engine::DisplayObject& layer, const std::shared_ptr<Opener>& opener) {
    // The listener holds the opener weakly, so it can't keep the loop going by itself: once the
    // last shared pointer is gone, the lock fails and a late event opens nothing.
    std::weak_ptr<Opener> weak = opener;
    (*opener)(session, layer, DialogListener([&session, layer, weak](const DialogEvent& e) {
        // Events other than closed are ignored. The locked pointer stays in scope during the
        // nested call, so the opener can't be destroyed while it runs.
        if (auto o = weak.lock(); o && e.isClosed()) openLooping(session, layer, o);
    }));
}

// One row of the table in registerDialogScenarios. Rows are filled by position, so a change in the
// order of the fields has to be made in every row too.
struct Scenario {
    const char* name;
    const char* description;
    std::function<void(Session&)> prepare;  // the save as the dialog expects it
    Opener open;
};

// The set-up lambda captures copies of both functions, because the row passed in belongs to an
// array that is local to registerDialogScenarios and ends with it.
void registerOne(const Scenario& s) {
    engine::app::registerSceneScenario(
        s.name,
        [prepare = s.prepare, open = s.open](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            // The save is reset before prepare runs further down; the other way round, init would
            // wipe the values the scenario has just written.
            session.saveData().init();
            session.audio().init();
            Station::init();
            Nankyoku::init();
            GoldItem::init();
            PlayerLevel::init();
            // Rows such as dialog-pause give no preparation, and calling an empty std::function
            // throws std::bad_function_call.
            if (prepare) prepare(session);
            const auto& screen = rt.screen();
            // The position is half the content size and the extent the full size, so the rectangle
            // fills the content area: at 640 by 960 it gets position 320, 480.
            const engine::DisplayObject race =
                engine::display::newRect(view, screen.contentWidth / 2, screen.contentHeight / 2, screen.contentWidth,
                                         screen.contentHeight);
            race.setFillColor(0.45, 0.6, 0.75);
            // Created after the backdrop in the same view, so the dialogs lie above it.
            const engine::DisplayObject layer = engine::display::newGroup(view);
            layer.setName("dialogLayer");
            // The opener lives as long as the layer: its blocker-held dialogs keep the listener.
            auto opener = std::make_shared<Opener>(open);
            // The handler is there for its capture, the one strong reference that outlasts this
            // lambda. Without it the opener would end with the local pointer, and the first closed
            // event would find nothing to reopen.
            race.setTouchHandler([opener](const engine::TouchEvent&) { return false; });
            openLooping(session, layer, opener);
        },
        s.description);
}

}  // namespace

void registerDialogScenarios() {
    // The flag lasts for the whole process, so a second call registers nothing even if the
    // engine's own list has changed since.
    static bool done = false;
    if (done) return;
    done = true;
    // An empty pair of braces in third place means no preparation. The openers are generic
    // lambdas: through Opener, their auto parameters become a layer and a listener taken by value,
    // which is why the listener is moved on into open.
    const Scenario scenarios[] = {
        {"dialog-levelup", "the level-up notice at level 3", [](Session& s) { s.saveData().setLevel(3); },
         [](Session& s, auto layer, auto l) { LevelupDialog::open(s, layer, std::move(l)); }},
        {"dialog-pause", "the race's pause overlay", {}, [](Session& s, auto layer, auto l) { PauseScreen::open(s, layer, std::move(l)); }},
        {"dialog-charity", "the notice after a race under 10,000 points", {},
         [](Session& s, auto layer, auto l) { CharityDialog::open(s, layer, std::move(l)); }},
        {"dialog-result", "the result screen of a new best of 1,234,567 points", {},
         [](Session& s, auto layer, auto l) { ResultDialog::open(s, layer, 1'234'567, true, 2345, 1200, 3, std::move(l)); }},
        {"dialog-next-challenge", "the next-challenger screen after beating rival 5",
         [](Session& s) {
             // Agrees with the 5 and 6 passed to open: rival 5 is beaten and 6 comes next, with
             // the boss flag at 0. The row after this one uses 6 and 7 with the flag at 1. Change
             // the save and the arguments together.
             s.saveData().setChallengeNo(6);
             s.saveData().setIsBossClear(0);
         },
         [](Session& s, auto layer, auto l) { NextChallengeDialog::open(s, layer, 5, 6, std::move(l)); }},
        {"dialog-next-stage", "the next-challenger screen after clearing the first stage",
         [](Session& s) {
             s.saveData().setChallengeNo(7);
             s.saveData().setIsBossClear(1);
         },
         [](Session& s, auto layer, auto l) { NextChallengeDialog::open(s, layer, 6, 7, std::move(l)); }},
        {"dialog-yamanotesen", "the loop-line notice for a best run of 1750 m",
         [](Session& s) { s.saveData().setNoMissDistance(1750); },
         [](Session& s, auto layer, auto l) { YamanotesenDialog::open(s, layer, std::move(l)); }},
        {"dialog-nankyoku", "the South Pole notice for 16 km ridden in all",
         [](Session& s) { s.saveData().setTotalDistance(16000); },
         [](Session& s, auto layer, auto l) { NankyokuDialog::open(s, layer, std::move(l)); }},
        {"dialog-donabe-event", "the clay-pot event of a race that breaks the first pot",
         [](Session& s) {
             s.saveData().setGoldNumber(1);
             s.saveData().setGoldPoint(40);
         },
         [](Session& s, auto layer, auto l) {
             // Each new opening starts from the same pot, so the loop shows the break every time.
             s.saveData().setGoldNumber(1);
             s.saveData().setGoldPoint(40);
             DonabeEventDialog::open(s, layer, 12, 9, 3, std::move(l));
         }},
        {"dialog-donabe-explain", "the three-page clay-pot explanation", {},
         [](Session& s, auto layer, auto l) { DonabeExplainDialog::open(s, layer, std::move(l)); }},
    };
    for (const Scenario& s : scenarios) registerOne(s);
}
