#pragma once
// Shared fixture of the rider tests: a headless runtime (60 or 30 fps) with a fixed seed and
// wall clock, the physics world started with the race's gravity, a fresh save and race record,
// a race world group with a top layer, a race course whose chooser builds nothing (so the test
// lays out its own fixture course with the course's builders and hand-made bodies carrying
// contact kinds), and a rider manager. Events the riders send are recorded; the run's stage-term
// counters start at 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Script/Data/GameData.hpp"
#include "../../../SessionSupport.hpp"
#include "Script/Session.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/CharacterManager.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Model/ContactKinds.hpp"
#include "Script/Util/FrameTimerManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

namespace rider_test {

inline constexpr double WALL_CLOCK_START = 1'767'225'600;  // 2026-01-01 00:00 UTC

// The physics the calibration tests hold the riders to: 30 px per metre, the normal body's
// mass (density 0.5, radius 10 px) and the race's gravity at cap 350.
inline constexpr double PX_PER_M = 30;
inline const double BODY_MASS = 0.5 * std::numbers::pi * (10.0 / 30.0) * (10.0 / 30.0);
inline constexpr double GRAVITY_PX = 50 * PX_PER_M;
// The velocity change (px/s) of a one-step push `force × FPS_C` on the normal body: the push
// lasts one step (1 / fps) and FPS_C = fps / 30, so the change does not depend on the frame rate.
inline double pushToVelocity(double force) { return force / 30.0 / BODY_MASS * PX_PER_M; }

inline engine::RuntimeConfig headlessConfig(int fps) {
    engine::RuntimeConfig c;
    c.fps = fps;
    c.headless = true;
    c.seed = 20260101;
    c.wallClock = engine::time::WallClock(WALL_CLOCK_START, 9 * 3600);
    return c;
}

class RiderFixture {
public:
    explicit RiderFixture(int fps = 60) : rt(headlessConfig(fps)), scope(rt) {
        rt.physics().setGravity(0, 50);
        rt.physics().start();
        SaveData::active().init();
        GameData::active().init();
        GameData::active().tolviSkillName.reset();
        GameData::active().tolviSkillValue = 0;
        Session::active().audio().init();
        run.updateTolviExp(1, 1);
        world = WorldGroup::make(WorldGroup::Mode::Race);
        // A chooser that builds nothing and makes the schedule changes the test asks for.
        CourseOptions options;
        options.topLayer = topLayer;
        options.chooser = [edits = m_scheduleEdits](CourseManager&, CourseStretch& schedule, const ChooserOptions&) {
            std::vector<std::function<void(CourseStretch&)>> pending;
            pending.swap(*edits);
            for (const auto& edit : pending) edit(schedule);
        };
        course = std::make_shared<CourseManager>(rt, run, "run", world, std::move(options));
        run.terms.initTerms();
    }
    ~RiderFixture() {
        riders.reset();
        if (course) course->dispose();
    }

    // Changes the course's schedule now, as its chooser would (through the replacement chooser).
    void setSchedule(std::function<void(CourseStretch&)> edit) {
        m_scheduleEdits->push_back(std::move(edit));
        course->decideCourseType();
    }

    // The start platform (640 px flat from (0, 0)), the course started, the player made with
    // cap 350 and set as the course's camera target and player.
    std::shared_ptr<Riders::PlayerRider> addPlayer(bool withPlatform = true) {
        if (withPlatform) course->builders().createRoad(640, 0);
        course->start();
        player = riders->addPlayer(world, course, [this](const Riders::RiderEvent& e) { events.push_back(e); });
        player->setMaxSpeed(350);
        course->camera().setCameraTarget(player);
        course->setPlayer(player);
        return player;
    }

    // A static box of w × h centred at (x, y) carrying `kinds`.
    engine::physics::BodyId box(double x, double y, double w, double h, ContactAttributes kinds,
                                engine::physics::BodyType type = engine::physics::BodyType::Static) {
        engine::DisplayObject o = engine::display::newRect(world->courseLayer, x, y, w, h);
        engine::physics::BodyDef def;
        def.type = type;
        def.fixtures.push_back(engine::physics::FixtureDef::box(w, h).with(1, 1, 0, PhysicsConst::NORMAL_FILTER));
        def.payload = contactPayload(std::move(kinds));
        return rt.physics().addBody(o.id(), def);
    }
    static ContactAttributes kinds(Attr attr, Attr2 attr2 = Attr2::None, int id = 0) {
        ContactAttributes a;
        a.attr = attr;
        a.attr2 = attr2;
        a.id = id;
        return a;
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    void stepMs(double ms) { step(static_cast<int>(std::lround(ms * rt.fps() / 1000.0))); }
    // Steps until `done` holds or `maxFrames` have run; true when it held.
    template <class F>
    bool stepUntil(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt.step();
        }
        return done();
    }
    // Rolls the player until it stands on the ground (at 30 fps a resting body still reads a
    // few px/s of vertical speed from the solver).
    bool settle() {
        return stepUntil([this] { return player->jumps().state().onGround && std::abs(player->velocity().y) < 10; }, 120);
    }

    // A jumps part of its own on the player's body, begun from `start` (the footing the test sets
    // up): it wears what the player wears, its timers and tweens are the fixture's.
    std::unique_ptr<Riders::PlayerJumps> jumpsFrom(Riders::JumpState start) {
        Riders::PlayerLinks links{*player,
                                  rt,
                                  partTimers,
                                  partFrameTimers,
                                  partTransitions,
                                  *world,
                                  course,
                                  run,
                                  [this] { return riders->forceScale(); },
                                  [this](const Riders::RiderEvent& e) { events.push_back(e); },
                                  {}};
        return std::make_unique<Riders::PlayerJumps>(std::move(links), player->models(), std::move(start));
    }

    [[nodiscard]] int count(Riders::RiderAction action) const {
        int n = 0;
        for (const auto& e : events) n += e.action == action;
        return n;
    }
    // The "getDrop" records sent so far.
    [[nodiscard]] std::vector<Riders::RiderEvent> drops() const {
        std::vector<Riders::RiderEvent> out;
        for (const auto& e : events)
            if (e.action == Riders::RiderAction::GetDrop) out.push_back(e);
        return out;
    }
    // The run's stage-term counter of that name.
    [[nodiscard]] int counted_(std::string_view name) const {
        return run.terms.getTermsCount(name).value_or(-1);
    }

    engine::Runtime rt;
    engine::Runtime::Scope scope;
    Session& session = test_support::keepSession(rt);
    CourseRunState& run = session.course();  // the test's run
    std::shared_ptr<WorldGroup> world;
    engine::DisplayObject topLayer = engine::display::newGroup();
    // The schedule changes the replacement chooser makes at its next call.
    std::shared_ptr<std::vector<std::function<void(CourseStretch&)>>> m_scheduleEdits =
        std::make_shared<std::vector<std::function<void(CourseStretch&)>>>();
    std::shared_ptr<CourseManager> course;
    std::unique_ptr<CharacterManager> riders = std::make_unique<CharacterManager>(rt, run);
    std::shared_ptr<Riders::PlayerRider> player;
    std::vector<Riders::RiderEvent> events;
    // The registries of the parts a test makes on its own (jumpsFrom).
    TimerManager partTimers{rt};
    FrameTimerManager partFrameTimers;
    TransitionManager partTransitions{rt};
};

}  // namespace rider_test
