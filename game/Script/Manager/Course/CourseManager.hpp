#pragma once
// CourseManager: the course generator. One course object is an endless course for one race
// (race mode, the race passes the mode "run") or for one title screen (mode "title"). It builds
// the ground and everything on it ahead of the camera, sweeps what the camera has left behind,
// moves and zooms the world group (the camera), fires the distance milestones that make items
// appear and end, and keeps the excitement meter, the clay-pot counters, the timed hazards and
// the background overlays.
//
// This class is the course's face: it keeps the game's operation names and hands each to the
// part that owns it (each part states its own contract in its header):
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
// Lifecycle: construct, createBG, createRoad(content width, 0) for the start platform, start();
// in a race then setCameraTarget and setPlayer before the first frame. The per-frame step runs
// every frame except between pause() and resume(), until dispose() or destruction. The object
// owns its timer, per-frame and tween registries (shared by all its parts); their destructors
// cancel what is left, so no callback of the object runs after it is gone. Everything it draws
// goes into groups the caller owns (courseLayer, the background group, the top layer) and is
// removed with them; the object removes what it sweeps. Requires an active engine::Runtime with a
// started physics world for every building call. Not copyable.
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
#include "Script/Manager/Course/CourseStretch.hpp"
#include "Script/Manager/Course/CourseTypes.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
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
    // the runtime's shared generator.
    CourseRandom::Hook random;
    // Replaces the chooser in the per-frame step; empty: the real chooser.
    ChunkBuilder chooser;
};

class CourseManager {
public:
    // ---- module functions (state shared by every course object of the run) --------------------

    // Run-experience counter of the current race: reset 1 sets it to 0 first; then adds amount.
    static void updateTolviExp(double amount, int reset = 0);
    [[nodiscard]] static double getTolviExp();
    // The fever flag (set by createFeverBG, cleared by deleteFeverBG and by a new race course).
    [[nodiscard]] static bool getFever() { return CourseMeters::fever(); }
    // 10 ms later tweens the sea backdrop to y 1500 over 1500 ms, linear; no course object
    // pauses or cancels it.
    static void outSea() { CourseBackdrop::outSea(); }
    // The item-course slot: always empty (nothing fills it).
    [[nodiscard]] static std::optional<ItemCourse> getItemCourse();

    // ---- construction (the module function `new`) ---------------------------------------------

    // mode "title" or anything else (race); world: its courseLayer receives everything. Builds
    // nothing on screen. A race course clears the module's fever flag.
    CourseManager(std::string mode, std::shared_ptr<WorldGroup> world, CourseOptions options = {});
    ~CourseManager();
    CourseManager(const CourseManager&) = delete;
    CourseManager& operator=(const CourseManager&) = delete;

    // ---- object, camera and per-frame loop --------------------------------------------------
    // Starts the course: in a race 1500 ms of flat pieces and the excitement decay; in both
    // modes the per-frame step. Call once, after the first createRoad.
    void start();
    void setCameraTarget(std::weak_ptr<const CameraTarget> target) { m_camera.setCameraTarget(std::move(target)); }
    void setPlayer(std::weak_ptr<CoursePlayer> player) { m_player = std::move(player); }
    void setCameraFix(bool flag) { m_camera.setCameraFix(flag); }  // true freezes the zoom
    void changeScale(bool flag) { m_camera.changeScale(flag); }    // false lets a new zoom start
    void setFlatFlg(bool flag) { m_stretch.flatFlg = flag; }
    void setDBAppearFlg(bool flag) { m_stretch.dbAppearFlg = flag; }
    void setIsDBAppear(bool flag) { m_stretch.dbAppearFlg = flag; }  // the same as setDBAppearFlg
    [[nodiscard]] engine::DisplayObject getTopLayer() const { return m_topLayer; }
    [[nodiscard]] double getCameraLimitY() const { return m_camera.cameraLimitY(); }  // world y
    void pause();    // timers, per-frame functions and tweens of the object
    void resume();
    void dispose();  // cancels them; display objects stay with their groups' owners

    // ---- ground builders and gems (CourseBuilders) -------------------------------------------
    GroundPiece createRoad(double dx, double dy) { return m_builders.createRoad(dx, dy); }
    void createHole(double width, double dy) { m_builders.createHole(width, dy); }
    void moveCursor(double dx, double dy) { m_builders.moveCursor(dx, dy); }
    std::optional<engine::DisplayObject> createGem(double x, double y, const GemOptions& options = {}) {
        return m_builders.createGem(x, y, options);
    }
    std::optional<GroundPiece> createCeiling(double dx, double dy, const ShadowOptions& options = {}) {
        return m_builders.createCeiling(dx, dy, options);
    }
    std::optional<GroundPiece> createSeaSurface(double dx, double dy, const ShadowOptions& options = {}) {
        return m_builders.createSeaSurface(dx, dy, options);
    }

    // ---- timed hazards and cave blackout (CourseHazards) --------------------------------------
    void startBirdAttack() { m_hazards.startBirdAttack(); }
    void stopBirdAttack() { m_hazards.stopBirdAttack(); }
    void startFishAttack() { m_hazards.startFishAttack(); }
    void stopFishAttack() { m_hazards.stopFishAttack(); }
    void startSeaAir() { m_hazards.startSeaAir(); }
    void stopSeaAir() { m_hazards.stopSeaAir(); }
    void startRockAttack() { m_hazards.startRockAttack(); }
    void stopRockAttack() { m_hazards.stopRockAttack(); }
    void blackoutOn() { m_hazards.blackoutOn(); }

