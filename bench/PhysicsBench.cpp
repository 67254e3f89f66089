// One physics frame of a course-like world, through the engine's wrapper and in bare Box2D, so
// that the wrapper's overhead shows as the ratio of the two.
//
// The world: 200 static ground segments (a gentle wave, 40 units each), 20 gems (static sensor
// circles that only the player's filter meets), 5 riders (dynamic circles of radius 10, one with
// the player's filter, four with the enemy's) and 20 feelers per rider (dynamic circles of
// radius 1 with the judge filter) placed on an arc around their rider every frame. Each frame
// also holds every rider's forward speed (the speed rule) and sends a rider that reaches the end
// back to the start. Both variants count contact begins.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/Physics.hpp"
#include "Script/Model/ContactKinds.hpp"

namespace {

using namespace engine;
using namespace engine::physics;

// Builds one and the same world twice, through the engine's physics and display objects and
// directly on Box2D, and times a frame of each. The constants, filters and placement helpers are
// shared, so a change to them reaches both sides; sizes, materials and step order are written out
// in each world and have to be kept equal for the ratio to mean anything. A constructor makes
// ground, gems, riders and feelers; frame() then resets riders at the course end, sets speeds,
// places feelers and steps last.
constexpr int kSegments = 200;
constexpr double kSegmentLength = 40;
constexpr int kGems = 20;
constexpr int kRiders = 5;
constexpr int kFeelers = 20;
constexpr double kSpeed = 350;  // content units / s
constexpr int kFps = 60;

// A body without contact attributes yields null here and counts as not ground.
bool isGround(const BodyPayload& payload) {
    const ContactAttributes* a = contactAttributes(payload);
    return a && a->attr == Attr::Ground;
}
// Category first, then mask; two fixtures meet only if each mask holds the other's category. The
// player's 53 = 1 + 4 + 16 + 32 admits ground, enemies and gems, while the enemy's 7 = 1 + 2 + 4
// lacks 16, so enemies pass through gems. The judge mask 1 leaves feelers the ground alone.
constexpr Filter kNormal{1, 255}, kPlayer{2, 53}, kEnemy{4, 7}, kJudge{8, 1}, kScore{16, 2};

double groundY(double x) { return 400 + 30 * std::sin(x / 300); }
double courseEnd() { return kSegments * kSegmentLength; }

struct Placement {
    double x, y;
};
// Where feeler k of a rider at (x, y) moving at (vx, vy) stands (content units).
Placement feelerAt(double x, double y, double vx, double vy, int k) {
    // The arc starts 90 degrees before the direction of travel and advances 10 degrees per feeler.
    // In level motion, with y pointing down, k = 0 is straight above the rider, k = 9 straight
    // ahead and k = 18 straight below.
    const double a = toRadians(toDegrees(std::atan2(vy, vx)) - 90 + 10.0 * k);
    // The radius grows with the distance of vx from 100; at the fixed speed of 350 it is 20 + 250
    // / 10 = 45.
    const double r = 20 + std::abs(vx - 100) / 10;
    return {x + std::cos(a) * r, y + std::sin(a) * r};
}
Placement riderStart(int i) { return {100.0 + 60 * i, groundY(100.0 + 60 * i) - 30}; }

// ---- through the wrapper -------------------------------------------------------------------

struct WrapperWorld {
    Runtime rt{[] {
        RuntimeConfig c;
        c.fps = kFps;
        return c;
    }()};
    // Declared after rt, and before anything that creates display objects: members initialise in
    // this order, and the constructor body needs an active runtime.
    Runtime::Scope scope{rt};
    Physics& ph = rt.physics();
    std::vector<BodyId> riders;
    std::vector<std::vector<DisplayObject>> feelers;
    long long begins = 0;

