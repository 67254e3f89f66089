/*
 * Shows the splash picture with its sound and then changes to the loading scene. The picture is
 * created transparent, so the Did phase can fade it in, and two timers set together start the
 * fade-out and the scene change. Sounds are loaded in the Will phase because Did plays one. Timers
 * and tweens go through their managers, which lets destroy stop whatever is still running.
 */
#include "Script/Scene/LoadingSplash.hpp"

#include <memory>
#include <optional>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Scene/Loading.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"

namespace LoadingSplash {
namespace {

// The digit at the 1-based position `n` of the text, when it is one.
std::optional<int> digitAt(std::string_view text, std::size_t n) {
    // The length is checked first, so text[n - 1] stays in range; n must be at least 1, since 0
    // would wrap around.
    if (text.size() < n) return std::nullopt;
    const char c = text[n - 1];
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
}

class Scene final : public engine::Scene {
public:
    Scene(engine::Runtime& rt, Session& session) : m_rt(rt), m_session(session), m_timers(rt), m_transitions(rt) {}

    void create(const nlohmann::json&) override {
        const engine::DisplayObject group = engine::display::newGroup(engine::DisplayObject(view()));
        SaveData& saveData = m_session.saveData();
        saveData.setIsGameServiceLoginTry(0);
        (void)saveData.save();
        const auto& screen = m_rt.screen();
        m_picture = DrawUtility::newImage(group, splashPicture(m_rt.platform(), m_rt.deviceModel()),
                                          screen.contentWidth / 2, screen.contentHeight / 2);
        m_picture.setName("splash");
        m_picture.setAlpha(0);
    }

    void show(engine::ScenePhase phase, const nlohmann::json&) override {
        if (phase == engine::ScenePhase::Will) {
            m_session.audio().init();
            return;
        }
        // Returns before the sound and the timers start, so nothing is pending when the scene
        // changes.
        if (SystemUtility::DEBUG_MODE) {
            m_rt.scenes().gotoScene(Loading::SCENE_NAME);
            return;
        }
        fade(1, FADE_IN_MS);
        m_session.audio().playSE("splash");
        // The fade-in ends at 500 ms, so the picture stands at full strength for 1500 ms; this
        // fade then ends at 3000 ms, just as the scene changes.
        m_timers.set(FADE_OUT_AT_MS, [this](const engine::TimerEvent&) { fade(0, FADE_OUT_MS); }, 1);
        m_timers.set(SHOW_MS, [this](const engine::TimerEvent&) { m_rt.scenes().gotoScene(Loading::SCENE_NAME); }, 1);
    }

    void destroy() override {
        // The callbacks use this and m_picture, so they must not run once the scene is destroyed.
        m_timers.cancelAll();
        m_transitions.cancelAll();
        // The audio manager belongs to the session and outlives this scene, so an effect could
        // otherwise play on into the next one.
        m_session.audio().stopAllSE();
    }

private:
    // Only alpha is given as a target. The picture must already exist, which create sees to.
    void fade(double alpha, double ms) {
        engine::TweenParams params;
        params.timeMs = ms;
        params.to = {{engine::display::Prop::Alpha, alpha}};
        m_transitions.to(m_picture, std::move(params));
    }

    engine::Runtime& m_rt;
    Session& m_session;
    TimerManager m_timers;
    TransitionManager m_transitions;
    engine::DisplayObject m_picture;
};

}  // namespace

const char* splashPicture(engine::Platform platform, std::string_view deviceModel) {
    if (platform == engine::Platform::Android) return FULL_PICTURE;
    // For "iPhone5,1" the 7th character is 5 and the 5th is the letter n, so neither test matches
    // and the full picture is used. For "iPad2,5" the 7th is 5 but the 5th is 2, so the second
    // test picks the short one.
    const auto a = digitAt(deviceModel, 7);
    const auto b = digitAt(deviceModel, 5);
    if (a && *a < 5) return SHORT_PICTURE;
    if (b && *b < 3) return SHORT_PICTURE;
    return FULL_PICTURE;
}

void registerScene(engine::Runtime& rt, Session& session) {
    if (rt.scenes().isRegistered(SCENE_NAME)) return;
    rt.scenes().registerScene(SCENE_NAME, [&rt, &session] { return std::make_unique<Scene>(rt, session); });
}

}  // namespace LoadingSplash
