#pragma once
// The race scene "Script.Scene.Game": one race, from the start platform to the player's crash,
// then the race end and the post-race chain, and the change to the after-race title scene.
//
// Sources, one subject each (all members of RaceScene):
//   Game.cpp             registration, creation in its order, the layers and the world group,
//                        show, destroy
//   GameFrame.cpp        the per-frame step: distance, metre awards, milestones, the challenge
//                        row's ghosts and beaten rivals, the 800 m rival; the speed ramp, the
//                        commentary pacing and sending the computer riders
//   GameRiderEvents.cpp  taps, the rider-event handler (gems, big-gem slots, tips, the pot
//                        backgrounds, the crash)
//   GamePause.cpp        the pause routine and the resume after the pause screen
//   GameEnd.cpp          the race end (RaceEnd::settle), the result screen and the chain of
//                        post-race dialogs (RaceEnd::planChain), then the change to ReTitle
//
// The scene is built afresh on every visit; nothing survives from an earlier race. Everything it
// starts goes through its three registries (timers, tweens, per-frame), which destroy cancels,
// and every dialog callback is bound to the scene's guard, so nothing runs after it is gone.
// The only way in is the main menu's run action (GameData::init and the stage type first).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Script/Manager/CharacterManager/CharacterManager.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Manager/StageTermCounters.hpp"
#include "Script/Scene/Game/RaceBroadcast.hpp"
#include "Script/Scene/Game/RaceDialogs.hpp"
#include "Script/Scene/Game/RaceEnd.hpp"
#include "Script/Scene/Game/RaceHud.hpp"
#include "Script/Scene/Game/RaceServices.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Game {

inline constexpr const char* SCENE_NAME = "Script.Scene.Game";

// What the race talks to outside itself. Empty members get the game's own (the online services'
// slots, the game's dialogs).
struct GameEnv {
    std::shared_ptr<RaceServices> services;
    std::shared_ptr<RaceDialogs> dialogs;
    // A hand-made course in place of the course's chooser (tests); empty: the real chooser.
    ChunkBuilder courseChooser;
};

// Registers the scene on the runtime's scene manager (a second call replaces nothing).
void registerScene(engine::Runtime& rt, GameEnv env = {});

// Timing of the race (ms).
inline constexpr double INPUT_LOCK_MS = 500;
inline constexpr double ZOOM_MS = 1000;
inline constexpr double FIRST_PACING_MS = 2000;
inline constexpr double PACING_MS_PER_BYTE = 70;
inline constexpr double SPEED_RAMP_MS = 5000;
inline constexpr double SPEED_RAMP_STEP = 10;
inline constexpr double RACE_END_MS = 1000;
inline constexpr double RIVAL_RETURN_MS = 3000;
inline constexpr double JUMP_HINT_FADE_MS = 8000;
inline constexpr double GRAVITY_Y = 50;
inline constexpr double START_ZOOM = 3;
inline constexpr double START_PLAYER_SCREEN_Y = 650;
inline constexpr double TOAST_Y = 230;

// The race state, taken when the race is created (everything a race counts).
struct RaceState {
    std::vector<Challenge::Rival> rivals;
    RaceScoring::Ladder ladder;
    double relievedTarget = 0;
    int riderNo = 1;
    int stageItem = 0;
    std::string stageType;
    bool challengeRace = false;
    double playerLevel = 1;
    double potBonusPercent = 0;
    long long score = 0;
    double lastAwarded = 0;
    double lastMilestone = 0;
    bool rivalCheckDone = false;                 // the 800 m flag
    std::array<bool, 6> jumpLines{true, true, true, true, true, true};  // counts 3 to 8
    bool inputLocked = true;
    bool inputOn = false;
    int nextGhost = 1;
    int nextBeat = 1;
    bool crashed = false;
    bool paused = false;
    bool ended = false;                          // the race end has run
};

class RaceScene final : public engine::Scene {
public:
    RaceScene(engine::Runtime& rt, GameEnv env);
    ~RaceScene() override;

