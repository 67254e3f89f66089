/*
 * Plays small scenes through the engine's Box2D-based physics and checks contact events, body and
 * joint handles, the world's start, pause and stop, and repeatable results. A test usually sets up
 * a World, places display objects with bodies through ball() and ground(), registers listeners
 * that record into locals, and then calls rt.step() frame by frame; the listeners run inside those
 * steps or inside a call that destroys a body. Lengths are content units, 30 to the metre, with y
 * growing downwards, while gravity and masses are metric. Handles turn stale when their body or
 * joint goes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/Physics.hpp"

#include "../../support/RuntimeFixtures.hpp"

using namespace engine;
using namespace engine::physics;
using test_support::withFps;

namespace {

// What the tests' bodies carry: a payload type of the test's own (the engine knows none).
struct Tag {
    int kind = 0;
    int id = 0;
    std::string name;
};

// Gives null for an empty payload or one of another type. The pointer leads into the value the
// body and its events share, so a write through it shows in both.
Tag* tagOf(const BodyPayload& payload) { return payload.get<Tag>(); }

// A started world at a frame rate and gravity (m/s²), active for the helper's lifetime.
struct World {
    // Members are set up in declaration order, so rt must stay first: scope and ph both refer to
    // it. Destruction runs the other way, which ends the scope before the runtime goes.
    World(int fps, double gx, double gy) : rt(withFps(fps)), scope(rt), ph(rt.physics()) {
        ph.setGravity(gx, gy);
        ph.start();
    }
    Runtime rt;
    Runtime::Scope scope;
    Physics& ph;
};

FixtureDef circleFixture(double radius, double density = 1, double friction = 0.3, double bounce = 0,
                         Filter filter = {}) {
    return FixtureDef::circle(radius).with(density, friction, bounce, filter);
}

BodyDef bodyDef(BodyType type, FixtureDef fixture) {
    BodyDef d;
    d.type = type;
    d.fixtures.push_back(std::move(fixture));
    return d;
}

// A display circle at (x, y) with a body of the same radius.
BodyId ball(Physics& ph, double x, double y, double radius, BodyType type = BodyType::Dynamic,
            double density = 1, Filter filter = {}) {
    // `o` is a mere handle: the display object stays when it goes out of scope, and objectOf()
    // finds it again from the body.
    DisplayObject o = display::newCircle({}, x, y, radius);
    return ph.addBody(o.id(), bodyDef(type, circleFixture(radius, density, 0.3, 0, filter)));
}

// A static w × h box centred on (x, y).
BodyId ground(Physics& ph, double x, double y, double w = 400, double h = 20, Filter filter = {}) {
    // With the default height of 20, a floor at y = 100 has its top at 90, so a ball of radius 10
    // comes to rest at y = 80. Several expectations below rest on this.
    DisplayObject o = display::newRect({}, x, y, w, h);
    return ph.addBody(o.id(), bodyDef(BodyType::Static, FixtureDef::box(w, h).with(1, 0.3, 0, filter)));
}

// Collects the log lines printed while it lives.
struct LogCapture {
    // `lines` has to come before `scope`: the sink writes into it, so it must exist first and be
    // destroyed last. The sink holds `this`, so the struct must stay where it was built.
    std::vector<std::string> lines;
    log::SinkScope scope{[this](std::string_view l) { lines.emplace_back(l); }};
};

}  // namespace

// ---- collision filters ---------------------------------------------------------------------------

TEST(PhysicsFilters, TheGamesSevenFiltersTouchAsTheTableSays) {
    struct Named {
        const char* name;
        Filter filter;
    };
    // Each filter is {category bits, mask bits}, and two bodies touch when each one's category is
    // in the other's mask. Player has mask 53 = 32 + 16 + 4 + 1, so it accepts fall score, score,
    // enemy and normal. Normal accepts score (16 is in 255), but score's mask 2 lacks normal's 1,
    // so that pair stays apart.
    const Named filters[] = {
        {"none", {1, 0}},   {"normal", {1, 255}}, {"player", {2, 53}},     {"enemy", {4, 7}},
        {"judge", {8, 1}},  {"score", {16, 2}},   {"fall score", {32, 7}},
    };
    // touches[i][j]: a body with filter i meets one with filter j (the table is symmetric).
    const bool touches[7][7] = {
        //       none   normal player enemy  judge  score  fall
        /*none*/ {false, false, false, false, false, false, false},
        /*norm*/ {false, true, true, true, true, false, true},
        /*plyr*/ {false, true, false, true, false, true, true},
        /*enmy*/ {false, true, true, true, false, false, false},
        /*judg*/ {false, true, false, false, false, false, false},
        /*scor*/ {false, false, true, false, false, false, false},
        /*fall*/ {false, true, true, false, false, false, false},
    };

    World w(60, 0, 0);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    // Every ordered pair: a static box with filter i overlapped by a dynamic circle with filter j,
    // far from every other pair.
    std::vector<std::vector<int>> began(7, std::vector<int>(7, 0));
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            // Cells 1000 units apart keep the 60-unit boxes and the circles of radius 20 of
            // different pairs from meeting, and there is no gravity to make them drift.
            const double x = 1000.0 * i, y = 1000.0 * j;
            const BodyId a = ground(ph, x, y, 60, 60, filters[i].filter);
            // The circle starts 10 units from the box's centre, so it overlaps from the outset and
            // one step is enough to raise Began.
            const BodyId b = ball(ph, x + 10, y, 20, BodyType::Dynamic, 1, filters[j].filter);
            ph.setCollisionListener(b, [&began, i, j, a](const CollisionEvent& e) {
                if (e.phase == ContactPhase::Began && e.otherBody == a) ++began[i][j];
            });
        }
    }
    rt.step();
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            EXPECT_EQ(began[i][j] == 1, touches[i][j])
                << filters[i].name << " with " << filters[j].name << ": " << began[i][j] << " began";
        }
    }
}

