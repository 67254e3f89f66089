#pragma once
// CourseHazards: the timed hazards of the item stretches — crows (propeller), fish and rising
// bubbles (sea), falling rocks with falling big gems (rockfall), each a spawner on a repeating
// timer — and the cave blackout, the black rectangle on the top layer that darkens the screen.
//
// Ownership: owned by its CourseManager. Its timers, motions and tweens run on the course's
// registries (pause, resume and dispose of the course freeze, continue and end them). What it
// spawns goes into the course layer and the course's swept list (CourseObjects); the blackout
// goes into the top layer (the caller's). The player is a weak reference: without a player no
// crow, bubble or rock is spawned. Calls are allowed outside physics events only (bodies are made).
#include <cstddef>
#include <memory>

#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Manager/Course/CourseObjects.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"

class CourseHazards {
public:
    // What the hazards use of their course; every reference outlives the hazards.
    struct Parts {
        engine::Runtime& rt;  // physics, the random generator, the screen
        std::shared_ptr<WorldGroup> world;
        engine::DisplayObject topLayer;
        TimerManager& timers;
        LoopManager& loops;
        TransitionManager& transitions;
        CourseObjects& objects;
        CourseLook::GemColorCycle& gemColors;
        const engine::display::Vec2& cursor;          // the build cursor (fish swim above it)
        const std::weak_ptr<CoursePlayer>& player;
    };
    explicit CourseHazards(const Parts& parts);
    CourseHazards(const CourseHazards&) = delete;
    CourseHazards& operator=(const CourseHazards&) = delete;

    // Each start replaces a running spawner of its kind; each stop ends it.
    void startBirdAttack();
    void stopBirdAttack();
    void startFishAttack();
    void stopFishAttack();
    void startSeaAir();
    void stopSeaAir();
    void startRockAttack();
    void stopRockAttack();

    // Fades the blackout in over 1000 ms (a second call replaces the first from the alpha it
    // reached); nothing without a top layer.
    void blackoutOn();
    // Fades the blackout out over 500 ms and removes it (the end of a cave stretch).
    void blackoutOff();
    // True while that spawner runs.
    [[nodiscard]] bool isBirdAttackOn() const { return m_birdTimer.isLive(); }
    [[nodiscard]] bool isFishAttackOn() const { return m_fishTimer.isLive(); }
    [[nodiscard]] bool isSeaAirOn() const { return m_seaAirTimer.isLive(); }
    [[nodiscard]] bool isRockAttackOn() const { return m_rockTimer.isLive(); }
    // The blackout rectangle while shown, else empty.
    [[nodiscard]] engine::DisplayObject blackout() const { return m_blackout; }

private:
    [[nodiscard]] double worldXAtScreen(double screenX) const;
    [[nodiscard]] engine::DisplayObject playerObject() const;
    template <class Step>
    LoopHandle addMotion(engine::DisplayObject object, Step step);
    void spawnCrow(double speed, int wave);
    void spawnFish(int kind, double speed);
    void spawnBubble(double rise);
    void spawnRock(double screenX, double y);
    void shake();
    void spawnFallingGem(std::size_t row, double playerY);
    void rockTick();

    engine::Runtime& m_rt;
    std::shared_ptr<WorldGroup> m_world;
    engine::DisplayObject m_topLayer;
    TimerManager& m_timers;
    LoopManager& m_loops;
    TransitionManager& m_transitions;
    CourseObjects& m_objects;
    CourseLook::GemColorCycle& m_gemColors;
    const engine::display::Vec2& m_cursor;
    const std::weak_ptr<CoursePlayer>& m_player;
    TimerHandle m_birdTimer, m_fishTimer, m_seaAirTimer, m_rockTimer;
    engine::DisplayObject m_blackout;
};
