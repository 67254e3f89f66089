// The rival ladder's test-bed scenes.
#include "Testbed/StageMapScenarios.hpp"
#include "Testbed/ScenarioSetup.hpp"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Lottery/LotDialog1.hpp"
#include "Script/Scene/StageItem/StageItemDialog.hpp"
#include "Script/Scene/StageMap/MainMapDialog.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"

namespace {

constexpr double OPEN_DELAY_MS = 500;

using Opener = std::function<void(Session&, engine::DisplayObject layer, DialogListener listener)>;

// True while a dialog stands anywhere in the layer (the item choice that the map handed over to
// lies in the map's childLayer, which stays after the map).
bool holdsDialog(const engine::DisplayObject& o) {
    for (std::size_t i = 0; i < o.numChildren(); ++i) {
        const engine::DisplayObject child = o.child(i);
        if (const auto* n = child.node(); n && n->name == "dialogBlocker") return true;
        if (holdsDialog(child)) return true;
    }
    return false;
}

// Opens the screen, and again when it has closed, unless it handed over to another dialog; the
// stand-in's tap opens it while nothing is open (back from the item choice, as at the menu).
void openLooping(Session& session, const engine::DisplayObject& layer, const std::shared_ptr<Opener>& opener) {
    std::weak_ptr<Opener> weak = opener;
    (*opener)(session, layer, DialogListener([&session, layer, weak](const DialogEvent& e) {
        if (auto o = weak.lock(); o && e.isClosed() && !holdsDialog(layer)) openLooping(session, layer, o);
    }));
}

struct Scenario {
    const char* name;
    const char* description;
    std::function<void(SaveData&)> prepare;
    Opener open;
};

void registerOne(const Scenario& s) {
    engine::app::registerSceneScenario(
        s.name,
        [prepare = s.prepare, open = s.open](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            session.saveData().init();
            session.audio().init();
            Station::init();
            Nankyoku::init();
            GoldItem::init();
            PlayerLevel::init();
            Skill::init();
            if (prepare) prepare(session.saveData());
            if (!Toast::hasLayer(rt)) Toast::createLayer();
            const auto& screen = rt.screen();
            const engine::DisplayObject menu = engine::display::newRect(
                view, screen.contentWidth / 2, screen.contentHeight / 2, screen.contentWidth, screen.contentHeight);
            menu.setFillColor(0.85, 0.78, 0.6);
            DrawUtility::newText(view, "メニュー (stand-in)", screen.contentWidth / 2, screen.contentHeight / 2, 40)
                .setFillColor(0.3, 0.2, 0.1);
            const engine::DisplayObject layer = engine::display::newGroup(view);
            layer.setName("dialogLayer");
            auto opener = std::make_shared<Opener>(open);
            // The screen opens a moment after the stand-in has been drawn, as a menu's button opens
            // it, so that its opening time is its own (the program's first frame comes before).
            auto timers = std::make_shared<TimerManager>(rt);
            // The opener and the timer live as long as the stand-in: the listeners hold them weakly.
            menu.setTouchHandler([&session, layer, opener, timers](const engine::TouchEvent& e) {
                if (e.phase == engine::TouchPhase::Ended && !holdsDialog(layer)) openLooping(session, layer, opener);
                return true;
            });
            std::weak_ptr<Opener> weak = opener;
            timers->set(
                OPEN_DELAY_MS,
                [&session, layer, weak](const engine::TimerEvent&) {
                    if (auto o = weak.lock()) openLooping(session, layer, o);
                },
                1);
        },
        s.description);
}

// Opens the map and prints how long its opening took: building it, and up to the start of the
// next frame, which follows the first frame drawn with it (the pictures met for the first time are
// loaded by that draw).
void openMap(Session& session, engine::DisplayObject layer, DialogListener l) {
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    (void)MainMapDialog::open(session, layer, std::move(l));
    const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    engine::Runtime& rt = session.runtime();
    const auto id = std::make_shared<engine::FrameListenerId>();
    const auto calls = std::make_shared<int>(0);
    // The first call may come in the frame of the opening itself, before its draw.
    *id = rt.frames().add([&rt, id, calls, started, buildMs](const engine::FrameEvent&) {
        if (++*calls < 2) return;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        std::printf("stage map opened: built in %.1f ms, first frame drawn after %.1f ms\n", buildMs, ms);
        std::fflush(stdout);
        rt.frames().remove(*id);
    });
}

}  // namespace

void registerStageMapScenarios() {
    if (engine::app::hasScenario("stage-map")) return;
    const Scenario scenarios[] = {
        {"stage-map", "the stage map of a new save (rival 1)", {}, openMap},
        {"stage-map-lap2", "the stage map at rival 300 (lap 2) after 7 lost races, with a boost running",
         [](SaveData& save) {
             save.setChallengeNo(300);
             save.setChallengeCnt(7);
             save.setBoostRatio(3);
             save.setBoostTime();
         },
         openMap},
        {"stage-map-clear", "the stage map past the ladder's end (every rival beaten)",
         [](SaveData& save) { save.setChallengeNo(865); }, openMap},
        {"stage-item", "the pre-race item choice with 30 big gems at rival 600",
         [](SaveData& save) {
             save.setChallengeNo(600);
             save.setLotGemNum(30);
         },
         [](Session& session, engine::DisplayObject layer, DialogListener l) {
             (void)StageItemDialog::open(session, layer, std::move(l));
         }},
        {"lottery", "the big-gem lottery with 100 big gems and 6 lives",
         [](SaveData& save) {
             save.setLotGemNum(100);
             save.setLife(6);
         },
         [](Session& session, engine::DisplayObject layer, DialogListener l) {
             (void)LotDialog1::open(session, layer, std::move(l));
         }},
    };
    for (const Scenario& s : scenarios) registerOne(s);
}
