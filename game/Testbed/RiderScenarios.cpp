// The riders' test-bed scenes: the player on a real race course, and title riders on a title
// course.
#include "Testbed/RiderScenarios.hpp"
#include "Script/Session.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

using engine::DisplayObject;

namespace {

constexpr const char* RACE_SCENARIO = "race-ride";
constexpr const char* TITLE_SCENARIO = "title-riders";

constexpr double CAP_STEP = 10;
// Together with the step above, the speed limit rises by 10 every 5 seconds of a ride.
constexpr double CAP_STEP_MS = 5000;
constexpr double RESTART_MS = 1000;
constexpr double PX_PER_METRE = 20;
// The title rider's schedule: first riders (ms after the start) and the delay after a crash.
constexpr double TITLE_RIDERS_MS[] = {1000, 3000, 6000, 9000, 12000, 15000};
constexpr double TITLE_REPLACE_MS = 3000;

// ---- race-ride ---------------------------------------------------------------------------

class RaceRideScene final : public RiderScenarioScene {
public:
    void create(const nlohmann::json&) override {
        Session& session = ScenarioSetup::sessionOf(ScenarioSetup::runtimeOf(*this));
        session.saveData().init();
        // Save and audio are set up once per scene, while startRide sets up what each new ride
        // needs afresh.
        session.audio().init();
        startRide();
        // The listener is global, so a press anywhere jumps. It returns false to let the touch
        // travel on, and tests the player because endRide clears it.
        m_touch = ScenarioSetup::runtimeOf(*this).input().addGlobalListener([this](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began && m_player) m_player->jump();
            return false;
        });
    }

    void destroy() override {
        // The listener captures this scene, so it has to go before the scene does.
        ScenarioSetup::runtimeOf(*this).input().removeGlobalListener(m_touch);
        endRide();
    }

private:
    void startRide() {
        // Each ride begins with reset game data, so the distance of the last one does not carry
        // over.
        GameData::active().init();
        m_run.updateTolviExp(1, 1);
        engine::Runtime& rt = ScenarioSetup::runtimeOf(*this);
        // Physics starts before any course or rider is made and is stopped at the end of endRide,
        // once per ride.
        ScenarioSetup::startPhysics(rt, ScenarioSetup::RACE_GRAVITY_Y);
        const DisplayObject v(view());
        // All display objects of a ride hang below this group, so endRide can remove them in one
        // call. The order of creation is the drawing order: background, world, top layer.
        m_ride = engine::display::newGroup(v);
        const DisplayObject background = engine::display::newGroup(m_ride);
        background.setName("background");
        m_world = WorldGroup::make(WorldGroup::Mode::Race, m_ride);
        const DisplayObject topLayer = engine::display::newGroup(m_ride);
        topLayer.setName("topLayer");

        m_course = std::make_shared<CourseManager>(rt, m_run, "run", m_world, CourseOptions{topLayer, {}, {}, {}});
        ScenarioSetup::startCourse(rt, *m_course, background);

        m_riders = std::make_unique<CharacterManager>(rt, m_run);
        m_player = m_riders->addPlayer(m_world, m_course, [this](const Riders::RiderEvent& e) { onRiderEvent(e); });
        // The limit falls back to the basic speed for every ride, whatever the last one had
        // reached.
        m_cap = GameConst::PLAYER_BASIC_SPEED;
        m_player->setMaxSpeed(m_cap);
        // Camera and course can only be given the player now: the course had to exist first, as
        // addPlayer takes it.
        m_course->camera().setCameraTarget(m_player);
        m_course->setPlayer(m_player);
        ++m_started;

        // Turns the rider's x into whole metres, rounded up: x = 410 gives 20.5 and so 21. The
        // distance stops changing once the player is game over.
        m_loops.add([this](const engine::FrameEvent&) {
            if (m_player && !m_player->isGameover())
                GameData::active().scoreDistance = std::ceil(m_player->x() / PX_PER_METRE);
        });
        // The repeat count 0 keeps this timer running until endRide cancels it, whereas the
        // one-shot timers pass 1.
        m_timers.set(
            CAP_STEP_MS,
            [this](const engine::TimerEvent&) {
                // Clamped to the maximum: a limit 4 below it rises by 4, not 10. The explicit
                // <double> lets min compare the two even if the constant has another type.
                m_cap = std::min<double>(m_cap + CAP_STEP, GameConst::PLAYER_MAX_SPEED);
                if (m_player && !m_player->isGameover()) m_player->setMaxSpeed(m_cap);
            },
            0);
    }

    // Callbacks stop first, since they use the player; then the riders go before the course they
    // were added to, and physics stops last. The null tests allow for a part that was never made.
    void endRide() {
        m_loops.clearAll();
        m_timers.cancelAll();
        if (m_riders) m_riders->dispose();
        m_riders.reset();
        m_player.reset();
        if (m_course) m_course->dispose();
        m_course.reset();
        m_world.reset();
        m_ride.removeSelf();
        ScenarioSetup::runtimeOf(*this).physics().stop();
    }

