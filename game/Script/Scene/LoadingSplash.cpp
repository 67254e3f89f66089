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
void startDataUpdaterAsTheLoadingSceneWill(engine::Runtime& rt) { DataUpdater::load(rt); }

class Scene final : public engine::Scene {
public:
    void create(const nlohmann::json&) override {
        SaveData::active().setIsGameServiceLoginTry(0);
        (void)SaveData::active().save();
        const auto& screen = engine::Runtime::active().screen();
        DrawUtility::newText(engine::DisplayObject(view()), std::string(GameConst::VERSION), screen.contentWidth / 2,
                             screen.contentHeight / 2, 30);
    }
    void show(engine::ScenePhase phase, const nlohmann::json&) override {
        if (phase == engine::ScenePhase::Will) {
            AudioManager::init();
            if (engine::Runtime* rt = engine::Runtime::issuerOf(view())) startDataUpdaterAsTheLoadingSceneWill(*rt);
            return;
        }
        m_timers.set(SHOW_MS, [](const engine::TimerEvent&) { engine::Runtime::active().scenes().gotoScene(NEXT_SCENE); }, 1);
    }

private:
    TimerManager m_timers;
};

}  // namespace

void registerScene(engine::SceneManager& scenes) {
    if (scenes.isRegistered(SCENE_NAME)) return;
    scenes.registerScene(SCENE_NAME, [] { return std::make_unique<Scene>(); });
}

}  // namespace LoadingSplash