// ---- contact events ------------------------------------------------------------------------------

TEST(PhysicsContacts, SensorsReportBeganAndEndedAndLetBodiesThrough) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    DisplayObject gemObject = display::newCircle({}, 0, 100, 20);
    BodyDef gemDef = bodyDef(BodyType::Static, circleFixture(20, 0, 0, 0));
    gemDef.fixtures[0].isSensor = true;
    gemDef.payload = BodyPayload::make<Tag>(Tag{4, 3, "big"});
    const BodyId gem = ph.addBody(gemObject.id(), gemDef);
    const BodyId b = ball(ph, 0, 0, 10);
    DisplayObject ballObject = ph.objectOf(b);

    std::vector<CollisionEvent> events;
    ph.setCollisionListener(b, [&](const CollisionEvent& e) { events.push_back(e); });
    // Circles of radius 20 and 10 meet while their centres are less than 30 apart: Began comes as
    // the ball passes y = 70, Ended after y = 130. The 120 frames are two seconds, ample for both.
    for (int i = 0; i < 120; ++i) rt.step();

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, ContactPhase::Began);
    EXPECT_EQ(events[1].phase, ContactPhase::Ended);
    for (const auto& e : events) {
        EXPECT_EQ(e.self, ballObject);
        EXPECT_EQ(e.other, gemObject);
        EXPECT_EQ(e.otherBody, gem);
        ASSERT_NE(tagOf(e.otherPayload), nullptr);
        EXPECT_EQ(tagOf(e.otherPayload)->kind, 4);
        EXPECT_EQ(tagOf(e.otherPayload)->name, "big");
        EXPECT_EQ(tagOf(e.otherPayload)->id, 3);
        EXPECT_TRUE(e.selfPayload.isEmpty()) << "a body built without a payload carries none";
    }
    EXPECT_GT(ballObject.y(), 200) << "the sensor must not stop the ball";
}

TEST(PhysicsContacts, ABodySwitchedToASensorFallsThroughAndItsContactEnds) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    const BodyId floor = ground(ph, 0, 100);
    const BodyId b = ball(ph, 0, 80, 10);
    std::vector<ContactPhase> phases;
    ph.setCollisionListener(floor, [&](const CollisionEvent& e) {
        if (e.otherBody == b) phases.push_back(e.phase);
    });
    for (int i = 0; i < 60; ++i) rt.step();
    ASSERT_EQ(phases, std::vector<ContactPhase>{ContactPhase::Began});
    const double resting = ph.objectOf(b).y();
    EXPECT_NEAR(resting, 80, 1.0);

    // The switch is made outside a step on a body already in contact, which has to end that
    // contact as well as let the ball drop.
    ph.setSensor(b, true);
    for (int i = 0; i < 60; ++i) rt.step();
    EXPECT_GT(ph.objectOf(b).y(), 150);
    EXPECT_EQ(phases, (std::vector<ContactPhase>{ContactPhase::Began, ContactPhase::Ended}));
}