    WrapperWorld() {
        ph.setGravity(0, 50);
        ph.start();
        for (int i = 0; i < kSegments; ++i) {
            const double x1 = i * kSegmentLength, x2 = x1 + kSegmentLength;
            const double y1 = groundY(x1), y2 = groundY(x2);
            const double len = std::hypot(x2 - x1, y2 - y1);
            // The box lies on the chord between two points of the wave: centred on the midpoint,
            // as long as the chord and turned to its angle, so neighbouring pieces meet at their
            // ends. Piece 0 runs from (0, 400) to about (40, 404), so it is about 40.2 long and
            // turned by about 5.7 degrees.
            DisplayObject piece = display::newRect({}, (x1 + x2) / 2, (y1 + y2) / 2, len, 5);
            piece.setRotation(toDegrees(std::atan2(y2 - y1, x2 - x1)));
            BodyDef d;
            d.type = BodyType::Static;
            d.fixtures.push_back(FixtureDef::box(len, 5).with(0.5, 1, 0.15, kNormal));
            // The feelers' listener recognises ground by this payload, not by the filter; without
            // it their begins would not be counted.
            d.payload = contactPayload(Attr::Ground, Attr2::Normal, i);
            (void)ph.addBody(piece.id(), d);
        }
        for (int i = 0; i < kGems; ++i) {
            // The last gem is at 300 + 350 × 19 = 6950, before the point where riders are sent
            // back.
            const double x = 300 + 350 * i;
            DisplayObject gem = display::newCircle({}, x, groundY(x) - 40, 20);
            BodyDef d;
            d.type = BodyType::Static;
            d.fixtures.push_back(FixtureDef::circle(20).with(0, 0, 0, kScore));
            // A sensor reports the contact but does not push the player off its path.
            d.fixtures[0].isSensor = true;
            d.payload = contactPayload(Attr::ItemScore, Attr2::Normal);
            (void)ph.addBody(gem.id(), d);
        }
        for (int i = 0; i < kRiders; ++i) {
            const Placement p = riderStart(i);
            DisplayObject body = display::newCircle({}, p.x, p.y, 10);
            BodyDef d;
            d.fixtures.push_back(FixtureDef::circle(10).with(0.5, 1, 0, i == 0 ? kPlayer : kEnemy));
            d.isSleepingAllowed = false;
            const BodyId id = ph.addBody(body.id(), d);
            // The callback captures this, so the world has to stay where it was constructed;
            // copying or moving it would leave the listeners counting into the old object.
            ph.setCollisionListener(id, [this](const CollisionEvent& e) {
                if (e.phase == ContactPhase::Began) ++begins;
            });
            riders.push_back(id);
            feelers.emplace_back();
            for (int k = 0; k < kFeelers; ++k) {
                // The origin is only a placeholder: frame() moves the feelers to their arc before
                // the first step.
                DisplayObject f = display::newCircle({}, 0, 0, 1);
                BodyDef fd;
                fd.fixtures.push_back(FixtureDef::circle(1).with(0.5, 1, 0.15, kJudge));
                const BodyId fid = ph.addBody(f.id(), fd);
                ph.setCollisionListener(fid, [this](const CollisionEvent& e) {
                    if (e.phase == ContactPhase::Began && isGround(e.otherPayload)) ++begins;
                });
                feelers.back().push_back(f);
            }
        }
    }

