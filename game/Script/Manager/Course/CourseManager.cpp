// The course object itself: construction, start, the per-frame steps of race and
// title mode (sweep, camera floor, milestones, build, zoom, camera follow, cave light), pause,
// resume and dispose.
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Session.hpp"

#include <memory>
#include <utility>

#include "Script/Data/GameData.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Assert.hpp"
#include "engine/app/Runtime.hpp"

using engine::DisplayObject;

namespace {

// Runs inside the constructor's initialiser list, so the null check comes before the camera, the
// builders and the other parts receive the pointer.
std::shared_ptr<WorldGroup> checked(std::shared_ptr<WorldGroup> world) {
    ENGINE_ASSERT(world != nullptr, "CourseManager: a course needs a world group");
    return world;
}

}  // namespace

// ---- construction ------------------------------------------------------------------------------

CourseManager::CourseManager(engine::Runtime& rt, CourseRunState& run, std::string mode,
                             std::shared_ptr<WorldGroup> world, CourseOptions options)
    : m_rt(rt),
      m_run(run),
      m_timers(rt),
      m_loops(rt),
      m_transitions(rt),
      m_isTitle(mode == "title"),
      m_world(checked(std::move(world))),
      m_topLayer(options.topLayer),
      m_random(rt.random(), std::move(options.random)),
      m_chooserReplacement(std::move(options.chooser)),
      m_objects(rt, m_loops),
      m_meters(m_isTitle, std::move(options.broadcast), m_timers),
      m_backdrop(rt, run, m_isTitle, m_topLayer, m_loops, m_transitions),
      m_camera(m_world),
      m_builders({rt, run, m_world, m_isTitle, m_stretch, m_objects, m_gemColors, m_player}),
      m_gimmicks({run, m_stretch, m_meters, m_random, m_timers}),
      m_chooser({rt, run, m_isTitle, m_stretch, m_meters, m_builders, m_gimmicks, m_random, m_timers}),
      m_realiser({rt, run, m_world, m_stretch, m_meters, m_builders, m_objects, m_random}),
      m_hazards({rt, m_world, m_topLayer, m_timers, m_loops, m_transitions, m_objects, m_gemColors,
                 m_builders.cursorRef(), m_player}) {
    // The slot lives in the shared run state, so it is emptied for title and race courses alike;
    // otherwise a slot left by an earlier course would carry over into this one.
    m_run.itemCourseSlot.reset();
    // A race course starts without fever: a race that ended inside a gold chain must not
    // carry the flag (and the per-metre clay-pot bonus) into the next race.
    if (!m_isTitle) m_run.fever = false;
}

// Members are destroyed in reverse order of declaration: the parts go first, then the tween,
// per-frame and timer registries they hold references to. Keep the registries declared above the
// parts.
CourseManager::~CourseManager() = default;

// ---- start, pause, resume, dispose -------------------------------------------------------------

void CourseManager::start() {
    if (!m_isTitle) {
        m_stretch.flatFlg = true;
        m_timers.set(1500, [this](const engine::TimerEvent&) { m_stretch.flatFlg = false; }, 1);
        // Excitement loses one point a second through exciteUp, so the commentary's mood is
        // rechecked with each loss. From the initial 90, with nothing raising it, 21 ticks bring
        // it to 69, just below the top mood band.
        m_timers.set(
            1000,
            [this](const engine::TimerEvent&) {
                if (m_meters.excite() > 0) m_meters.exciteUp(-1);
            },
            0);
    }
    // The step is registered in the course's own registry, which is what lets pause() hold it and
    // dispose() end it. A second start() would register a second step and run everything twice a
    // frame.
    m_loops.add([this](const engine::FrameEvent&) {
        if (m_isTitle)
            titleLoop();
        else
            courseLoop();
    });
}

void CourseManager::pause() {
    if (m_paused) return;
    m_paused = true;
    m_timers.pauseAll();
    m_loops.pauseAll();
    m_transitions.pauseAll();
}

void CourseManager::resume() {
    if (!m_paused) return;
    m_paused = false;
    m_timers.resumeAll();
    m_loops.resumeAll();
    m_transitions.resumeAll();
}

void CourseManager::dispose() {
    m_timers.cancelAll();
    m_transitions.cancelAll();
    m_loops.clearAll();
    // With the registries emptied there is nothing left to resume, so a later resume() returns at
    // once.
    m_paused = false;
}

// ---- fever overlays ----------------------------------------------------------------------------

void CourseManager::createFeverBG(DisplayObject bgGroup) {
    m_run.fever = true;
    m_backdrop.createFeverBG(bgGroup);
}

void CourseManager::deleteFeverBG(DisplayObject) {
    m_run.fever = false;
    m_backdrop.deleteFeverBG();
}

// ---- per-frame steps ---------------------------------------------------------------------------

void CourseManager::decideCourseType(const ChooserOptions& options) {
    // A replacement both decides and builds, so neither the chooser nor the realiser runs for that
    // chunk. It gets the live schedule, and its changes are seen by the milestones and the other
    // parts.
    if (m_chooserReplacement)
        m_chooserReplacement(*this, m_stretch, options);
    else
        m_realiser.realizePieces(m_chooser.decideChunk(options));
}

