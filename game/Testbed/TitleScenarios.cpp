// The start-up and title screens' test-bed scenarios.
#include "Testbed/TitleScenarios.hpp"

#include <functional>
#include <memory>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/BonustimeDialog.hpp"
#include "Script/Scene/Dialog/BoostGatyaDialog.hpp"
#include "Script/Scene/Dialog/LoginBonusDialog.hpp"
#include "Script/Scene/Loading.hpp"
#include "Script/Scene/LoadingSplash.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Scene/Title/TitleScene.hpp"
#include "Script/Util/Toast.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"

namespace {

// What the start sequence and the loading scene have done before the title scenes.
Session& prepare(engine::Runtime& rt) {
    Session& session = ScenarioSetup::sessionOf(rt);
    SaveData& save = session.saveData();
    // A save that can't be loaded gives way to the defaults, which are not written back here,
    // unlike at the game's own start.
    if (!save.load()) save.init();
    session.audio().init();
    Station::init();
    Nankyoku::init();
    Skill::init();
    PlayerLevel::init();
    GoldItem::init();
    rt.scenes().setRecycleOnSceneChange(true);
    Toast::createLayer();
    return session;
}

void go(engine::Runtime& rt, const char* scene) {
    rt.scenes().gotoScene(scene);
    // Carries out the change just requested, so it isn't left pending when the scenario's start
    // function returns.
    rt.scenes().processPending();
}

using Opener = std::function<void(Session& session, engine::DisplayObject layer, DialogListener listener)>;

// Each opening gets a fresh listener, which calls this function again on closing, so the loop runs
// through dialog events and not through recursion at the time of opening. The listener holds the
// opener weakly: a notice that keeps its listener then can't keep the opener alive. The session is
// held by reference and must outlive the notices.
void openLooping(Session& session, const engine::DisplayObject& layer, const std::shared_ptr<Opener>& opener) {
    std::weak_ptr<Opener> weak = opener;
    (*opener)(session, layer, DialogListener([&session, layer, weak](const DialogEvent& e) {
                  // Events other than closing are ignored. Once the opener's owner has gone,
                  // lock() gives null and the loop ends.
                  if (auto o = weak.lock(); o && e.isClosed()) openLooping(session, layer, o);
              }));
}

// A notice over a plain sky-blue stand-in for the scene below, opened again each time it closes.
void registerNotice(const char* name, const char* description, Opener open) {
    engine::app::registerSceneScenario(
        name,
        [open = std::move(open)](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = prepare(rt);
            const auto& screen = rt.screen();
            // Placed by its centre: on 640 x 960 content that is (320, 480) at full size.
            const engine::DisplayObject back = engine::display::newRect(
                view, screen.contentWidth / 2, screen.contentHeight / 2, screen.contentWidth, screen.contentHeight);
            back.setFillColor(0.45, 0.6, 0.75);
            const engine::DisplayObject layer = engine::display::newGroup(view);
            layer.setName("dialogLayer");
            // Copied for each start of the scenario, because the registered function keeps its own
            // `open` for another start.
            auto opener = std::make_shared<Opener>(open);
            // The opener lives as long as the stand-in: the blocker-held notices keep the listener.
            back.setTouchHandler([opener](const engine::TouchEvent&) { return false; });
            openLooping(session, layer, opener);
        },
        description);
}

}  // namespace

void registerTitleScenarios() {
    // One name stands for the whole set, since every scenario here is registered in the same call.
    if (engine::app::hasScenario("title")) return;
    // Goes without prepare(), because this path runs through the loading scene, which sets up the
    // models itself.
    engine::app::registerScenario(
        "splash", [](engine::Runtime& rt) { go(rt, LoadingSplash::SCENE_NAME); }, "the launch: splash, loading, title");
    engine::app::registerScenario(
        "loading",
        [](engine::Runtime& rt) {
            Session& session = prepare(rt);
            // Both flags are cleared after prepare(), whose load() would otherwise bring the
            // stored values back.
            session.saveData().setIsDownloadedXml(false);
            session.saveData().setIsDownloadedZip(false);
            go(rt, Loading::SCENE_NAME);
        },
        "the loading scene waiting for the configuration's first pass");
    engine::app::registerScenario(
        "title",
        [](engine::Runtime& rt) {
            Session& session = prepare(rt);
            // The save keeps the day of the month of the last bonus, so storing today's, such as
            // 14 on the 14th, makes it count as taken.
            session.saveData().setFQLoginBonus(rt.wallClock().local().day);
            go(rt, Title::SCENE_NAME);
        },
        "the title scene with its riders, logo and start button");
    engine::app::registerScenario(
        "title-bonus",
        [](engine::Runtime& rt) {
            Session& session = prepare(rt);
            // Any day but today's will do: on the 17th this stores 1, and on the 1st it stores 2,
            // so the stored day never equals the current one.
            session.saveData().setFQLoginBonus(rt.wallClock().local().day == 1 ? 2 : 1);
            go(rt, Title::SCENE_NAME);
        },
        "the title scene at a new day's launch: the login-bonus notice");
    engine::app::registerScenario(
        "retitle",
        [](engine::Runtime& rt) {
            (void)prepare(rt);
            go(rt, ReTitle::SCENE_NAME);
        },
        "the after-race title scene with its menu");
    registerNotice("notice-login-bonus", "the login-bonus notice for 30 big gems",
                   [](Session& session, engine::DisplayObject layer, DialogListener listener) {
                       // The amount is passed in directly, where the game's resume passes what
                       // LoginBonus::grantIfDue() returned; this opener grants nothing itself.
                       LoginBonusDialog::open(session, layer, 30, std::move(listener));
                   });
    registerNotice("notice-bonustime", "the bonus-time notice",
                   [](Session& session, engine::DisplayObject layer, DialogListener listener) {
                       BonustimeDialog::open(session, layer, std::move(listener));
                   });
    registerNotice("notice-boost-gatya", "the boost roulette card for a ratio of 4",
                   [](Session& session, engine::DisplayObject layer, DialogListener listener) {
                       // The ratio is fixed in the opener and not read from the save, so each
                       // reopening is given 4 again.
                       BoostGatyaDialog::open(session, layer, 4, std::move(listener));
                   });
}
