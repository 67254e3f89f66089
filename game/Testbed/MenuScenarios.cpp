// The main menu's and the lives flow's test-bed scenes.
#include "Testbed/MenuScenarios.hpp"
#include "Testbed/ScenarioSetup.hpp"

#include <functional>
#include <memory>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/DebugDialog.hpp"
#include "Script/Scene/Dialog/LifePresentDialog.hpp"
#include "Script/Scene/Dialog/RepairDialog.hpp"
#include "Script/Scene/Dialog/TutorialDialog.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/app/Testbed.hpp"

namespace {

using Prepare = std::function<void(Session&)>;
using Opener = std::function<void(Session&, engine::DisplayObject layer, DialogListener listener)>;

// The loading scene's once-per-launch steps that the menu relies on, a fresh save prepared as
// the scenario says, and the sky in place of the title's course. Returns the layer to build in.
engine::DisplayObject setUp(engine::Runtime& rt, engine::DisplayObject view, Session& session, const Prepare& prepare) {
    // Everything from here to prepare gives a known starting state. The save has to be reset
    // before prepare writes to it, and the model tables have to be set up before it as well, since
    // midLadder reads PlayerLevel.
    session.saveData().init();
    session.audio().init();
    Station::init();
    Nankyoku::init();
    Skill::init();
    PlayerLevel::init();
    GoldItem::init();
    rt.scenes().setRecycleOnSceneChange(true);
    // The layer belongs to the runtime and may already be there when a scene is set up, so it is
    // made only if missing.
    if (!Toast::hasLayer(rt)) Toast::createLayer();
    // An empty Prepare is allowed and leaves the save as init made it, which is what the new
    // player's menu uses.
    if (prepare) prepare(session);
    // Started after prepare, so that the lives clock begins with the prepared life count and life
    // time already in the save.
    session.lives().start();
    const auto& screen = rt.screen();
    const engine::DisplayObject sky = engine::display::newRect(view, screen.contentWidth / 2, screen.contentHeight / 2,
                                                               screen.contentWidth, screen.contentHeight);
    sky.setFillColor(0.55, 0.8, 0.95);
    // Made after the sky, so the menu or dialog built in it lies above the sky.
    const engine::DisplayObject layer = engine::display::newGroup(view);
    layer.setName("menuGroup");
    return layer;
}

// The menu is opened once and has no reopening listener, unlike the dialogs below. Since setUp is
// an argument of open, the save, the tables and the lives clock are all ready before
// MainMenu::open starts.
void registerMenu(const char* name, const char* description, Prepare prepare) {
    engine::app::registerSceneScenario(
        name,
        [prepare](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            (void)MainMenu::open(session, setUp(rt, view, session, prepare));
        },
        description);
}

// Each closed event starts the next opening with another listener. The chain ends when the
// opener's last shared pointer is released, because the listener has only a weak one.
void openLooping(Session& session, const engine::DisplayObject& layer, const std::shared_ptr<Opener>& opener) {
    std::weak_ptr<Opener> weak = opener;
    (*opener)(session, layer, DialogListener([&session, layer, weak](const DialogEvent& e) {
        // The lock is held in o for the whole nested call, so the opener survives even if the view
        // drops its handler meanwhile.
        if (auto o = weak.lock(); o && e.isClosed()) openLooping(session, layer, o);
    }));
}

// Runs the same setUp as the menu scenes, so a dialog finds the lives clock started and the toast
// layer in place.
void registerDialog(const char* name, const char* description, Prepare prepare, Opener open) {
    engine::app::registerSceneScenario(
        name,
        [prepare, open](engine::Runtime& rt, engine::DisplayObject view) {
            Session& session = ScenarioSetup::sessionOf(rt);
            const engine::DisplayObject layer = setUp(rt, view, session, prepare);
            // Shared so that the view's touch handler can own it while the listeners only watch
            // it; the local pointer ends when this lambda returns.
            auto opener = std::make_shared<Opener>(open);
            // The opener lives as long as the scene's view.
            view.setTouchHandler([opener](const engine::TouchEvent&) { return false; });
            openLooping(session, layer, opener);
        },
        description);
}

// A base state that other scenarios build on: they call it first and then overwrite single values.
// A value added here therefore also reaches menu-no-lives and menu-all-clear.
void midLadder(Session& session) {
    SaveData& save = session.saveData();
    const double now = session.runtime().wallClock().now();
    save.setLife(5);
    // Taken from the runtime's wall clock, not a fixed time, so the life time lies 200 before the
    // present whenever the scene is run.
    save.setLifeTime(now - 200);
    save.setLevel(12);
    // Two thirds of the way to level 13.
    const auto a = PlayerLevel::getData(12), b = PlayerLevel::getData(13);
    // Both levels must be found, otherwise the experience keeps its initial value. The
    // multiplication comes before the division so that whole numbers lose less: with needs of 300
    // and 600 the result is 300 + 300 * 2 / 3 = 500.
    if (a && b) save.setExp(a->needexp + (b->needexp - a->needexp) * 2 / 3);
    save.setLotGemNum(250);
    save.setChallengeNo(40);
    save.setChallengeCnt(7);
    save.setTutorialA(true);
    save.setDayNoticeOpen(session.runtime().wallClock().local().day);
    save.setGachaTicketNum(2);
    save.setFlgYamanotesen(true);
    save.setBonusLife(1);
    save.setBoostRatio(3);
    save.setBoostTime();
    save.setPlayerName("ミルトーレ");
}

}  // namespace

void registerMenuScenarios() {
    // Set on the first call and never cleared, so later calls return before registering a name
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    registerMenu("menu", "the main menu in the middle of the ladder, five lives, a boost running", midLadder);
    registerMenu("menu-new-player", "a new player's menu with the tutorial over it", {});
    registerMenu("menu-no-lives", "the main menu without a life: the no-lives button and the repair screen",
                 [](Session& session) {
                     // The base has to come first, since it sets five lives and one bonus life;
                     // called after the two lines below, it would undo them.
                     midLadder(session);
                     session.saveData().setLife(0);
                     session.saveData().setBonusLife(0);
                 });
    registerMenu("menu-all-clear", "the main menu once every rival is beaten", [](Session& session) {
        midLadder(session);
        // Replaces the base's challenge number of 40. The life count and life time are replaced as
        // well, so the clock offset from midLadder doesn't apply here.
        session.saveData().setChallengeNo(865);
        session.saveData().setLife(7);
        session.saveData().setLifeTime(0);
    });
    registerDialog("dialog-repair", "the out-of-lives screen", {},
                   [](Session& s, auto layer, auto l) { (void)RepairDialog::open(s, layer, std::move(l)); });
    registerDialog("dialog-life-present", "the life-present offer", {},
                   [](Session& s, auto layer, auto l) { (void)LifePresentDialog::open(s, layer, std::move(l)); });
    registerDialog("dialog-tutorial", "the first-run tutorial", {},
                   [](Session& s, auto layer, auto l) { (void)TutorialDialog::open(s, layer, std::move(l)); });
    registerDialog("dialog-debug", "the debug dialog with its controls", {},
                   [](Session& s, auto layer, auto l) { (void)DebugDialog::open(s, layer, std::move(l), true); });
}