void CourseManager::titleLoop() {
    DisplayObject group = m_world->group;
    // At most one chunk is built per frame, whenever the group's right edge comes within 1000
    // content units.
    if (group.contentBounds().xMax < 1000) decideCourseType(ChooserOptions{20});
    group.setX(group.x() - 5 / SystemUtility::FPS_C());
}

// The order matters: the sweep precedes the camera floor, which reads the road pieces, and the
// milestones precede the build, so a stretch that ends this frame is already closed for the next
// chunk. The camera moves last.
void CourseManager::courseLoop() {
    const std::shared_ptr<CoursePlayer> player = m_player.lock();
    m_objects.sweep(player ? player->object() : DisplayObject{});
    m_camera.updateFloor(m_builders.roadPieces());
    milestones();
    const engine::display::Vec2 cursor = m_builders.cursor();
    // The cursor is converted to screen coordinates because both the camera's position and its
    // zoom change how far ahead it appears. On a 640-wide screen the limit is 820: a cursor at 800
    // builds a chunk, one at 830 waits.
    const double cursorScreenX = m_world->courseLayer.localToContent(cursor.x, cursor.y).x;
    if (cursorScreenX < m_rt.screen().contentWidth + 180) decideCourseType(ChooserOptions{});
    m_camera.zoom();
    m_camera.follow();
    // The temporary shared pointer lasts until the call returns, so the raw pointer stays valid
    // throughout; it is null when there is no player.
    m_camera.placeCaveLight(m_player.lock().get());
}

// ---- milestones --------------------------------------------------------------------------------

// Closes the milestone gate for 500 ms.
void CourseManager::closeGate() {
    m_stretch.milestoneGate = false;
    m_timers.set(500, [this](const engine::TimerEvent&) { m_stretch.milestoneGate = true; }, 1);
}

// 100 m and 400 m fire once each, on the first frame (with the gate open) whose distance has
// reached them, so a frame that jumps over the exact metre does not cost the race its patterns or
// its items.
void CourseManager::milestones() {
    // This is a reference to the live schedule, so a gate closed by one check is already shut for
    // the checks below it. A frame that jumps from 90 m to 410 m fires the 100 m milestone now and
    // the 400 m one on the first frame after the gate reopens.
    CourseStretch& s = m_stretch;
    const double d = GameData::active().scoreDistance;
    if (!m_passed100 && d >= 100 && s.milestoneGate) {
        m_passed100 = true;
        closeGate();
        m_timers.set(2000, [this](const engine::TimerEvent&) { m_stretch.bigPatternOk = true; }, 1);
    }
    if (!m_passed400 && d >= 400 && s.milestoneGate) {
        m_passed400 = true;
        closeGate();
        // The first item falls due five seconds after the milestone, and the big pot's countdown
        // starts at that same moment, not at 400 m.
        m_timers.set(
            5000,
            [this](const engine::TimerEvent&) {
                m_stretch.itemDue = true;
                m_meters.setDBTimer();
            },
            1);
    }
    // The metre is cleared as it fires, so each start fires once; while the gate is shut it stays
    // set and is tried again next frame.
    if (s.itemStartMetre && d >= *s.itemStartMetre && s.milestoneGate) {
        closeGate();
        s.itemStartMetre.reset();
        if (s.itemCourse && s.itemCourse->item == "cave") {
            m_timers.set(
                2000,
                [this](const engine::TimerEvent&) {
                    // The player is looked up when the timer fires, so one who picked up a model
                    // during the two seconds is spared the blackout. Any model counts, and without
                    // a player the blackout comes.
                    const std::shared_ptr<CoursePlayer> p = m_player.lock();
                    if (!(p && p->isModel())) m_hazards.blackoutOn();
                },
                1);
        }
    }
    if (s.itemEndMetre && d >= *s.itemEndMetre) {
        // While the gate is shut the end metre stays set, so this block is only postponed, and the
        // stretch keeps its item and the player keeps the models until then.
        if (s.milestoneGate) {
            closeGate();
            s.itemCourse.reset();
            if (const std::shared_ptr<CoursePlayer> p = m_player.lock()) p->deleteModelAll();
            s.itemEndMetre.reset();
            m_hazards.blackoutOff();
            // The wait before the next item is five seconds with dbAppearFlg set, else a drawn
            // number of seconds: a 7 gives 7000 ms. The draw uses the runtime's generator
            // directly, so a CourseOptions random hook does not affect it.
            const double delayMs = s.dbAppearFlg
                                       ? 5000.0
                                       : 1000.0 * static_cast<double>(m_rt.random().integer(5, 10));
            m_timers.set(delayMs, [this](const engine::TimerEvent&) { m_stretch.itemDue = true; }, 1);
        }
        // Outside the gate check on purpose of timing: the shared slot is emptied on the first
        // frame past the end metre, even if the rest must wait for the gate.
        m_run.itemCourseSlot.reset();
    }
}