TEST(PhysicsContacts, AContactDisabledInPreCollisionLetsTheBodyFallThrough) {
    // The run without disabling is the control: it shows the same ball held at y = 80, so the fall
    // in the second run comes from the flag alone.
    for (bool disable : {false, true}) {
        World w(60, 0, 50);
        Runtime& rt = w.rt;
        Physics& ph = w.ph;
        const BodyId floor = ground(ph, 0, 100);
        const BodyId b = ball(ph, 0, 50, 10);
        // Every pre-collision call with the flag as it came in and as the listener left it.
        struct Call {
            bool entry, exit;
        };
        std::vector<Call> calls;
        // The change holds for the current step only, so the listener has to clear the flag each
        // time it is called; the entry checks below confirm that it comes in set again.
        ph.setPreCollisionListener(b, [&](PreCollisionEvent& e) {
            const bool entry = e.isEnabled;
            if (disable) e.isEnabled = false;
            calls.push_back({entry, e.isEnabled});
        });
        ph.setPreCollisionListener(floor, [&](PreCollisionEvent& e) { calls.push_back({e.isEnabled, e.isEnabled}); });
        for (int i = 0; i < 90; ++i) rt.step();
        ASSERT_FALSE(calls.empty());
        ASSERT_EQ(calls.size() % 2, 0u) << "each contact is heard by both parties";
        // With one ball and one floor the calls come in pairs, one for each party. The check does
        // not depend on which party is first: whatever the first leaves is what the second must
        // find.
        for (std::size_t i = 0; i < calls.size(); i += 2) {
            EXPECT_TRUE(calls[i].entry) << "a contact starts every step enabled";
            EXPECT_EQ(calls[i + 1].entry, calls[i].exit) << "the second party sees the first one's flag";
        }
        if (disable) {
            EXPECT_GT(ph.objectOf(b).y(), 200) << "the disabled contact must not hold the ball";
        } else {
            EXPECT_NEAR(ph.objectOf(b).y(), 80, 1.0) << "the ball rests on the floor";
        }
    }
}

// The gem pickup: inside pre-collision the contact is switched off and the gem made a sensor.
TEST(PhysicsContacts, ABodyMadeASensorInsidePreCollisionStopsRaisingIt) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    const BodyId gem = ball(ph, 0, 100, 20, BodyType::Static, 0);
    const BodyId b = ball(ph, 0, 0, 10);
    int preCalls = 0;
    ph.setPreCollisionListener(b, [&](PreCollisionEvent& e) {
        ++preCalls;
        // Two measures for two moments: the cleared flag lets the ball through in this step, and
        // the sensor switch stops the call from being raised later. setSensor() is allowed inside
        // an event, unlike adding or removing bodies.
        e.isEnabled = false;
        ph.setSensor(e.otherBody, true);
    });
    for (int i = 0; i < 90; ++i) rt.step();
    EXPECT_GE(preCalls, 1);
    EXPECT_LE(preCalls, 2) << "once a sensor, the gem raises no pre-collision";
    EXPECT_GT(ph.objectOf(b).y(), 200);
    EXPECT_TRUE(ph.isValid(gem));
}

TEST(PhysicsContacts, PostCollisionForceOfALandingExceedsThatOfResting) {
    World w(30, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    ground(ph, 0, 100);
    const BodyId b = ball(ph, 0, -200, 10, BodyType::Dynamic, 0.5);
    ph.setSleepingAllowed(b, false);  // a sleeping body reports nothing
    double stepMax = -1;  // the largest force reported in the current step; -1: none
    ph.setPostCollisionListener(b, [&](const PostCollisionEvent& e) { stepMax = std::max(stepMax, e.force); });
    double landing = -1, resting = -1;
    for (int i = 0; i < 90; ++i) {
        stepMax = -1;
        rt.step();
        // `landing` keeps the first step that reported a force, while `resting` is overwritten
        // each frame and ends as that of the last. A last frame without a report would leave -1
        // and fail the comparison below.
        if (landing < 0 && stepMax >= 0) landing = stepMax;
        resting = stepMax;
    }
    ASSERT_GT(landing, 0) << "the ball never landed";
    // Resting, the floor holds the weight: one step's impulse is m g dt.
    const double weightImpulse = ph.mass(b) * 50.0 / 30.0;
    // The mass is 0.5 × π × (10/30)² = 0.1745, so the weight's impulse is 0.1745 × 50 / 30 = 0.291
    // for a step; the landing must therefore exceed about 0.87 as well as reach 1.0.
    EXPECT_NEAR(resting, weightImpulse, 0.1 * weightImpulse);
    EXPECT_GT(landing, 3 * resting) << "landing " << landing << ", resting " << resting;
    EXPECT_GE(landing, 1.0) << "a fall of 300 units is a hard landing in the game's terms";
}

TEST(PhysicsContacts, RemovingADisplayObjectDestroysItsBodyAndEndsItsContactsOnce) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    const BodyId floor = ground(ph, 0, 100);
    const BodyId b = ball(ph, 0, 80, 10);
    DisplayObject object = ph.objectOf(b);
    std::vector<CollisionEvent> floorEvents, ballEvents;
    ph.setCollisionListener(floor, [&](const CollisionEvent& e) { floorEvents.push_back(e); });
    ph.setCollisionListener(b, [&](const CollisionEvent& e) {
        ballEvents.push_back(e);
        // A listener may replace itself while it runs.
        if (e.phase == ContactPhase::Ended) ph.setCollisionListener(e.selfBody, nullptr);
    });
    for (int i = 0; i < 10; ++i) rt.step();
    ASSERT_EQ(floorEvents.size(), 1u);
    EXPECT_EQ(ph.bodyCount(), 2u);

    // Outside a step, removal takes effect within the call: the handle is stale and both Ended
    // events have been delivered before any further step. That is why the counts are checked right
    // here.
    object.removeSelf();
    EXPECT_FALSE(ph.isValid(b));
    EXPECT_EQ(ph.bodyCount(), 1u);
    ASSERT_EQ(floorEvents.size(), 2u);
    EXPECT_EQ(floorEvents[1].phase, ContactPhase::Ended);
    EXPECT_EQ(floorEvents[1].otherBody, b);
    ASSERT_EQ(ballEvents.size(), 2u);
    EXPECT_EQ(ballEvents[1].phase, ContactPhase::Ended);
    EXPECT_EQ(ballEvents[1].otherBody, floor);
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_EQ(floorEvents.size(), 2u);

    // Calls with the stale handle do nothing.
    ph.setLinearVelocity(b, 10, 10);
    ph.applyForce(b, 1, 1);
    EXPECT_EQ(ph.mass(b), 0.0);
    EXPECT_FALSE(ph.removeBody(b));
    EXPECT_TRUE(ph.payload(b).isEmpty());
    EXPECT_FALSE(ph.setPayload(b, BodyPayload::make<Tag>()));
}