    void onRiderEvent(const Riders::RiderEvent& e) {
        if (e.action != Riders::RiderAction::Gameover) return;
        // The crash is only counted and the camera held here. Tearing the ride down at once would
        // dispose the rider while it is still reporting this event, so that waits for the timer.
        ++m_crashes;
        m_course->camera().setCameraFix(true);
        m_restart.set(
            RESTART_MS,
            [this](const engine::TimerEvent&) {
                endRide();
                startRide();
            },
            1);
    }

    DisplayObject m_ride;
    double m_cap = 0;
    LoopManager m_loops;
    TimerManager m_timers;
    // Kept apart from m_timers because endRide, which cancels all of those, runs inside this
    // timer's own callback.
    TimerManager m_restart;
    engine::ListenerId m_touch;
};

// ---- title-riders ------------------------------------------------------------------------

class TitleRidersScene final : public RiderScenarioScene {
public:
    void create(const nlohmann::json&) override {
        Session& session = ScenarioSetup::sessionOf(ScenarioSetup::runtimeOf(*this));
        session.saveData().init();
        session.audio().init();
        session.gameData().init();
        engine::Runtime& rt = ScenarioSetup::runtimeOf(*this);
        ScenarioSetup::startPhysics(rt, ScenarioSetup::TITLE_GRAVITY_Y);
        DisplayObject background;
        // `background` is filled in by this call, so the course can only be started after it.
        m_world = ScenarioSetup::makeTitleWorld(DisplayObject(view()), background, m_transitions);
        m_course = std::make_shared<CourseManager>(rt, m_run, "title", m_world);
        ScenarioSetup::startCourse(rt, *m_course, background);
        m_riders = std::make_unique<CharacterManager>(rt, m_run);
        // Six one-shot timers bring in the first riders, from 1 to 15 seconds after the start.
        // Later riders come only as replacements for crashed ones.
        for (double ms : TITLE_RIDERS_MS) m_timers.set(ms, [this](const engine::TimerEvent&) { addRider(); }, 1);
    }

    void destroy() override {
        // Timers go first: a pending one would call addRider, which needs the riders, the world
        // and the course released below.
        m_timers.cancelAll();
        m_transitions.cancelAll();
        if (m_riders) m_riders->dispose();
        m_riders.reset();
        if (m_course) m_course->dispose();
        m_course.reset();
    }

private:
    void addRider() {
        engine::Runtime& rt = ScenarioSetup::runtimeOf(*this);
        // Each rider gets its own random value, 1000 plus up to 500, so they do not all behave
        // alike.
        const double spin = 1000 + static_cast<double>(rt.random().integer(1, 500));
        auto rider = m_riders->addEnemy(Riders::RiderKind::Cpu, m_world, m_course, 0, 0, spin, {},
                                        [this](const Riders::RiderEvent& e) {
                                            if (e.action != Riders::RiderAction::Gameover) return;
                                            ++m_crashes;
                                            // One crash sets one timer for one new rider, so the
                                            // number riding or about to return stays level if each
                                            // rider reports its end once.
                                            m_timers.set(TITLE_REPLACE_MS,
                                                         [this](const engine::TimerEvent&) { addRider(); }, 1);
                                        });
        // The start is a point on the screen, just beyond the left edge, converted into the world
        // group's coordinates. Riders therefore enter at the same place however far the world has
        // scrolled.
        const engine::display::Vec2 at = m_world->group.contentToLocal(-10, 650);
        rider->body().setPosition(at.x, at.y);
        // With the velocity cleared, the push below alone decides how the rider sets off.
        rider->setVelocity(0, 0);
        const double f = SystemUtility::FPS_C();
        // Equal parts to the right and upwards. Both share the factor f, so it changes the
        // strength of the push but not its 45 degree direction.
        rider->push(50 * f, -50 * f);
        rider->setRotate(-30);
        rider->setMaxSpeed(400);
        ++m_started;
    }

    TimerManager m_timers;
    TransitionManager m_transitions;
};

}  // namespace

void registerRiderScenarios() {
    // The race name stands for both scenes, which are registered together.
    if (engine::app::hasScenario(RACE_SCENARIO)) return;
    // The factory makes a new scene object on each call, so no ride state or counter passes from
    // one scene to the next.
    engine::app::registerSceneFactoryScenario(
        RACE_SCENARIO, [] { return std::make_unique<RaceRideScene>(); },
        "the player rider on a race course: a tap or click jumps");
    engine::app::registerSceneFactoryScenario(
        TITLE_SCENARIO, [] { return std::make_unique<TitleRidersScene>(); },
        "the title screen's computer riders on a title course");
}
