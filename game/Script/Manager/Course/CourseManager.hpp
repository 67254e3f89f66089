#pragma once
// CourseManager: the course generator. One course object is an endless course for one race
// (race mode, the race passes the mode "run") or for one title screen (mode "title"). It builds
// the ground and everything on it ahead of the camera, sweeps what the camera has left behind,
// moves and zooms the world group (the camera), fires the distance milestones that make items
// appear and end, and keeps the excitement meter, the clay-pot counters, the timed hazards and
// the background overlays.
//
// This class is the course's face: it owns the parts and offers them by role (schedule(),
// chooser(), builders(), hazards(), ...); callers talk to the part that owns an operation. Its
// own operations are the lifecycle, the player, the top layer and the fever overlays:
//   CourseStretch   the schedule: item stretch, stretch modes, slots, cooldowns (a record)
//   CourseChooser   decides a chunk (CourseGimmicks writes its arcs, segments and patterns)
//   CourseRealiser  builds a chunk list (item sign, ramps, cannons, spikes, bridges)
//   CourseBuilders  road, ceiling, sea surface, holes, gems; the build cursor and piece lists
//   CourseObjects   the swept list, the sweep, the piece hash
//   CourseCamera    camera follow, camera floor, zoom, the cave darkness
//   CourseHazards   timed hazards (crows, fish, bubbles, rocks) and the cave blackout
//   CourseMeters    excitement, fever flag, clay-pot colours, points and big-pot timer
//   CourseBackdrop  backgrounds, fever overlays, the sea backdrop
// The per-frame step and the milestones are this class's own (CourseManager.cpp).
//
// Units: world coordinates are the local coordinates of the world group (x to the right, y
// downward); everything the course builds lies in the world group's `courseLayer`, which sits at
// the group's origin, so a course object's x and y are world coordinates. Screen coordinates are
// content units of the 640-wide logical screen. 1 m = 20 px of world x; distances are metres of
// GameData::scoreDistance. Per-frame amounts apply once per frame as they stand; only those that
// name SystemUtility::FPS_C are scaled by the frame rate.
//
// Lifecycle: construct, backdrop().createBG, builders().createRoad(content width, 0) for the start
// platform, start(); in a race then camera().setCameraTarget and setPlayer before the first frame. The per-frame step runs
// every frame except between pause() and resume(), until dispose() or destruction. The object
// owns its timer, per-frame and tween registries (shared by all its parts); their destructors
// cancel what is left, so no callback of the object runs after it is gone. Everything it draws
// goes into groups the caller owns (courseLayer, the background group, the top layer) and is
// removed with them; the object removes what it sweeps. Its runtime needs a started physics
// world for every building call. Not copyable.
//
// Threading: everything runs on the engine's one thread. No building call may run inside a
// physics event (bodies are created and destroyed); the per-frame step and timers are outside.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Script/Manager/Course/CourseBackdrop.hpp"
#include "Script/Manager/Course/CourseBuilders.hpp"
#include "Script/Manager/Course/CourseCamera.hpp"
#include "Script/Manager/Course/CourseChooser.hpp"
#include "Script/Manager/Course/CourseGimmicks.hpp"
#include "Script/Manager/Course/CourseHazards.hpp"
#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Manager/Course/CourseMeters.hpp"
#include "Script/Manager/Course/CourseObjects.hpp"
#include "Script/Manager/Course/CourseRandom.hpp"
#include "Script/Manager/Course/CourseRealiser.hpp"
#include "Script/Manager/Course/CourseRunState.hpp"
#include "Script/Manager/Course/CourseStretch.hpp"
#include "Script/Manager/Course/CourseTypes.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

class CourseManager;

// Builds the next chunk in place of the chooser (a hand-made course: the test bed, tests): called
// by decideCourseType (so by the per-frame step) with the course, its schedule (to open and close
// stretches as the real chooser does) and the options the chooser would get.
using ChunkBuilder = std::function<void(CourseManager& course, CourseStretch& schedule, const ChooserOptions& options)>;

// The course's creation options (the race passes the top layer and the commentary; the title
// scenes pass none).
struct CourseOptions {
    engine::DisplayObject topLayer;         // above the race's HUD
    std::weak_ptr<BroadcastPort> broadcast; // the race commentary
    // Where the chooser, the realiser, the patterns and the gimmick segments draw from; empty:
    // the course's runtime's shared generator.
    CourseRandom::Hook random;
    // Replaces the chooser in the per-frame step; empty: the real chooser.
    ChunkBuilder chooser;
};

class CourseManager {
public:
    // ---- construction (the module function `new`) ---------------------------------------------

    // On `rt` (its physics world, random generator, screen and registries), sharing `run` with the
    // run's other courses and riders (the run experience, the fever flag, the sea backdrop, ...,
    // CourseRunState.hpp); mode "title" or
    // anything else (race); world: its courseLayer receives everything. Builds nothing on screen.
    // A race course clears the run's fever flag.
    CourseManager(engine::Runtime& rt, CourseRunState& run, std::string mode, std::shared_ptr<WorldGroup> world,
                  CourseOptions options = {});
    ~CourseManager();
    CourseManager(const CourseManager&) = delete;
    CourseManager& operator=(const CourseManager&) = delete;