// ---- bodies --------------------------------------------------------------------------------------

TEST(PhysicsBodies, TheObjectFollowsItsBodyAndSettingXTeleportsTheBody) {
    World w(60, 0, 0);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    const BodyId b = ball(ph, 0, 0, 10);
    DisplayObject object = ph.objectOf(b);
    // Velocity is in content units per second and spin in degrees per second. With no gravity, 60
    // frames of 1/60 s give x = 60 and a rotation of 90.
    ph.setLinearVelocity(b, 60, 0);
    ph.setAngularVelocity(b, 90);
    for (int i = 0; i < 60; ++i) rt.step();
    EXPECT_NEAR(object.x(), 60, 0.01);
    EXPECT_NEAR(object.rotation(), 90, 0.01);

    object.setX(500);
    object.setRotation(-30);
    EXPECT_NEAR(object.x(), 500, 1e-9);
    // One more frame adds 60/60 = 1 unit and 90/60 = 1.5 degrees to the new place: 500 becomes 501
    // and -30 becomes -28.5. Setting the position must leave both velocities alone.
    rt.step();
    EXPECT_NEAR(object.x(), 501, 0.01) << "the body continues from the new place with its velocity";
    EXPECT_NEAR(object.rotation(), -28.5, 0.01);
    EXPECT_NEAR(ph.linearVelocity(b).x, 60, 1e-3);
    EXPECT_EQ(ph.bodyOf(object.id()), b);
}

TEST(PhysicsBodies, ReplacementKeepsTheObjectListenersAndPayload) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    const BodyId floor = ground(ph, 0, 100);
    const BodyId old = ball(ph, 0, 80, 10, BodyType::Dynamic, 0.5);
    DisplayObject object = ph.objectOf(old);
    ASSERT_TRUE(ph.setPayload(old, BodyPayload::make<Tag>(Tag{1, 7, {}})));
    std::vector<CollisionEvent> events;
    ph.setCollisionListener(old, [&](const CollisionEvent& e) { events.push_back(e); });
    const BodyId anchor = ball(ph, 100, 0, 5, BodyType::Static);
    const JointId joint = ph.addPivotJoint(old, anchor, 0, 80);  // a pin through the ball's centre
    ASSERT_TRUE(ph.isValid(joint));
    for (int i = 0; i < 10; ++i) rt.step();
    ASSERT_EQ(events.size(), 1u);

    // The radius grows from 10 to 40 while the density falls from 0.5 to 0.032, so the mass stays
    // much the same: 0.1787 against 0.1745.
    const BodyId big = ph.replaceBody(old, bodyDef(BodyType::Dynamic, circleFixture(40, 0.032)));
    ASSERT_TRUE(ph.isValid(big));
    EXPECT_FALSE(ph.isValid(old));
    EXPECT_FALSE(ph.isValid(joint)) << "the old body's joints go with it";
    EXPECT_EQ(ph.jointCount(), 0u);
    EXPECT_EQ(ph.objectOf(big), object);
    EXPECT_EQ(ph.bodyOf(object.id()), big);
    ASSERT_NE(tagOf(ph.payload(big)), nullptr);
    EXPECT_EQ(tagOf(ph.payload(big))->kind, 1);
    EXPECT_EQ(tagOf(ph.payload(big))->id, 7);
    EXPECT_NEAR(ph.mass(big), 0.032 * std::numbers::pi * (40.0 / 30) * (40.0 / 30), 1e-4);
    // Replacing ends the old body's contacts within the call, and that event carries the old
    // handle. Listeners and payload are kept for the new body, but code that stored the old BodyId
    // has to take the returned one.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].phase, ContactPhase::Ended);
    EXPECT_EQ(events[1].selfBody, old);

    // The new circle starts at y = 80 and reaches down to 120, deep in the floor. It is pushed out
    // until it rests at 90 - 40 = 50.
    for (int i = 0; i < 60; ++i) rt.step();
    ASSERT_GE(events.size(), 3u) << "the kept listener hears the new body's contacts";
    EXPECT_EQ(events[2].phase, ContactPhase::Began);
    EXPECT_EQ(events[2].self, object);
    EXPECT_EQ(events[2].selfBody, big);
    EXPECT_EQ(events[2].otherBody, floor);
    EXPECT_EQ(tagOf(events[2].selfPayload)->id, 7);
    EXPECT_NEAR(object.y(), 50, 1.0) << "the bigger body rests higher";
}