    // ---- excitement, clay pot (CourseMeters); backgrounds, fever overlays (CourseBackdrop) ----
    void exciteUp(int delta) { m_meters.exciteUp(delta); }
    [[nodiscard]] int getExcite() const { return m_meters.excite(); }
    void setDBGoldStartFlg(bool flag) { m_meters.setDBGoldStartFlg(flag); }
    void setSuperDropNumColor1(int colour) { m_meters.setSuperDropNumColor(1, colour); }  // 1 blue, 2 orange, 3 gold
    void setSuperDropNumColor2(int colour) { m_meters.setSuperDropNumColor(2, colour); }
    void setSuperDropNumColor3(int colour) { m_meters.setSuperDropNumColor(3, colour); }
    [[nodiscard]] int getDBgoldContinue() const { return m_meters.dbGoldContinue(); }
    void setDBgoldContinue(int number) { m_meters.setDBgoldContinue(number); }
    void setDonabeAttackPoint() { m_meters.setDonabeAttackPoint(); }
    [[nodiscard]] int getDonabeAttackPoint() const { return m_meters.donabeAttackPoint(); }
    [[nodiscard]] int getDonabeAttackPointGold() const { return m_meters.donabeAttackPointGold(); }
    [[nodiscard]] int getDonabeAttackPointBonus() const { return m_meters.donabeAttackPointBonus(); }
    void setDBTimer() { m_meters.setDBTimer(); }
    void createBG(engine::DisplayObject bgGroup) { m_backdrop.createBG(bgGroup); }
    void createFeverBG(engine::DisplayObject bgGroup);
    void deleteFeverBG(engine::DisplayObject bgGroup);
    void continueFeverBG(engine::DisplayObject) { m_backdrop.continueFeverBG(); }
    void continueEndFeverBG(engine::DisplayObject) { m_backdrop.continueEndFeverBG(); }

    // ---- course pieces, chooser, patterns (CourseChooser, CourseRealiser, CourseGimmicks) -----
    // Chooses and builds the next chunk at the cursor (the per-frame step calls it whenever the
    // cursor comes near the screen's right edge); a course made with a replacement chooser calls
    // that instead.
    void decideCourseType(const ChooserOptions& options = {});
    // The chooser's decision without its realisation (see CourseChooser::decideChunk).
    std::vector<CoursePiece> decideChunk(const ChooserOptions& options = {}) { return m_chooser.decideChunk(options); }
    // Realises a chunk list in order at the cursor.
    void realizePieces(std::vector<CoursePiece> pieces) { m_realiser.realizePieces(std::move(pieces)); }
    [[nodiscard]] std::string choosePotImage() const { return m_realiser.choosePotImage(); }
    // (fixed plank picture, breakable plank picture)
    [[nodiscard]] std::pair<std::string, std::string> chooseBridgeImages() const {
        return m_realiser.chooseBridgeImages();
    }
    engine::display::Vec2 addGemParabola(std::vector<CoursePiece>& list, const ParabolaRequest& request) {
        return m_gimmicks.addGemParabola(list, request);
    }
    void addGemEllipse(std::vector<CoursePiece>& list, const EllipseRequest& request) {
        m_gimmicks.addGemEllipse(list, request);
    }
    void addGimmick(std::vector<CoursePiece>& list, const GimmickRequest& request) {
        m_gimmicks.addGimmick(list, request);
    }
    std::string addBigPattern(std::vector<CoursePiece>& list, int number) { return m_gimmicks.addBigPattern(list, number); }
    std::string addSmallPattern(std::vector<CoursePiece>& list, int number) {
        return m_gimmicks.addSmallPattern(list, number);
    }
    [[nodiscard]] std::vector<int> bigPatternList() const { return m_gimmicks.bigPatternList(); }

    // ---- contact fields for riders -------------------------------------------------------------
    // The live ground piece with this id (any list), or nullptr. Valid until the next build.
    [[nodiscard]] const GroundPiece* findPiece(int id) const { return m_builders.findPiece(id); }
    // The live swept object whose picture is `object`, or nullptr. Valid until the next
    // build or sweep.
    [[nodiscard]] const CourseObject* findObject(engine::NodeId object) const { return m_objects.find(object); }

    // ---- determinism and read-only views for tests and diagnostics ---------------------------
    // A 64-bit hash of every piece and object this course has built, in build order: list or
    // kind, id, end points and position (to 1/1000 px), attr, attr2, dropColor, item. Two runs
    // with the same seed, wall clock and inputs give the same value (the golden-hash point).
    [[nodiscard]] std::uint64_t pieceHash() const { return m_objects.hash(); }
    [[nodiscard]] const CourseStretch& schedule() const { return m_stretch; }
    [[nodiscard]] const CourseBuilders& builders() const { return m_builders; }
    [[nodiscard]] const CourseObjects& objects() const { return m_objects; }
    [[nodiscard]] const CourseMeters& meters() const { return m_meters; }
    [[nodiscard]] const CourseCamera& camera() const { return m_camera; }
    [[nodiscard]] const CourseHazards& hazards() const { return m_hazards; }
    [[nodiscard]] int gemColorIndex() const { return m_gemColors.index(); }

private:
    void courseLoop();
    void titleLoop();
    // The distance milestones (100 m, 400 m, the item stretch's start and end metres).
    void milestones();
    void closeGate();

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