    void frame() {
        for (int i = 0; i < kRiders; ++i) {
            const BodyId id = riders[i];
            DisplayObject body = ph.objectOf(id);
            // Resets at x > 7800, which leaves 200 units of road for the feelers reaching 45
            // ahead. Only the position changes, so the vertical speed carries over, and the
            // feelers placed below already use the new position.
            if (body.x() > courseEnd() - 200) {
                const Placement p = riderStart(i);
                body.setPosition(p.x, p.y);
            }
            const display::Vec2 v = ph.linearVelocity(id);
            // Only the horizontal part is forced; keeping v.y leaves falling and bouncing to the
            // simulation.
            ph.setLinearVelocity(id, kSpeed, v.y);
            for (int k = 0; k < kFeelers; ++k) {
                const Placement p = feelerAt(body.x(), body.y(), kSpeed, v.y, k);
                feelers[i][k].setPosition(p.x, p.y);
            }
        }
        ph.stepFrame();
    }
};

void BM_PhysicsFrameWrapper(benchmark::State& state) {
    WrapperWorld w;
    for (auto _ : state) w.frame();
    state.counters["bodies"] = static_cast<double>(w.ph.bodyCount());
    state.counters["begins/frame"] = benchmark::Counter(static_cast<double>(w.begins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsFrameWrapper);

// ---- bare Box2D ----------------------------------------------------------------------------

struct CountingListener : b2ContactListener {
    long long begins = 0;
    void BeginContact(b2Contact* c) override {
        // Riders hear every begin, feelers only those with the ground (category 1, static).
        const b2Fixture* a = c->GetFixtureA();
        const b2Fixture* b = c->GetFixtureB();
        // Both fixtures are checked because Box2D gives them in no order to rely on, and because a
        // contact between two riders counts twice, just as both riders' listeners would hear it in
        // the wrapper world.
        for (const b2Fixture* f : {a, b}) {
            const std::uint16_t cat = f->GetFilterData().categoryBits;
            if (cat == kPlayer.categoryBits || cat == kEnemy.categoryBits) ++begins;
            if (cat == kJudge.categoryBits) ++begins;
        }
    }
};

struct BareWorld {
    b2World world{b2Vec2(0, 50)};
    CountingListener listener;
    std::vector<b2Body*> riders;
    std::vector<std::vector<b2Body*>> feelers;
    std::vector<Placement> shown;  // what the display objects would receive after the step

    // Box2D works in metres and floats, so positions pass through here on the way in and through
    // toUnits on the way out.
    static b2Vec2 m(double x, double y) { return b2Vec2(static_cast<float>(toMetres(x)), static_cast<float>(toMetres(y))); }

    b2Body* make(b2BodyType type, double x, double y, double angleDeg, const b2Shape& shape, float density,
                 float friction, float bounce, Filter filter, bool sensor = false, bool allowSleep = true) {
        b2BodyDef bd;
        bd.type = type;
        bd.position = m(x, y);
        bd.angle = static_cast<float>(toRadians(angleDeg));
        bd.allowSleep = allowSleep;
        b2Body* b = world.CreateBody(&bd);
        b2FixtureDef fd;
        // The pointer has to be valid only until CreateFixture, which clones the shape; that is
        // why callers can pass local shapes.
        fd.shape = &shape;
        fd.density = density;
        fd.friction = friction;
        fd.restitution = bounce;
        fd.filter.categoryBits = filter.categoryBits;
        fd.filter.maskBits = filter.maskBits;
        fd.isSensor = sensor;
        b->CreateFixture(&fd);
        return b;
    }

    BareWorld() {
        // Box2D keeps this pointer, so a BareWorld must not be copied or moved once built.
        world.SetContactListener(&listener);
        world.SetContinuousPhysics(true);
        for (int i = 0; i < kSegments; ++i) {
            const double x1 = i * kSegmentLength, x2 = x1 + kSegmentLength;
            const double y1 = groundY(x1), y2 = groundY(x2);
            const double len = std::hypot(x2 - x1, y2 - y1);
            b2PolygonShape box;
            // SetAsBox takes half extents: len / 2 and 2.5 give the same box as the wrapper's len
            // by 5.
            box.SetAsBox(static_cast<float>(toMetres(len / 2)), static_cast<float>(toMetres(2.5)));
            make(b2_staticBody, (x1 + x2) / 2, (y1 + y2) / 2, toDegrees(std::atan2(y2 - y1, x2 - x1)), box, 0.5f, 1,
                 0.15f, kNormal);
        }
        for (int i = 0; i < kGems; ++i) {
            const double x = 300 + 350 * i;
            b2CircleShape c;
            c.m_radius = static_cast<float>(toMetres(20));
            make(b2_staticBody, x, groundY(x) - 40, 0, c, 0, 0, 0, kScore, true);
        }
        for (int i = 0; i < kRiders; ++i) {
            const Placement p = riderStart(i);
            b2CircleShape c;
            c.m_radius = static_cast<float>(toMetres(10));
            riders.push_back(make(b2_dynamicBody, p.x, p.y, 0, c, 0.5f, 1, 0, i == 0 ? kPlayer : kEnemy, false, false));
            feelers.emplace_back();
            for (int k = 0; k < kFeelers; ++k) {
                b2CircleShape fc;
                fc.m_radius = static_cast<float>(toMetres(1));
                feelers.back().push_back(make(b2_dynamicBody, 0, 0, 0, fc, 0.5f, 1, 0.15f, kJudge));
            }
        }
        // Sized once for 5 × 21 = 105 placements, so frame() writes by index and never allocates
        // here.
        shown.resize(kRiders * (kFeelers + 1));
    }

    void frame() {
        for (int i = 0; i < kRiders; ++i) {
            b2Body* r = riders[i];
            if (toUnits(r->GetPosition().x) > courseEnd() - 200) {
                const Placement p = riderStart(i);
                r->SetTransform(m(p.x, p.y), r->GetAngle());
            }
            const b2Vec2 v = r->GetLinearVelocity();
            r->SetLinearVelocity(b2Vec2(static_cast<float>(toMetres(kSpeed)), v.y));
            const double x = toUnits(r->GetPosition().x), y = toUnits(r->GetPosition().y);
            for (int k = 0; k < kFeelers; ++k) {
                const Placement p = feelerAt(x, y, kSpeed, toUnits(v.y), k);
                feelers[i][k]->SetTransform(m(p.x, p.y), 0);
                // SetTransform does not wake a body, and feelers are allowed to sleep; a sleeping
                // one would be left out of the step and could miss its ground contacts.
                feelers[i][k]->SetAwake(true);
            }
        }
        world.Step(1.0f / kFps, 8, 3);
        std::size_t n = 0;
        for (int i = 0; i < kRiders; ++i) {
            // Reading each position back stands for the wrapper's update of its display objects. A
            // rider comes first, then its 20 feelers, so rider i sits at index 21 × i.
            shown[n++] = {toUnits(riders[i]->GetPosition().x), toUnits(riders[i]->GetPosition().y)};
            for (b2Body* f : feelers[i]) shown[n++] = {toUnits(f->GetPosition().x), toUnits(f->GetPosition().y)};
        }
    }
};

void BM_PhysicsFrameBareBox2D(benchmark::State& state) {
    BareWorld w;
    for (auto _ : state) w.frame();
    benchmark::DoNotOptimize(w.shown.data());
    // 200 segments + 20 gems + 5 riders + 100 feelers = 325; a different figure from the wrapper's
    // would mean the worlds no longer match.
    state.counters["bodies"] = static_cast<double>(w.world.GetBodyCount());
    state.counters["begins/frame"] =
        benchmark::Counter(static_cast<double>(w.listener.begins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsFrameBareBox2D);

}  // namespace