TEST(PhysicsBodies, DegenerateDefinitionsAreRefusedWithALogLine) {
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    Physics& ph = rt.physics();
    ph.start();
    struct Case {
        const char* what;
        FixtureDef fixture;
        bool accepted;
    };
    // The accepted octagon has eight corners, the most allowed; nine are refused. In the
    // two-distinct case the last corners lie 0.001 units apart and count as one, which leaves no
    // area.
    const Case cases[] = {
        {"triangle", FixtureDef::polygon({{0, 0}, {30, 0}, {0, 30}}), true},
        {"octagon", FixtureDef::polygon({{10, 0}, {7, 7}, {0, 10}, {-7, 7}, {-10, 0}, {-7, -7}, {0, -10}, {7, -7}}), true},
        {"box", FixtureDef::box(100, 5, 0, 0, 30), true},
        {"two corners", FixtureDef::polygon({{0, 0}, {30, 0}}), false},
        {"three corners, two distinct", FixtureDef::polygon({{0, 0}, {30, 0}, {30, 0.001}}), false},
        {"collinear", FixtureDef::polygon({{0, 0}, {10, 10}, {20, 20}, {30, 30}}), false},
        {"nine corners", FixtureDef::polygon({{10, 0}, {8, 6}, {3, 9}, {-3, 9}, {-8, 6}, {-10, 0}, {-8, -6}, {-3, -9}, {3, -9}}), false},
        {"zero radius", FixtureDef::circle(0), false},
        {"not finite", FixtureDef::circle(std::nan("")), false},
        {"negative density", FixtureDef::circle(5).with(-1, 0.3, 0), false},
    };
    for (const auto& c : cases) {
        LogCapture logs;
        DisplayObject o = display::newRect({}, 0, 0, 10, 10);
        const BodyId id = ph.addBody(o.id(), bodyDef(BodyType::Static, c.fixture));
        EXPECT_EQ(ph.isValid(id), c.accepted) << c.what;
        EXPECT_EQ(logs.lines.size(), c.accepted ? 0u : 1u) << c.what;
        if (!c.accepted && !logs.lines.empty()) {
            EXPECT_NE(logs.lines[0].find("refused"), std::string::npos) << logs.lines[0];
        }
    }
    LogCapture logs;
    DisplayObject o = display::newRect({}, 0, 0, 10, 10);
    EXPECT_TRUE(ph.addBody(o.id(), BodyDef{}).isNull()) << "no fixtures";
    const BodyId first = ph.addBody(o.id(), bodyDef(BodyType::Static, FixtureDef::circle(5)));
    EXPECT_TRUE(ph.isValid(first));
    EXPECT_TRUE(ph.addBody(o.id(), bodyDef(BodyType::Static, FixtureDef::circle(5))).isNull())
        << "one body per object";
    EXPECT_TRUE(ph.replaceBody(first, BodyDef{}).isNull());
    EXPECT_TRUE(ph.isValid(first)) << "a refused replacement keeps the old body";
    EXPECT_EQ(logs.lines.size(), 3u);
}