    // ---- the course's own operations ------------------------------------------------------------
    // Starts the course: in a race 1500 ms of flat pieces and the excitement decay; in both
    // modes the per-frame step. Call once, after the first builders().createRoad.
    void start();
    // The player the per-frame step sweeps around, lights the cave for and asks for models.
    void setPlayer(std::weak_ptr<CoursePlayer> player) { m_player = std::move(player); }
    [[nodiscard]] engine::DisplayObject getTopLayer() const { return m_topLayer; }
    void pause();    // timers, per-frame functions and tweens of the object
    void resume();
    void dispose();  // cancels them; display objects stay with their groups' owners
    // Chooses and builds the next chunk at the cursor (the per-frame step calls it whenever the
    // cursor comes near the screen's right edge); a course made with a replacement chooser calls
    // that instead.
    void decideCourseType(const ChooserOptions& options = {});
    // The fever overlays with the run's fever flag (set, cleared).
    void createFeverBG(engine::DisplayObject bgGroup);
    void deleteFeverBG(engine::DisplayObject bgGroup);

    // ---- the parts, by role (each states its own contract in its header) ----------------------
    // The schedule: item stretch, stretch modes, slots, cooldowns, the flat and clay-pot flags.
    [[nodiscard]] CourseStretch& schedule() { return m_stretch; }
    [[nodiscard]] const CourseStretch& schedule() const { return m_stretch; }
    // The chooser's decision without its realisation (CourseChooser::decideChunk).
    [[nodiscard]] CourseChooser& chooser() { return m_chooser; }
    // Realises a chunk list in order at the cursor; the pot and bridge pictures.
    [[nodiscard]] CourseRealiser& realiser() { return m_realiser; }
    [[nodiscard]] const CourseRealiser& realiser() const { return m_realiser; }
    // Gem arcs, gimmick segments and patterns written into chunk lists.
    [[nodiscard]] CourseGimmicks& gimmicks() { return m_gimmicks; }
    [[nodiscard]] const CourseGimmicks& gimmicks() const { return m_gimmicks; }
    // Road, ceiling, sea surface, holes, gems; the build cursor; the live pieces by id.
    [[nodiscard]] CourseBuilders& builders() { return m_builders; }
    [[nodiscard]] const CourseBuilders& builders() const { return m_builders; }
    // The swept list (the live objects by picture), the sweep, the piece hash: a 64-bit hash of
    // every piece and object built, in build order (the golden-hash point).
    [[nodiscard]] CourseObjects& objects() { return m_objects; }
    [[nodiscard]] const CourseObjects& objects() const { return m_objects; }
    // Excitement, clay-pot colours, points and the big-pot timer.
    [[nodiscard]] CourseMeters& meters() { return m_meters; }
    [[nodiscard]] const CourseMeters& meters() const { return m_meters; }
    // Camera target, follow, floor, zoom.
    [[nodiscard]] CourseCamera& camera() { return m_camera; }
    [[nodiscard]] const CourseCamera& camera() const { return m_camera; }
    // Timed hazards (crows, fish, bubbles, rocks) and the cave blackout.
    [[nodiscard]] CourseHazards& hazards() { return m_hazards; }
    [[nodiscard]] const CourseHazards& hazards() const { return m_hazards; }
    // Backgrounds, fever overlays, the sea backdrop.
    [[nodiscard]] CourseBackdrop& backdrop() { return m_backdrop; }
    // The gems' colour cycle.
    [[nodiscard]] const CourseLook::GemColorCycle& gemColors() const { return m_gemColors; }

private:
    void courseLoop();
    void titleLoop();
    // The distance milestones (100 m, 400 m, the item stretch's start and end metres).
    void milestones();
    void closeGate();

    engine::Runtime& m_rt;
    CourseRunState& m_run;
    TimerManager m_timers;
    LoopManager m_loops;
    TransitionManager m_transitions;
    const bool m_isTitle;
    std::shared_ptr<WorldGroup> m_world;
    engine::DisplayObject m_topLayer;
    std::weak_ptr<CoursePlayer> m_player;
    CourseRandom m_random;
    ChunkBuilder m_chooserReplacement;
    CourseStretch m_stretch;
    bool m_passed100 = false;  // the 100 m milestone has fired (once per course)
    bool m_passed400 = false;  // the 400 m milestone has fired (once per course)
    bool m_paused = false;
    CourseObjects m_objects;
    CourseLook::GemColorCycle m_gemColors;
    CourseMeters m_meters;
    CourseBackdrop m_backdrop;
    CourseCamera m_camera;
    CourseBuilders m_builders;
    CourseGimmicks m_gimmicks;
    CourseChooser m_chooser;
    CourseRealiser m_realiser;
    CourseHazards m_hazards;
};
