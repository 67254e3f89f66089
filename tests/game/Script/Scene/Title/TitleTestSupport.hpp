#pragma once
// A headless run of the title scenes: the content and models as the loading scene leaves them,
// the scenes registered as the entry point registers them, the login-bonus notice's state for the
// test's session, and helpers to step in milliseconds, tap and find things in the display tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../CoreTestSupport.hpp"
#include "../../Model/ModelTestSupport.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/DesktopStandInTables.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Manager/Online/OnlineModules.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/LoginBonusDialog.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Scene/ReTitle.hpp"
#include "Script/Scene/Title/TitleScene.hpp"
#include "Script/Scene/Title/TitleStage.hpp"
#include "Script/Util/Toast.hpp"
#include "engine/display/Object.hpp"

namespace title_test {

inline core_test::Options options(const std::string& clock, engine::Platform platform = engine::Platform::Android) {
    core_test::Options o;
    o.clock = clock;
    o.platform = platform;
    o.seed = 20261229;
    return o;
}

class TitleRun {
public:
    explicit TitleRun(const std::string& clock = "2026-12-26T13:00:00+09:00",
                      engine::Platform platform = engine::Platform::Android)
        : core(options(clock, platform)), notices(core.session()), online(core.rt(), core.session()) {
        model_test::loadContent();
        Station::init();
        Nankyoku::init();
        Skill::init();
        PlayerLevel::init();
        GoldItem::init();
        save().init();
        Toast::createLayer();
        core.session().audio().init();
        core.session().lives().load();
        core.rt().scenes().setRecycleOnSceneChange(true);
        Title::registerScene(core.rt(), core.session());
        ReTitle::registerScene(core.rt(), core.session());
        Game::registerScene(core.rt(), core.session());
        // The desktop stand-ins of the native extension and the ads provider, as the entry point
        // sets them up (the network test answers online).
        DesktopStandInTables::install(core.rt());
    }

    engine::Runtime& rt() { return core.rt(); }
    SaveData& save() { return core.session().saveData(); }
    [[nodiscard]] std::string scene() { return rt().scenes().currentSceneName(); }
    Title::View* title() { return dynamic_cast<Title::View*>(rt().scenes().currentScene()); }
    ReTitle::View* retitle() { return dynamic_cast<ReTitle::View*>(rt().scenes().currentScene()); }

    // Changes to `name` and runs the frame that shows it.
    void go(const char* name) {
        rt().scenes().gotoScene(name);
        rt().step();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt().step();
    }
    // Frames for `ms` milliseconds at the run's frame rate.
    [[nodiscard]] int framesFor(double ms) const { return static_cast<int>(ms * core_fps / 1000.0 + 0.5); }
    void ms(double ms) { frames(framesFor(ms)); }
    void tap(double x, double y) {
        rt().post(engine::QueuedTouch{engine::TouchPhase::Began, x, y, 1});
        rt().step();
        rt().post(engine::QueuedTouch{engine::TouchPhase::Ended, x, y, 1});
        rt().step();
    }

    core_test::CoreRuntime core;
    LoginBonusNotices notices;
    OnlineModules online;  // the ads, ranking and game service, with the desktop stand-ins
    int core_fps = 60;
};

// Every object named `name` below `o`, depth first.
inline void findNamed(const engine::DisplayObject& o, const std::string& name, std::vector<engine::DisplayObject>& out) {
    if (const auto* n = o.node(); n && n->name == name) out.push_back(o);
    for (std::size_t i = 0; i < o.numChildren(); ++i) findNamed(o.child(i), name, out);
}
inline std::vector<engine::DisplayObject> named(const engine::DisplayObject& o, const std::string& name) {
    std::vector<engine::DisplayObject> out;
    findNamed(o, name, out);
    return out;
}
inline void collectImages(const engine::DisplayObject& o, std::vector<std::string>& out) {
    if (const auto* n = o.node(); n && n->kind == engine::display::Kind::Image) out.push_back(n->imageName);
    for (std::size_t i = 0; i < o.numChildren(); ++i) collectImages(o.child(i), out);
}
inline bool showsImage(const engine::DisplayObject& o, const std::string& name) {
    std::vector<std::string> all;
    collectImages(o, all);
    for (const auto& n : all)
        if (n == name) return true;
    return false;
}
inline void collectTexts(const engine::DisplayObject& o, std::vector<std::string>& out) {
    if (const auto* n = o.node(); n && n->kind == engine::display::Kind::Text) out.push_back(n->text);
    for (std::size_t i = 0; i < o.numChildren(); ++i) collectTexts(o.child(i), out);
}
inline bool showsText(const engine::DisplayObject& o, const std::string& text) {
    std::vector<std::string> all;
    collectTexts(o, all);
    for (const auto& t : all)
        if (t == text) return true;
    return false;
}

}  // namespace title_test
