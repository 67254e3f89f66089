#include "Script/Scene/ReTitle.hpp"
#include "Script/Session.hpp"

#include <memory>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/Toast.hpp"

namespace ReTitle {
namespace {

constexpr const char* NO_LIFE_TEXT = "体力がありません";

std::string number(double v) { return SystemUtility::separeteNumberWithComma(static_cast<long long>(v)); }

class Scene final : public engine::Scene {
public:
    Scene(engine::Runtime& rt, Session& session, std::function<void()> onShown)
        : m_rt(rt), m_session(session), m_onShown(std::move(onShown)) {}

    void create(const nlohmann::json&) override {
        // The loading scene's model set-up (each builds the same rows again on a later visit).
        Station::init();
        Nankyoku::init();
        Skill::init();
        PlayerLevel::init();
        GoldItem::init();
        const engine::DisplayObject v(view());
        const engine::Screen& s = m_rt.screen();
        const double cx = s.contentWidth / 2;
        engine::DisplayObject back = engine::display::newRect(v, cx, s.contentHeight / 2, s.contentWidth, s.contentHeight);
        back.setFillColor(0.1, 0.2, 0.35);
        DrawUtility::newTextWithShadow(v, "タップでスタート", cx, s.contentHeight / 2, 50);
        SaveData& saveData = m_session.saveData();
        const double rival = saveData.getChallengeNo();
        const std::string lines = "LV " + number(saveData.getLevel()) + "   体力 " + number(saveData.getLife()) +
                                  "   でか玉 " + number(saveData.getLotGemNum()) + "\nベスト " +
                                  number(saveData.getBestScore()) + "   ライバル " + number(rival);
        DrawUtility::newTextLine(v, lines, cx, s.contentHeight / 2 + 150, 28, 40);
        DrawUtility::newText(v, "ReTitle (stand-in)", cx, s.contentHeight - 40, 20);
        back.setTouchHandler([this](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began && m_shown) runAction(m_rt, m_session, "nomal");
            return true;
        });
    }
    void show(engine::ScenePhase phase, const nlohmann::json&) override {
        if (phase != engine::ScenePhase::Did) return;
        m_session.audio().stopBGM(m_session.audio().getCurentBGMTrack());
        m_session.lives().start();
        m_shown = true;
        if (m_onShown) m_onShown();
    }

private:
    engine::Runtime& m_rt;
    Session& m_session;
    std::function<void()> m_onShown;
    bool m_shown = false;
};

}  // namespace

void registerScene(engine::Runtime& rt, Session& session, std::function<void()> onShown) {
    if (rt.scenes().isRegistered(SCENE_NAME)) return;
    rt.scenes().registerScene(SCENE_NAME,
                              [&rt, &session, onShown] { return std::make_unique<Scene>(rt, session, onShown); });
}

bool runAction(engine::Runtime& rt, Session& session, const std::string& stageType) {
    if (session.saveData().getLife() < 1) {
        Toast::show(NO_LIFE_TEXT);
        return false;
    }
    session.audio().stopBGM(session.audio().getCurentBGMTrack());
    // The display name is read before every race, so the result screen knows whether it may
    // submit the race's score to the ranking service.
    (void)session.online().ranking().getDisplayName();
    session.gameData().init();
    if (!stageType.empty()) session.gameData().stageType = stageType;
    return rt.scenes().gotoScene(Game::SCENE_NAME);
}

}  // namespace ReTitle
