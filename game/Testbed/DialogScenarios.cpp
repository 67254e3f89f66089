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
using Opener = std::function<void(engine::DisplayObject layer, DialogListener listener)>;

void openLooping(const engine::DisplayObject& layer, const std::shared_ptr<Opener>& opener) {
    std::weak_ptr<Opener> weak = opener;
    (*opener)(layer, DialogListener([layer, weak](const DialogEvent& e) {
        if (auto o = weak.lock(); o && e.isClosed()) openLooping(layer, o);
    }));
}

struct Scenario {
    const char* name;
    const char* description;
    std::function<void()> prepare;  // the save as the dialog expects it
    Opener open;
};

void registerOne(const Scenario& s) {
    engine::app::registerSceneScenario(
        s.name,
        [prepare = s.prepare, open = s.open](engine::Runtime& rt, engine::DisplayObject view) {
            ScenarioSetup::sessionOf(rt).saveData().init();
            AudioManager::init();
            Station::init();
            Nankyoku::init();
            GoldItem::init();
            PlayerLevel::init();
            if (prepare) prepare();
            const auto& screen = rt.screen();
            const engine::DisplayObject race =
                engine::display::newRect(view, screen.contentWidth / 2, screen.contentHeight / 2, screen.contentWidth,
                                         screen.contentHeight);
            race.setFillColor(0.45, 0.6, 0.75);
            const engine::DisplayObject layer = engine::display::newGroup(view);
            layer.setName("dialogLayer");
            // The opener lives as long as the layer: its blocker-held dialogs keep the listener.
            auto opener = std::make_shared<Opener>(open);
            race.setTouchHandler([opener](const engine::TouchEvent&) { return false; });
            openLooping(layer, opener);
        },
        s.description);
}

}  // namespace

void registerDialogScenarios() {
    static bool done = false;
    if (done) return;
    done = true;
    const Scenario scenarios[] = {
        {"dialog-levelup", "the level-up notice at level 3", [] { SaveData::active().setLevel(3); },
         [](auto layer, auto l) { LevelupDialog::open(layer, std::move(l)); }},
        {"dialog-pause", "the race's pause overlay", {}, [](auto layer, auto l) { PauseScreen::open(layer, std::move(l)); }},
        {"dialog-charity", "the notice after a race under 10,000 points", {},
         [](auto layer, auto l) { CharityDialog::open(layer, std::move(l)); }},
        {"dialog-result", "the result screen of a new best of 1,234,567 points", {},
         [](auto layer, auto l) { ResultDialog::open(layer, 1'234'567, true, 2345, 1200, 3, std::move(l)); }},
        {"dialog-next-challenge", "the next-challenger screen after beating rival 5",
         [] {
             SaveData::active().setChallengeNo(6);
             SaveData::active().setIsBossClear(0);
         },
         [](auto layer, auto l) { NextChallengeDialog::open(layer, 5, 6, std::move(l)); }},
        {"dialog-next-stage", "the next-challenger screen after clearing the first stage",
         [] {
             SaveData::active().setChallengeNo(7);
             SaveData::active().setIsBossClear(1);
         },
         [](auto layer, auto l) { NextChallengeDialog::open(layer, 6, 7, std::move(l)); }},
        {"dialog-yamanotesen", "the loop-line notice for a best run of 1750 m",
         [] { SaveData::active().setNoMissDistance(1750); },
         [](auto layer, auto l) { YamanotesenDialog::open(layer, std::move(l)); }},
        {"dialog-nankyoku", "the South Pole notice for 16 km ridden in all",
         [] { SaveData::active().setTotalDistance(16000); },
         [](auto layer, auto l) { NankyokuDialog::open(layer, std::move(l)); }},
        {"dialog-donabe-event", "the clay-pot event of a race that breaks the first pot",
         [] {
             SaveData::active().setGoldNumber(1);
             SaveData::active().setGoldPoint(40);
         },
         [](auto layer, auto l) {
             // Each new opening starts from the same pot, so the loop shows the break every time.
             SaveData::active().setGoldNumber(1);
             SaveData::active().setGoldPoint(40);
             DonabeEventDialog::open(layer, 12, 9, 3, std::move(l));
         }},
        {"dialog-donabe-explain", "the three-page clay-pot explanation", {},
         [](auto layer, auto l) { DonabeExplainDialog::open(layer, std::move(l)); }},
    };
    for (const Scenario& s : scenarios) registerOne(s);
}