// Box2D aborts on a polygon it cannot hull; whatever the checks let through must be one it can.
TEST(PhysicsBodies, NoPolygonThatBox2DCannotHullGetsThrough) {
    // A polygon wrongly let through would abort the whole test program, so reaching the end is the
    // main check here.
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    Physics& ph = rt.physics();
    ph.start();
    LogCapture logs;
    DisplayObject o = display::newRect({}, 0, 0, 1, 1);
    // The fixed seed repeats the same shapes on each run with the same standard library; the
    // mapping done by uniform_real_distribution may differ in another.
    std::mt19937 rng(20240611);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    int accepted = 0, refused = 0;
    for (int i = 0; i < 4000; ++i) {
        const int n = 3 + static_cast<int>(rng() % 6);
        const double scale = std::array{0.05, 0.2, 1.0, 30.0}[rng() % 4];
        std::vector<display::Vec2> pts;
        for (int k = 0; k < n; ++k) {
            switch (i % 3) {
                case 0: pts.push_back({uniform(-scale, scale), uniform(-scale, scale)}); break;
                case 1: {  // nearly on one line
                    const double t = uniform(-scale, scale);
                    // Corners lie on a line of slope 0.5, off it by at most a thousandth of the
                    // scale: at scale 30 that is 0.03 units.
                    pts.push_back({t, 0.5 * t + uniform(-1e-3, 1e-3) * scale});
                    break;
                }
                default:  // clustered around a few places closer than the weld distance
                    // k % 2 and k % 3 pick up to four places, such as (0, scale) for k = 0 and
                    // (scale, 0) for k = 1; later corners fall on the same places with a jitter of
                    // up to 0.05.
                    pts.push_back({(k % 2) * scale + uniform(-0.05, 0.05), (k % 3 == 0) * scale + uniform(-0.05, 0.05)});
                    break;
            }
        }
        const BodyId id = ph.addBody(o.id(), bodyDef(BodyType::Dynamic, FixtureDef::polygon(pts)));
        if (ph.isValid(id)) {
            ++accepted;
            EXPECT_GT(ph.mass(id), 0.0);
            ph.removeBody(id);
        } else {
            ++refused;
        }
    }
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

// ---- joints --------------------------------------------------------------------------------------

TEST(PhysicsJoints, APivotHoldsAPlankUntilRemovedAndItsHandleTurnsStaleWithItsBody) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    const BodyId left = ground(ph, 0, 100, 100, 10);
    const BodyId right = ground(ph, 300, 100, 100, 10);
    // The plank spans x = 75 to 225 and the grounds end at 50 and begin at 250, so it rests on
    // neither. Only the pivots, 5 units inside its ends, hold it.
    DisplayObject plankObject = display::newRect({}, 150, 100, 150, 10);
    const BodyId plank = ph.addBody(plankObject.id(), bodyDef(BodyType::Dynamic, FixtureDef::box(150, 10).with(1, 1, 0.2)));
    const JointId j1 = ph.addPivotJoint(left, plank, 80, 100);
    const JointId j2 = ph.addPivotJoint(plank, right, 220, 100);
    ASSERT_TRUE(ph.isValid(j1));
    ASSERT_TRUE(ph.isValid(j2));
    EXPECT_EQ(ph.jointCount(), 2u);
    for (int i = 0; i < 60; ++i) rt.step();
    EXPECT_NEAR(plankObject.y(), 100, 1.0) << "two pivots hold the plank";

    EXPECT_TRUE(ph.removeJoint(j1));
    EXPECT_FALSE(ph.removeJoint(j1)) << "a stale handle does nothing";
    EXPECT_FALSE(ph.isValid(j1));
    EXPECT_TRUE(ph.isValid(j2));
    EXPECT_TRUE(ph.removeBody(plank));
    EXPECT_FALSE(ph.isValid(j2)) << "the joint went with its body";
    EXPECT_FALSE(ph.removeJoint(j2));
    EXPECT_EQ(ph.jointCount(), 0u);
    EXPECT_TRUE(ph.addPivotJoint(plank, right, 0, 0).isNull());
    EXPECT_TRUE(ph.addPivotJoint(left, left, 0, 0).isNull());
}

// ---- world lifecycle -----------------------------------------------------------------------------

TEST(PhysicsWorld, PauseHoldsBodiesAndStopDestroysThem) {
    Runtime rt(withFps(60));
    Runtime::Scope s(rt);
    Physics& ph = rt.physics();
    EXPECT_FALSE(ph.isRunning());
    ph.setGravity(0, 50);
    ph.start();
    EXPECT_TRUE(ph.isRunning());
    const BodyId b = ball(ph, 0, 0, 10);
    DisplayObject object = ph.objectOf(b);
    rt.step();
    const double y = object.y();
    EXPECT_GT(y, 0);
    ph.pause();
    EXPECT_FALSE(ph.isRunning());
    // While paused, frames still run but the world does not advance, so y is compared exactly and
    // not within a tolerance.
    for (int i = 0; i < 10; ++i) rt.step();
    EXPECT_EQ(object.y(), y);
    ph.start();
    rt.step();
    EXPECT_GT(object.y(), y);

    // Unlike pause(), stop() destroys the bodies. Their handles stay stale after the next start(),
    // even once new bodies exist; display objects and gravity survive.
    ph.stop();
    EXPECT_FALSE(ph.isRunning());
    EXPECT_FALSE(ph.isValid(b));
    EXPECT_EQ(ph.bodyCount(), 0u);
    EXPECT_TRUE(object.isValid()) << "the display object stays";
    EXPECT_EQ(ph.gravity().y, 50) << "gravity is a setting of the Physics";
    ph.start();
    const BodyId again = ball(ph, 0, 0, 10);
    EXPECT_TRUE(ph.isValid(again));
    EXPECT_FALSE(ph.isValid(b)) << "a handle from the stopped world stays stale";
    object.setX(5);  // no body any more: nothing happens
}

// ---- events may not change the world -------------------------------------------------------------

namespace {
// Drops a ball on a floor and runs `action` inside the ball's first Began event.
void insideCollision(const std::function<void(Physics&, const CollisionEvent&)>& action) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    ground(ph, 0, 100);
    const BodyId b = ball(ph, 0, 50, 10);
    ph.setCollisionListener(b, [&](const CollisionEvent& e) { action(ph, e); });
    for (int i = 0; i < 60; ++i) rt.step();
}
}  // namespace

