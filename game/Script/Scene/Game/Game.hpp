#pragma once
// The race scene "Script.Scene.Game": one race, from the start platform to the player's crash,
// then the race end and the post-race chain, and the change to the after-race title scene.
//
// The scene owns its parts, each with its own state and narrow links handed at creation:
//   RaceSetup       what the race reads when it is created (rivals, ladder, rider, stage)
//   RaceProgress    distance, metre awards, milestones, the challenge row's ghosts and beaten
//                   rivals, gem points: the score
//   RaceInput       the tap area and its jumps, the jump commentary, the jump hint, the pause
//                   button, the input lock
//   PostRaceChain   the race end (RaceEnd::settle), the result screen and the chain of post-race
//                   dialogs (RaceEnd::planChain), then the change to ReTitle
//   RaceHud         the score, the commentary, the challenge row, the big-gem slots, tips
// The scene's own sources (members of RaceScene):
//   Game.cpp             registration, creation in its order, the layers and the world group,
//                        show, destroy
//   GameFrame.cpp        the per-frame step, the 800 m rival, the speed ramp, the commentary
//                        pacing and sending the computer riders
//   GameRiderEvents.cpp  the rider-event handler (gems, big-gem slots, tips, the pot
//                        backgrounds, the crash) and the race end's result record
//   GamePause.cpp        the pause routine and the resume after the pause screen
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
#include "Script/Session.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Manager/StageTermCounters.hpp"
#include "Script/Scene/Game/PostRaceChain.hpp"
#include "Script/Scene/Game/RaceBroadcast.hpp"
#include "Script/Scene/Game/RaceDialogs.hpp"
#include "Script/Scene/Game/RaceEnd.hpp"
#include "Script/Scene/Game/RaceGuard.hpp"
#include "Script/Scene/Game/RaceHud.hpp"
#include "Script/Scene/Game/RaceInput.hpp"
#include "Script/Scene/Game/RaceProgress.hpp"
#include "Script/Scene/Game/RaceServices.hpp"
#include "Script/Scene/Game/RaceSetup.hpp"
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

// What the race talks to outside itself. Empty members get the game's own (the session's online
// services' slots, the game's dialogs on the session).
struct GameEnv {
    std::shared_ptr<RaceServices> services;
    std::shared_ptr<RaceDialogs> dialogs;
    // A hand-made course in place of the course's chooser (tests); empty: the real chooser.
    ChunkBuilder courseChooser;
};

// Registers the scene on the runtime's scene manager (a second call replaces nothing). The race
// works on `session` (its save, race record, the run's course state, audio, lives…), which must
// outlive the runtime's scenes.
void registerScene(engine::Runtime& rt, Session& session, GameEnv env = {});

// Timing of the race (ms).
inline constexpr double ZOOM_MS = 1000;
inline constexpr double FIRST_PACING_MS = 2000;
inline constexpr double PACING_MS_PER_BYTE = 70;
inline constexpr double SPEED_RAMP_MS = 5000;
inline constexpr double SPEED_RAMP_STEP = 10;
inline constexpr double RACE_END_MS = 1000;
inline constexpr double RIVAL_RETURN_MS = 3000;
inline constexpr double GRAVITY_Y = 50;
inline constexpr double START_ZOOM = 3;
inline constexpr double START_PLAYER_SCREEN_Y = 650;

class RaceScene final : public engine::Scene {
public:
    RaceScene(engine::Runtime& rt, Session& session, GameEnv env);
    ~RaceScene() override;

    void create(const nlohmann::json& params) override;
    void show(engine::ScenePhase phase, const nlohmann::json& params) override;
    void destroy() override;

    // Read-only views for tests and diagnostics.
    [[nodiscard]] const RaceSetup& setup() const { return m_setup; }
    [[nodiscard]] const RaceProgress& progress() const { return *m_progress; }
    [[nodiscard]] const RaceInput& input() const { return *m_input; }
    [[nodiscard]] const PostRaceChain& postRace() const { return *m_postRace; }
    [[nodiscard]] bool crashed() const { return m_crashed; }
    [[nodiscard]] bool paused() const { return m_paused; }
    [[nodiscard]] bool rivalCheckDone() const { return m_rivalCheckDone; }  // the 800 m flag
    [[nodiscard]] const RaceHud& hud() const { return *m_hud; }
    [[nodiscard]] std::shared_ptr<const Riders::PlayerRider> player() const { return m_player; }
    [[nodiscard]] const CourseManager* course() const { return m_course.get(); }
    [[nodiscard]] const CharacterManager* riders() const { return m_riders.get(); }
    [[nodiscard]] std::shared_ptr<const WorldGroup> world() const { return m_world; }
    [[nodiscard]] const std::optional<RaceEnd::Outcome>& outcome() const { return m_postRace->outcome(); }
    [[nodiscard]] const std::vector<RaceEnd::ChainStep>& chain() const { return m_postRace->chain(); }
    [[nodiscard]] std::shared_ptr<const DrawUtility::Button> pauseButton() const { return m_input->pauseButton(); }
    [[nodiscard]] engine::DisplayObject tapArea() const { return m_input->tapArea(); }
    [[nodiscard]] engine::DisplayObject dialogLayer() const { return m_dialogLayer; }
    // Runs the pause routine (what the pause button and the application's resume do).
    void pauseRace();

private:
    // Game.cpp
    void makeLayers();
    void makeCourse();
    void makeHudTexts();
    void shuffleGuestVoices();
    void makeLadderHud();
    void showBanner();
    void makePlayer();
    void makeInput();
    void startMusic();
    void reportPage();
    // GameFrame.cpp
    void frame();
    void checkRival(double d);
    void sendRival();
    void sendGhost(int entry);
    void startSpeedRamp();
    void pacingStep();
    void changeCommentaryNow(Broadcast::Category category);
    // GameRiderEvents.cpp
    void onRiderEvent(const Riders::RiderEvent& e);
    void onDrop(const Riders::RiderEvent& e);
    void onPlayerCrash();
    void tip(const std::string& text);
    void raceEnd();
    // GamePause.cpp
    void resumeRace();

    // Binds a callback to the scene: it does nothing once the scene is gone.
    template <class F>
    auto guarded(F fn) {
        return m_guard(std::move(fn));
    }

    engine::Runtime& m_rt;
    Session& m_session;
    GameEnv m_env;
    CourseRunState& m_run;
    engine::Lifetime m_lifetime;
    RaceGuard m_guard{m_lifetime.watch()};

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

    Session::HandlerRegistration m_resumeSlot;
    TimerHandle m_pacing;
    TimerHandle m_speedRamp;

    RaceSetup m_setup;
    std::unique_ptr<RaceProgress> m_progress;
    std::unique_ptr<RaceInput> m_input;
    std::unique_ptr<PostRaceChain> m_postRace;
    bool m_rivalCheckDone = false;  // the 800 m flag
    bool m_crashed = false;
    bool m_paused = false;
};

}  // namespace Game