    void create(const nlohmann::json& params) override;
    void show(engine::ScenePhase phase, const nlohmann::json& params) override;
    void destroy() override;

    // Read-only views for tests and diagnostics.
    [[nodiscard]] const RaceState& state() const { return m_s; }
    [[nodiscard]] const RaceHud& hud() const { return *m_hud; }
    [[nodiscard]] std::shared_ptr<const Riders::PlayerRider> player() const { return m_player; }
    [[nodiscard]] const CourseManager* course() const { return m_course.get(); }
    [[nodiscard]] const CharacterManager* riders() const { return m_riders.get(); }
    [[nodiscard]] std::shared_ptr<const WorldGroup> world() const { return m_world; }
    [[nodiscard]] const std::optional<RaceEnd::Outcome>& outcome() const { return m_outcome; }
    [[nodiscard]] const std::vector<RaceEnd::ChainStep>& chain() const { return m_chain; }
    [[nodiscard]] std::shared_ptr<const DrawUtility::Button> pauseButton() const { return m_pauseButton; }
    [[nodiscard]] engine::DisplayObject tapArea() const { return m_tapArea; }
    [[nodiscard]] engine::DisplayObject dialogLayer() const { return m_dialogLayer; }
    // Runs the pause routine (what the pause button and the application's resume do).
    void pauseRace();

private:
    // Game.cpp
    void makeLayers();
    void readRace();
    void makeCourse();
    void makeHudTexts();
    void shuffleGuestVoices();
    void makeLadderHud();
    void showBanner();
    void makePlayer();
    void makeInput();
    void setInput(bool on);
    engine::display::TouchHandler guardedTouch();
    void startMusic();
    void reportPage();
    // GameFrame.cpp
    void frame();
    void awardMetres(double d);
    void checkChallengeRow();
    void checkRival(double d);
    void sendRival();
    void sendGhost(int entry);
    void startSpeedRamp();
    void pacingStep();
    void changeCommentaryNow(Broadcast::Category category);
    // GameRiderEvents.cpp
    bool onTap(const engine::TouchEvent& e);
    void onRiderEvent(const Riders::RiderEvent& e);
    void onDrop(const Riders::RiderEvent& e);
    void onPlayerCrash();
    void tip(const std::string& text);
    // GamePause.cpp
    void resumeRace();
    // GameEnd.cpp
    void raceEnd();
    void onResultClosed();
    void runChainStep();
    void rateStep();
    void toReTitle();

    // Binds a callback to the scene: it does nothing once the scene is gone.
    template <class F>
    auto guarded(F fn) {
        return m_lifetime.guard(std::move(fn));
    }

    engine::Runtime& m_rt;
    GameEnv m_env;
    engine::Lifetime m_lifetime;

    LoopManager m_loops;
    TimerManager m_timers;
    TransitionManager m_transitions;

    engine::DisplayObject m_bgLayer, m_hudLayer, m_topLayer, m_dialogLayer;
    std::shared_ptr<WorldGroup> m_world;
    std::shared_ptr<RaceBroadcast> m_broadcast = std::make_shared<RaceBroadcast>();
    std::shared_ptr<CourseManager> m_course;
    std::unique_ptr<CharacterManager> m_riders;
    std::shared_ptr<Riders::PlayerRider> m_player;
    std::unique_ptr<RaceHud> m_hud;

    engine::DisplayObject m_tapArea;
    engine::DisplayObject m_jumpHint;
    DrawUtility::ButtonPtr m_pauseButton;
    SystemUtility::HandlerRegistration m_resumeSlot;
    TimerHandle m_pacing;
    TimerHandle m_speedRamp;

    RaceState m_s;
    std::optional<RaceEnd::Outcome> m_outcome;
    std::vector<RaceEnd::ChainStep> m_chain;
    std::size_t m_chainIndex = 0;
    bool m_potDue = false;
};

}  // namespace Game
