#include "Script/Scene/LoadingSplash.hpp"
#include "Script/Session.hpp"

#include <memory>
#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/DataUpdater.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/app/Runtime.hpp"

namespace LoadingSplash {
namespace {

// Until the loading and title scenes exist, the splash leads to the after-race title stand-in.
constexpr const char* NEXT_SCENE = "Script.Scene.ReTitle";
constexpr double SHOW_MS = 3000;

// STAND-IN for the loading scene, which does not exist yet: that scene starts the remote
// configuration in its show "will" phase; until it lands this placeholder starts it the same way,
// so a launch fetches the configuration and the archive and sets the two flags the loading scene
// will wait for. Remove this call when the loading scene starts DataUpdater itself.
void startDataUpdaterAsTheLoadingSceneWill(Session& session) { session.dataUpdater().load(); }

class Scene final : public engine::Scene {
public:
    Scene(engine::Runtime& rt, Session& session) : m_rt(rt), m_session(session) {}

    void create(const nlohmann::json&) override {
        SaveData& saveData = m_session.saveData();
        saveData.setIsGameServiceLoginTry(0);
        (void)saveData.save();
        const auto& screen = m_rt.screen();
        DrawUtility::newText(engine::DisplayObject(view()), std::string(GameConst::VERSION), screen.contentWidth / 2,
                             screen.contentHeight / 2, 30);
    }
    void show(engine::ScenePhase phase, const nlohmann::json&) override {
        if (phase == engine::ScenePhase::Will) {
            m_session.audio().init();
            startDataUpdaterAsTheLoadingSceneWill(m_session);
            return;
        }
        m_timers.set(SHOW_MS, [this](const engine::TimerEvent&) { m_rt.scenes().gotoScene(NEXT_SCENE); }, 1);
    }

private:
    engine::Runtime& m_rt;
    Session& m_session;
    TimerManager m_timers;
};

}  // namespace

void registerScene(engine::Runtime& rt, Session& session) {
    if (rt.scenes().isRegistered(SCENE_NAME)) return;
    rt.scenes().registerScene(SCENE_NAME, [&rt, &session] { return std::make_unique<Scene>(rt, session); });
}

}  // namespace LoadingSplash
