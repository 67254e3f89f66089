#pragma once
// TitleStage: the demonstration course behind the title and after-race title scenes, with the
// computer riders that roll on it by themselves.
//
// Made in the scene's create, it starts the physics world with gravity (0, 40) and builds into
// the scene's view, bottom to top: the background group (the course draws its sky, background
// and sun there) and the world group (courseLayer, charaLayer; no scale), placed at y 1200 and
// eased to y 750 over 500 ms (exponential ease-out). The course is made in "title" mode, lays a
// flat start piece as wide as the screen and starts; the rider manager is made empty. Whatever
// the scene builds above the world (titles, the menu) it adds to the view afterwards.
//
// startRiders() (the scene's show "did") arms the riders: one after `firstMs`, then one every
// `everyMs`, `times` times; each rider that crashes ("gameover"; it removes itself 2000 ms later)
// is replaced `replaceMs` later, for as long as the scene is shown. A rider is made only from a
// timer, never inside the rider manager's own frame work. Every rider starts at the world point
// under the content point (-10, 650), still, pushed by (50, -50) × FPS_C, turned to -30 degrees,
// with the speed cap 400 and a least spin of 1000 + r (r drawn from 1 to 500).
//
// The stage owns its registries, its course, its rider manager and its own course state (a title
// course shares nothing with the race's); dispose() (the scene's destroy) ends them all; the
// display groups go with the scene's view.
#include <memory>

#include "Script/Manager/CharacterManager/CharacterManager.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

class TitleStage {
public:
    struct Schedule {
        double firstMs;
        double everyMs;
        int times;
        double replaceMs;
    };
    // The title scene's and the after-race title scene's riders.
    static constexpr Schedule TITLE{1000, 3000, 5, 3000};
    static constexpr Schedule RETITLE{1000, 4000, 3, 4000};

    static constexpr double GRAVITY_Y = 40;
    static constexpr double WORLD_START_Y = 1200;
    static constexpr double WORLD_Y = 750;
    static constexpr double WORLD_ENTRY_MS = 500;
    static constexpr double RIDER_X = -10;
    static constexpr double RIDER_Y = 650;
    static constexpr double RIDER_ROTATION = -30;
    static constexpr double RIDER_MAX_SPEED = 400;
    static constexpr double RIDER_PUSH = 50;

    TitleStage(engine::Runtime& rt, engine::DisplayObject view, Schedule schedule);
    ~TitleStage();
    TitleStage(const TitleStage&) = delete;
    TitleStage& operator=(const TitleStage&) = delete;

    void startRiders();
    void dispose();

    [[nodiscard]] std::shared_ptr<const WorldGroup> world() const { return m_world; }
    [[nodiscard]] const CourseManager* course() const { return m_course.get(); }
    [[nodiscard]] const CharacterManager* riders() const { return m_riders.get(); }
    [[nodiscard]] engine::DisplayObject background() const { return m_background; }
    // Riders made and crashes seen so far.
    [[nodiscard]] int ridersMade() const { return m_made; }
    [[nodiscard]] int crashes() const { return m_crashes; }

private:
    void addRider();

    engine::Runtime& m_rt;
    Schedule m_schedule;
    CourseRunState m_run;
    TimerManager m_timers;
    TransitionManager m_transitions;
    engine::DisplayObject m_background;
    std::shared_ptr<WorldGroup> m_world;
    std::shared_ptr<CourseManager> m_course;
    std::unique_ptr<CharacterManager> m_riders;
    int m_made = 0;
    int m_crashes = 0;
    bool m_disposed = false;
};
