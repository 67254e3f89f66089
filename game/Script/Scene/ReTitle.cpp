/*
 * Runs the title scene shown after a race: a demonstration stage with the main menu opened over
 * it. The scene manager calls create, show and destroy; create builds the stage and the menu, show
 * starts what needs a visible scene, and destroy undoes both. registerScene() supplies the factory
 * and the flag that tells the first scene of the run from later ones.
 */
#include "Script/Scene/ReTitle.hpp"

#include <cmath>
#include <memory>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/MainMenu/MainMenu.hpp"
#include "Script/Scene/Title/TitleScene.hpp"
#include "Script/Scene/Title/TitleStage.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"

using engine::DisplayObject;

namespace ReTitle {
namespace {

constexpr const char* BACK_KEY_INTERSTITIAL = "exchanger";

// Converting NaN or an infinity to int is undefined, so such a saved value becomes choice 0.
// Finite values lose their fraction: 1.9 gives 1.
int networkChoice(double value) { return std::isfinite(value) ? static_cast<int>(value) : 0; }

class Scene final : public View {
public:
    Scene(engine::Runtime& rt, Session& session, bool firstVisit)
        : m_rt(rt), m_session(session), m_firstVisit(firstVisit), m_timers(rt), m_transitions(rt) {}

    void create(const nlohmann::json&) override {
        if (m_firstVisit) m_rt.scenes().removeScene(Title::SCENE_NAME);
        const DisplayObject v(view());
        m_stage = std::make_unique<TitleStage>(m_rt, v, TitleStage::RETITLE);
        m_menuGroup = engine::display::newGroup(v);
        m_menuGroup.setName("menuGroup");
        openMenu();
    }

    void show(engine::ScenePhase phase, const nlohmann::json&) override {
        // The manager also calls this before the scene is fully shown; acting on both phases would
        // start the riders and install the back-key handler twice.
        if (phase != engine::ScenePhase::Did) return;
        m_session.audio().stopBGM(m_session.audio().getCurentBGMTrack());
        m_stage->startRiders();
        // Must stay above the Android return below, since the back key is handled on every
        // platform.
        m_backKey = m_session.backKeyListener().install(
            [this] { m_session.online().ads().showInterstitial(BACK_KEY_INTERSTITIAL, 0); });
        if (m_rt.platform() == engine::Platform::Android) return;
        m_session.online().ads().hideBanner();
        // The simulator uses a fixed choice and does not consult the save.
        const int choice = m_rt.platform() == engine::Platform::Simulator
                               ? 1
                               : networkChoice(m_session.saveData().getBannerAdSelect(2));
        m_session.online().ads().showBanner(BANNER, choice);
    }

    void destroy() override {
        // The handler captures this scene, so it is withdrawn before anything else is taken down.
        m_backKey.reset();
        // The stage is null if the scene is destroyed without create having run.
        if (m_stage) m_stage->dispose();
        m_transitions.cancelAll();
        m_timers.cancelAll();
        m_menuGroup.removeSelf();
    }

    // Valid only after create, which makes the stage.
    const TitleStage& stage() const override { return *m_stage; }
    DisplayObject menuGroup() const override { return m_menuGroup; }

private:
    // The one place where the after-race title opens the main menu.
    void openMenu() { (void)MainMenu::open(m_session, m_menuGroup); }

    engine::Runtime& m_rt;
    Session& m_session;
    bool m_firstVisit;
    TimerManager m_timers;
    TransitionManager m_transitions;
    std::unique_ptr<TitleStage> m_stage;
    DisplayObject m_menuGroup;
    Session::HandlerRegistration m_backKey;
};

}  // namespace

void registerScene(engine::Runtime& rt, Session& session) {
    // A second registration would bring a fresh flag and make a later visit count as the first.
    if (rt.scenes().isRegistered(SCENE_NAME)) return;
    // The scene module's first load in the run: the first scene made by this registration.
    auto loaded = std::make_shared<bool>(false);
    // Each visit makes a new Scene, so the flag cannot live there. The shared pointer lets all
    // copies of the factory see the same flag.
    rt.scenes().registerScene(SCENE_NAME, [&rt, &session, loaded] {
        const bool first = !*loaded;
        *loaded = true;
        return std::make_unique<Scene>(rt, session, first);
    });
}

}  // namespace ReTitle
