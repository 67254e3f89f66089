// The rider screens' and the records screen's test-bed scenes.
#include "Testbed/RiderMenuScenarios.hpp"

#include <functional>
#include <memory>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/Gacha/GachaDialog.hpp"
#include "Script/Scene/Dialog/Gacha/GachaResultDialog.hpp"
#include "Script/Scene/Dialog/Records/CollectionDialog.hpp"
#include "Script/Scene/Dialog/RiderSelect/UpdateTolviDialog.hpp"
#include "Script/Session.hpp"
#include "Script/Util/Toast.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"

namespace {

// Opens the screen into `layer` with a listener that opens it again on "closed".
using Opener = std::function<void(Session&, engine::DisplayObject layer, DialogListener listener)>;

// Opens the screen once and gives it a listener that calls this function again on "closed". Each
// reopening starts from the previous screen's event and makes a new listener, so the loop runs for
// as long as the opener exists.
void openLooping(Session& session, const engine::DisplayObject& layer, const std::shared_ptr<Opener>& opener) {
    // The listener holds the opener weakly, so a screen that keeps its listener does not keep the
    // opener alive. Once the menu's handler has released it, lock() gives null and a late "closed"
    // opens nothing.
    std::weak_ptr<Opener> weak = opener;
    // Only the address is kept, so the session must outlive every listener made here.
    Session* s = &session;
    (*opener)(session, layer, DialogListener([s, layer, weak](const DialogEvent& e) {
                  // Events other than "closed" are ignored, and the screen stays as it is.
                  if (auto o = weak.lock(); o && e.isClosed()) openLooping(*s, layer, o);
              }));
}

struct Scenario {
    const char* name;
    const char* description;
    // May be empty, which leaves the new save unchanged.
    std::function<void(SaveData&)> prepare;
    Opener open;
};

void registerOne(const Scenario& s) {
    engine::app::registerSceneScenario(
        s.name,
        [prepare = s.prepare, open = s.open](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            // The save is reset first, then the models are set up, and only then does `prepare`
            // fill in its values; a reset after `prepare` would wipe them.
            session.saveData().init();
            session.audio().init();
            Station::init();
            Nankyoku::init();
            // Calling an empty std::function throws, hence the test.
            if (prepare) prepare(session.saveData());
            // A toast layer may be left from before, and then it is used again instead of being
            // created twice.
            if (!Toast::hasLayer(rt)) Toast::createLayer();
            const auto& screen = rt.screen();
            const engine::DisplayObject menu =
                engine::display::newRect(view, screen.contentWidth / 2, screen.contentHeight / 2, screen.contentWidth,
                                         screen.contentHeight);
            menu.setFillColor(0.55, 0.75, 0.9);
            // Created after the menu, so every screen opened into this group, the reopened ones
            // too, is drawn above it.
            const engine::DisplayObject layer = engine::display::newGroup(view);
            layer.setName("dialogLayer");
            // The opener lives as long as the stand-in: its blocker-held screens keep the listener.
            auto opener = std::make_shared<Opener>(open);
            // The handler exists to own the opener: it returns false and so does not consume the
            // touch. Without this capture the opener would die at the end of this function and the
            // first "closed" would reopen nothing.
            menu.setTouchHandler([opener](const engine::TouchEvent&) { return false; });
            openLooping(session, layer, opener);
        },
        s.description);
}

void raisedRiders(SaveData& save) {
    save.setChallengeNo(40);
    // Rivals are stored under 1000 plus their number, so rival 11 is 1011, the number also set as
    // current below. Riders 2 to 4 use their plain numbers.
    for (const int k : {3, 7, 11, 12}) save.setTolviHaveNo(1000 + k, 1);
    save.setTolviHaveNo(2, 2);
    save.setTolviHaveNo(3, 1);
    save.setTolviHaveNo(4, 5);
    save.setTolviCurrentNo(1011);
}

void records(SaveData& save) {
    save.setBestScore(1234567);
    save.setNoMissDistance(1750);
    // Counted in metres: 160000 is the 160 km that the South Pole scene's description names.
    save.setTotalDistance(160000);
    save.setFlgYamanotesen(true);
    save.setFlgNankyoku(true);
    save.setGoldNumber(3);
    save.setGoldPoint(35);
}

void openRecords(Session& session, engine::DisplayObject layer, DialogListener listener, const char* tab) {
    // open() returns a weak pointer, so the dialog may already be gone when it is locked. A null
    // `tab` leaves the screen on the tab it opens with.
    auto dialog = CollectionDialog::open(session, std::move(layer), std::move(listener)).lock();
    if (dialog && tab) dialog->showTab(tab);
}

}  // namespace

void registerRiderMenuScenarios() {
    if (engine::app::hasScenario("rider-select")) return;
    // Empty braces in the third place mean no preparation. The three records scenes share one save
    // and differ only in the tab they show.
    const Scenario scenarios[] = {
        {"rider-select", "the rider selection at rival 40 with four rivals won and rival 11 current", raisedRiders,
         [](Session& s, auto layer, auto l) { UpdateTolviDialog::open(s, layer, std::move(l)); }},
        {"rider-select-fresh", "the rider selection of a new save", {},
         [](Session& s, auto layer, auto l) { UpdateTolviDialog::open(s, layer, std::move(l)); }},
        {"gacha", "the rider gacha with three tickets and rivals 1-3 owned",
         [](SaveData& save) {
             save.setGachaTicketNum(3);
             for (int k = 1; k <= 3; ++k) save.setTolviHaveNo(1000 + k, 1);
         },
         [](Session& s, auto layer, auto l) { GachaDialog::open(s, layer, std::move(l)); }},
        {"gacha-empty", "the rider gacha without a ticket", {},
         [](Session& s, auto layer, auto l) { GachaDialog::open(s, layer, std::move(l)); }},
        {"gacha-result", "the rider gacha's card for rival 5", {},
         [](Session& s, auto layer, auto l) { GachaResultDialog::open(s, layer, 5, std::move(l), false); }},
        {"records", "the records screen's loop-line tab (best run 1750 m, new records)", records,
         [](Session& s, auto layer, auto l) { openRecords(s, layer, std::move(l), nullptr); }},
        {"records-nankyoku", "the records screen's South Pole tab (160 km in all)", records,
         [](Session& s, auto layer, auto l) { openRecords(s, layer, std::move(l), CollectionDialog::SOUTH_POLE); }},
        {"records-donabe", "the records screen's clay-pot tab (pot 3 with 35 points)", records,
         [](Session& s, auto layer, auto l) { openRecords(s, layer, std::move(l), CollectionDialog::CLAY_POT); }},
    };
    // The array ends with this function, but the names and descriptions are string literals and
    // stay valid.
    for (const Scenario& s : scenarios) registerOne(s);
}