TEST(PhysicsDeathTest, ChangingTheWorldInsideAnEventAsserts) {
    // The threadsafe style runs the test program afresh in a child process for each death check,
    // instead of going on from a fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* sentence;
        std::function<void(Physics&, const CollisionEvent&)> action;
    };
    // Each sentence is matched as a regular expression within the child's error output. An action
    // that did not assert would let the scene finish, and EXPECT_DEATH would then fail.
    const Case cases[] = {
        {"Physics::addBody called inside a physics event",
         [](Physics& ph, const CollisionEvent&) { (void)ball(ph, 500, 0, 5); }},
        {"Physics::removeBody called inside a physics event",
         [](Physics& ph, const CollisionEvent& e) { ph.removeBody(e.otherBody); }},
        {"Physics::replaceBody called inside a physics event",
         [](Physics& ph, const CollisionEvent& e) {
             (void)ph.replaceBody(e.selfBody, bodyDef(BodyType::Dynamic, FixtureDef::circle(20)));
         }},
        {"Physics::addPivotJoint called inside a physics event",
         [](Physics& ph, const CollisionEvent& e) { (void)ph.addPivotJoint(e.selfBody, e.otherBody, 0, 90); }},
        {"Physics::stop called inside a physics event", [](Physics& ph, const CollisionEvent&) { ph.stop(); }},
        {"a display object with a body was moved",
         [](Physics&, const CollisionEvent& e) { e.self.setX(100); }},
        {"a display object with a body was removed inside a physics event",
         [](Physics&, const CollisionEvent& e) { e.other.removeSelf(); }},
    };
    for (const auto& c : cases) {
        EXPECT_DEATH(insideCollision(c.action), c.sentence) << c.sentence;
    }
}

TEST(PhysicsDeathTest, RemovingAJointInsideAnEventAsserts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto run = [] {
        World w(60, 0, 50);
        Runtime& rt = w.rt;
        Physics& ph = w.ph;
        const BodyId floor = ground(ph, 0, 100);
        const BodyId anchor = ball(ph, 300, 0, 5, BodyType::Static);
        // The joint is made before the event, between two static bodies, so that removing it is
        // the sole forbidden act when the ball lands. insideCollision() builds no joint, hence the
        // scene of its own.
        const JointId j = ph.addPivotJoint(floor, anchor, 150, 50);
        const BodyId b = ball(ph, 0, 50, 10);
        ph.setCollisionListener(b, [&](const CollisionEvent&) { ph.removeJoint(j); });
        for (int i = 0; i < 60; ++i) rt.step();
    };
    EXPECT_DEATH(run(), "Physics::removeJoint called inside a physics event");
}

// ---- calibration and determinism -----------------------------------------------------------------

// The rider's jump: a circle of radius 10 and density 0.5 under gravity (0, 50) gets a one-step
// push, a force of (0, -60 × FPS_C × √1.02) applied at its centre for one step, FPS_C being
// fps / 30.
TEST(PhysicsCalibration, TheRidersJumpPushRisesAsTheGameExpects) {
    struct Case {
        int fps;
        double rise;  // content units, measured
    };
    // The push changes the velocity by F dt / m = 11.57 m/s at both rates, which would give
    // v² / 2g = 40.2 units in continuous time. Box2D's integrator lets gravity act in the push's
    // own step and moves the body with each step's final velocity, which leaves 34.4 units at
    // 30 fps and 37.3 at 60.
    const Case cases[] = {{30, 34.44}, {60, 37.31}};
    for (const auto& c : cases) {
        Runtime rt(withFps(c.fps));
        Runtime::Scope s(rt);
        Physics& ph = rt.physics();
        ph.setGravity(0, 50);
        ph.start();
        const BodyId b = ball(ph, 0, 0, 10, BodyType::Dynamic, 0.5);
        DisplayObject object = ph.objectOf(b);
        EXPECT_NEAR(ph.mass(b), 0.5 * std::numbers::pi * (10.0 / 30) * (10.0 / 30), 1e-6);

        const double fpsC = c.fps / 30.0;
        // Scaling with fpsC makes up for the shorter step: 60.6 for 1/30 s and 121.2 for 1/60 s
        // are both an impulse of 2.02, and 2.02 / 0.1745 gives 11.57 m/s. The call comes before
        // the first step, and the force acts in that step alone.
        ph.applyForce(b, 0, -60 * fpsC * std::sqrt(1.02));
        double top = 0;
        // One second of frames covers the rise, which is over after about 0.23 s; y grows
        // downwards, so the top is the smallest y. At 30 fps gravity takes 1.67 m/s a step and the
        // moves are 9.91 + 8.24 + 6.57 + 4.91 + 3.24 + 1.57 = 34.44 units.
        for (int i = 0; i < c.fps; ++i) {
            rt.step();
            top = std::min(top, object.y());
        }
        const double rise = -top;
        EXPECT_NEAR(rise, c.rise, 0.05) << c.fps << " fps: measured rise " << rise << " units";
    }
}

namespace {
// A small busy world: balls and boxes tumbling down a slope into a pit, pushed now and then, one
// teleported back to the top every 600 frames. Returns the final positions and rotations.
std::vector<double> runBusyWorld(int frames) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    DisplayObject slope = display::newRect({}, 0, 300, 800, 20);
    // Set before addBody() so that the body is built with the slope's angle.
    slope.setRotation(15);
    (void)ph.addBody(slope.id(), bodyDef(BodyType::Static, FixtureDef::box(800, 20).with(1, 0.6, 0.1)));
    ground(ph, 500, 500, 400, 20);
    ground(ph, 700, 400, 20, 200);
    std::vector<BodyId> bodies;
    for (int i = 0; i < 12; ++i) {
        DisplayObject o = display::newRect({}, -300 + 45 * i, 50 - 10 * (i % 3), 20, 20);
        BodyDef d;
        d.fixtures.push_back(i % 2 ? FixtureDef::box(20, 20).with(0.8, 0.5, 0.2)
                                   : FixtureDef::circle(10).with(0.5, 1, 0.15));
        bodies.push_back(ph.addBody(o.id(), d));
    }
    for (int f = 1; f <= frames; ++f) {
        // 97 leaves 1 when divided by 12, so successive pushes go to the bodies in turn: frame 97
        // pushes body 1, frame 194 body 2.
        if (f % 97 == 0) ph.applyForce(bodies[f % bodies.size()], 20, -40);
        if (f % 600 == 0) {
            DisplayObject o = ph.objectOf(bodies[0]);
            o.setPosition(-300, 0);
        }
        rt.step();
    }
    std::vector<double> out;
    for (BodyId id : bodies) {
        DisplayObject o = ph.objectOf(id);
        out.push_back(o.x());
        out.push_back(o.y());
        out.push_back(o.rotation());
    }
    return out;
}
}  // namespace

TEST(PhysicsDeterminism, TwoIdenticalWorldsAgreeBitForBitAfterTenThousandSteps) {
    const std::vector<double> a = runBusyWorld(10000);
    std::vector<int> padding(1000, 7);  // moves the heap so addresses differ between the runs
    const std::vector<double> b = runBusyWorld(10000);
    ASSERT_EQ(a.size(), b.size());
    // memcmp compares the stored bits, so even 0.0 against -0.0 would count as a difference. The
    // loop after it is there to name the values that differ.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "value " << i;
    // Two worlds that stood still would agree as well; comparing with the state after 100 frames
    // rules that out.
    const std::vector<double> early = runBusyWorld(100);
    EXPECT_NE(early, a) << "the world must have moved";
}

// ---- payloads ------------------------------------------------------------------------------------

TEST(PhysicsPayload, ReadsAreTypedAndEmptyPayloadsGiveNothing) {
    struct Other {
        int kind = 0;
    };
    const BodyPayload tag = BodyPayload::make<Tag>(Tag{2, 5, "x"});
    ASSERT_NE(tag.get<Tag>(), nullptr);
    EXPECT_EQ(tag.get<Tag>()->id, 5);
    EXPECT_EQ(tag.get<const Tag>()->name, "x");
    EXPECT_EQ(tag.get<Other>(), nullptr) << "a read by another type gives nothing, even of the same layout";
    const BodyPayload empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.get<Tag>(), nullptr);
}

// Events share the body's value (no copy per event): a change the owner makes shows in a kept
// record, and a kept record keeps the value alive after its body has gone.
TEST(PhysicsPayload, EventsShareTheBodysValueAndKeepItAlive) {
    World w(60, 0, 50);
    Runtime& rt = w.rt;
    Physics& ph = w.ph;
    const BodyId floor = ground(ph, 0, 100);
    ASSERT_TRUE(ph.setPayload(floor, BodyPayload::make<Tag>(Tag{1, 9, "floor"})));
    const BodyId b = ball(ph, 0, 80, 10);
    std::vector<CollisionEvent> events;
    ph.setCollisionListener(b, [&](const CollisionEvent& e) { events.push_back(e); });
    // Stops at the first event, so the records hold Began alone; the bound of 30 frames keeps a
    // missing contact from looping for ever.
    for (int i = 0; i < 30 && events.empty(); ++i) rt.step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].otherPayload.sharesValueWith(ph.payload(floor)));

    tagOf(ph.payload(floor))->id = 10;
    EXPECT_EQ(tagOf(events[0].otherPayload)->id, 10);

    // The body goes, but the record still holds a share of the value. Events kept after their
    // body's end can therefore be read, at the price of keeping the payload in memory.
    ASSERT_TRUE(ph.removeBody(floor));
    ASSERT_NE(tagOf(events[0].otherPayload), nullptr);
    EXPECT_EQ(tagOf(events[0].otherPayload)->name, "floor");
}
