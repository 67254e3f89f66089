// The course's timed hazards and the cave blackout: crows during the propeller stretch,
// fish and rising bubbles during the sea stretch, falling rocks with falling big gems during the
// rockfall stretch, each a spawner on a repeating timer of the course's own timer registry; and
// the black rectangle that darkens the screen in a cave.
//
// Every timer, motion and tween here runs on the course's registries, so pause, resume and
// dispose of the course freeze, continue and end all of them. Motions are per frame as they
// stand (a speed of 3 is 3 world px each frame). A "screen x" of a spawn is the world x that
// lies at that screen x when the object is made.
#include "Script/Manager/Course/CourseHazards.hpp"
#include "Script/Session.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;
using engine::physics::BodyDef;
using engine::physics::BodyType;
using engine::physics::FixtureDef;

namespace {

// Screen-x bases and height bases of the three falling big gems of each rock tick.
constexpr std::array<double, 3> FALLING_GEM_BASE_X{280, 280, 280};
constexpr std::array<double, 3> FALLING_GEM_BASE_HEIGHT{600, 600, 800};

// Blackout target alphas: plain, with the rider skill "LIGHT", and the same two under the
// stage item BIGGER_LIGHTS.
constexpr double BLACKOUT_ALPHA = 0.97;
constexpr double BLACKOUT_ALPHA_LIGHT = 0.85;
constexpr double BLACKOUT_ALPHA_BIGGER = 0.8;
constexpr double BLACKOUT_ALPHA_BIGGER_LIGHT = 0.65;

std::string imagePath(const char* name) { return std::string(GameConst::IMAGE_DIR) + name; }

double sinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double cosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

// A whole number in [lo, hi] at even chance, as a double.
double randomWhole(engine::Random& rng, int lo, int hi) { return static_cast<double>(rng.integer(lo, hi)); }

// A body on `object`: one box the size of the picture (or one circle of `radius`).
engine::physics::BodyId addBody(engine::physics::Physics& physics, DisplayObject object, BodyType type, FixtureDef fixture, double density,
                                double friction, double bounce, const PhysicsConst::CollisionFilter& filter, Attr attr,
                                Attr2 attr2, int dropColor = 0) {
    BodyDef def;
    def.type = type;
    def.fixtures.push_back(fixture.with(density, friction, bounce, filter));
    ContactAttributes attributes;
    attributes.attr = attr;
    attributes.attr2 = attr2;
    attributes.dropColor = dropColor;
    def.payload = contactPayload(std::move(attributes));
    return physics.addBody(object.id(), def);
}

FixtureDef pictureBox(DisplayObject object) { return FixtureDef::box(object.width(), object.height()); }

// Period (ms) and the range of the kind-1 speed (tenths of px per frame) of each tier.
struct FishTier {
    double periodMs;
    int speedLo, speedHi;
};
constexpr std::array<FishTier, 4> FISH_TIERS{{
    {1400, 8, 12},
    {1300, 10, 18},
    {1200, 16, 24},
    {1100, 20, 32},
}};

// The kind of the n-th fish (n from 1) of a spawner of this tier.
int drawFishKind(engine::Random& rng, int tier, int n) {
    switch (tier) {
    case 1: return 1;
    case 2: return static_cast<int>(rng.integer(1, 2));
    case 3: return static_cast<int>(n < 17 ? rng.integer(1, 3) : rng.integer(1, 2));
    default: return static_cast<int>(n < 19 ? rng.integer(1, 4) : rng.integer(1, 2));
    }
}

}  // namespace

CourseHazards::CourseHazards(const Parts& parts)
    : m_rt(parts.rt),
      m_world(parts.world),
      m_topLayer(parts.topLayer),
      m_timers(parts.timers),
      m_loops(parts.loops),
      m_transitions(parts.transitions),
      m_objects(parts.objects),
      m_gemColors(parts.gemColors),
      m_cursor(parts.cursor),
      m_player(parts.player) {}

// The world x that lies at screen x `screenX` now.
double CourseHazards::worldXAtScreen(double screenX) const {
    return m_world->courseLayer.contentToLocal(screenX, 0).x;
}

// The player rider's picture, or nothing when the race has none (any more).
DisplayObject CourseHazards::playerObject() const {
    const std::shared_ptr<CoursePlayer> player = m_player.lock();
    return player ? player->object() : DisplayObject{};
}

// Registers a per-frame motion that unregisters itself once its object has been removed
// (swept, or taken away with its layer), so no idle motion is left behind. `step` returns
// false when the motion is over for good (it then unregisters too).
template <class Step>
LoopHandle CourseHazards::addMotion(DisplayObject object, Step step) {
    auto self = std::make_shared<LoopHandle>();
    *self = m_loops.add([this, object, self, step = std::move(step)](const engine::FrameEvent&) mutable {
        if (!object.isValid() || !step()) m_loops.remove(*self);
    });
    return *self;
}

// ---- crows ------------------------------------------------------------------------------

void CourseHazards::spawnCrow(double speed, int wave) {
    const DisplayObject player = playerObject();
    if (!player) return;
    const char* name =
        CourseLook::isArmed(Skill::UGLIER_BIRDS) ? "crow2.png" : "crow.png";
    const DisplayObject crow = engine::display::newImage(m_world->courseLayer, imagePath(name));
    const double startY = player.y() - 100;
    crow.setPosition(worldXAtScreen(randomWhole(m_rt.random(), 700, 740)), startY);

    CourseObject o;
    o.object = crow;
    o.attr = Attr::Ground;
    o.attr2 = Attr2::Bird;
    o.body = addBody(m_rt.physics(), crow, BodyType::Static, pictureBox(crow), 0.5, 1, 0, PhysicsConst::NORMAL_FILTER,
                     o.attr, o.attr2);
    double phase = 0;
    double amplitude = 100;
    o.loop = addMotion(crow, [crow, speed, wave, startY, phase, amplitude]() mutable {
        crow.setX(crow.x() - speed);
        if (wave >= 1) {
            phase = std::fmod(phase + 10, 360);
            if (wave == 2) amplitude += 1;
            crow.setY(startY + sinDeg(phase) * amplitude);
        }
        return true;
    });
    m_objects.add(std::move(o));
}

// ---- fish -------------------------------------------------------------------------------



void CourseHazards::spawnFish(int kind, double speed) {
    const DisplayObject layer = m_world->courseLayer;
    const double cursorY = m_cursor.y;
    static constexpr const char* PICTURES[] = {"sea_fish1.png", "sea_fish2.png", "sea_fish3.png",
                                               "sea_fish4.png"};
    const DisplayObject fish = engine::display::newImage(layer, imagePath(PICTURES[kind - 1]));
    double screenX = 0;
    double y = 0;
    switch (kind) {
    case 1: screenX = randomWhole(m_rt.random(), 680, 700); y = cursorY - randomWhole(m_rt.random(), 150, 400); break;
    case 2: screenX = randomWhole(m_rt.random(), 680, 700); y = cursorY - randomWhole(m_rt.random(), 180, 400); break;
    case 3: screenX = 740; y = cursorY - randomWhole(m_rt.random(), 70, 90); break;
    default: screenX = 660; y = cursorY - 30; break;
    }
    fish.setPosition(worldXAtScreen(screenX), y);
    const bool useSine = m_rt.random().integer(0, 1) == 0;
    const int wave = static_cast<int>(m_rt.random().integer(0, 2));

    CourseObject o;
    o.object = fish;
    o.attr = Attr::Ground;
    o.attr2 = (kind == 1 || kind == 3) ? Attr2::Fish : Attr2::KillFish;
    o.type = CourseObjectType::Fish;
    const auto& filter = PhysicsConst::ENEMY_FILTER;
    const FixtureDef box = pictureBox(fish);
    switch (kind) {
    case 1:
        o.body = wave == 0 ? addBody(m_rt.physics(), fish, BodyType::Static, box, 0.1, 0.01, 0, filter, o.attr, o.attr2)
                           : addBody(m_rt.physics(), fish, BodyType::Dynamic, box, 0.3, 0.01, 0.3, filter, o.attr, o.attr2);
        break;
    case 2:
        o.body = wave == 0 ? addBody(m_rt.physics(), fish, BodyType::Static, box, 0.5, 1, 0, filter, o.attr, o.attr2)
                           : addBody(m_rt.physics(), fish, BodyType::Dynamic, box, 0.5, 1, 0.3, filter, o.attr, o.attr2);
        break;
    case 3: o.body = addBody(m_rt.physics(), fish, BodyType::Dynamic, box, 0.4, 0.01, 0.2, filter, o.attr, o.attr2); break;
    default: o.body = addBody(m_rt.physics(), fish, BodyType::Dynamic, box, 1, 0, 0, filter, o.attr, o.attr2); break;
    }

    const double startY = y;
    double phase = 0;
    const auto curve = [useSine](double degrees) { return useSine ? sinDeg(degrees) : cosDeg(degrees); };
    switch (kind) {
    case 1:
        o.loop = addMotion(fish, [fish, speed, wave, startY, phase, amplitude = 30.0, curve, rng = &m_rt.random()]() mutable {
            fish.setX(fish.x() - speed);
            if (wave >= 1) {
                phase = std::fmod(phase + randomWhole(*rng, 1, 3), 360);
                if (wave == 2) amplitude += 1;
                fish.setY(startY + curve(phase) * amplitude);
            }
            return true;
        });
        break;
    case 2:
        o.loop = addMotion(fish, [fish, wave, startY, phase, amplitude = 28.0, curve, rng = &m_rt.random()]() mutable {
            fish.setX(fish.x() - randomWhole(*rng, 10, 16) / 10);
            if (wave >= 1) {
                phase = std::fmod(phase + randomWhole(*rng, 0, 2), 360);
                if (wave == 2) amplitude += 1;
                fish.setY(startY + curve(phase) * amplitude);
            }
            return true;
        });
        break;
    case 3:
        o.loop = addMotion(fish, [fish, wave, startY, phase, amplitude = 10.0, rng = &m_rt.random()]() mutable {
            fish.setX(fish.x() - randomWhole(*rng, 10, 16) / 10);
            phase = std::fmod(phase + randomWhole(*rng, 0, 1), 360);
            if (wave == 2) amplitude += 0.5;
            fish.setY(startY + cosDeg(phase) * amplitude);
            return true;
        });
        break;
    default: break;  // kind 4 has no motion: it drops under gravity
    }
    m_objects.add(std::move(o));
}

// ---- bubbles ----------------------------------------------------------------------------

void CourseHazards::spawnBubble(double rise) {
    const DisplayObject player = playerObject();
    if (!player) return;
    const DisplayObject bubble =
        engine::display::newImage(m_world->courseLayer, imagePath("sea_air.png"));
    const double x = worldXAtScreen(randomWhole(m_rt.random(), 50, 680));
    bubble.setPosition(x, player.y() + randomWhole(m_rt.random(), 480, 600));
    const double size = randomWhole(m_rt.random(), 1, 4) * 0.1;
    bubble.setScale(size, size);
    bubble.setAlpha(size * 1.8);
    // Bubbles are not swept: one that has risen above the visible screen is removed with its
    // motion here, which changes nothing visible.
    addMotion(bubble, [bubble, rise, screen = &m_rt.screen()]() {
        bubble.setY(bubble.y() - rise);
        if (bubble.contentBounds().yMax < screen->screenOriginY) {
            bubble.removeSelf();
            return false;
        }
        return true;
    });
}

// ---- rocks ------------------------------------------------------------------------------

void CourseHazards::spawnRock(double screenX, double y) {
    const DisplayObject rock = engine::display::newImage(m_world->courseLayer, imagePath("rockfall.png"));
    rock.setPosition(worldXAtScreen(screenX), y);
    CourseObject o;
    o.object = rock;
    o.attr = Attr::Ground;
    o.attr2 = Attr2::Rockfall;
    o.body = addBody(m_rt.physics(), rock, BodyType::Dynamic, pictureBox(rock), 0.2, 0.07, 0, PhysicsConst::NORMAL_FILTER,
                     o.attr, o.attr2);
    m_objects.add(std::move(o));
}

// Moves the world group by dy now and by the given offsets 100, 200 and 300 ms later.
void CourseHazards::shake() {
    const DisplayObject group = m_world->group;
    group.setY(group.y() + 5);
    const std::array<std::pair<double, double>, 3> steps{{{100, -5}, {200, 5}, {300, -5}}};
    for (const auto& [delayMs, dy] : steps) {
        m_timers.set(delayMs, [group, dy = dy](const engine::TimerEvent&) { group.setY(group.y() + dy); }, 1);
    }
}

void CourseHazards::spawnFallingGem(std::size_t row, double playerY) {
    const int colour = m_gemColors.next();
    const auto& rgb = CourseLook::BIG_GEM_COLORS[static_cast<std::size_t>(colour)];
    const DisplayObject gem = engine::display::newImage(m_world->courseLayer, imagePath("item_score.png"));
    const double x = worldXAtScreen(FALLING_GEM_BASE_X[row] + randomWhole(m_rt.random(), 1, 500)) + 60;
    const double y = playerY - (FALLING_GEM_BASE_HEIGHT[row] + randomWhole(m_rt.random(), 1, 50));
    gem.setPosition(x, y);
    gem.setScale(0.4, 0.4);
    gem.setFillColor(rgb[0], rgb[1], rgb[2]);

    CourseObject o;
    o.object = gem;
    o.attr = Attr::ItemScore;
    o.attr2 = Attr2::Big;
    o.color = engine::display::Color::rgb(rgb[0], rgb[1], rgb[2]);
    o.dropColor = colour + 1;
    o.body = addBody(m_rt.physics(), gem, BodyType::Dynamic, FixtureDef::circle(20), 0.2, 0.05, 0.3,
                     PhysicsConst::FALL_SCORE_FILTER, o.attr, o.attr2, o.dropColor);
    m_objects.add(std::move(o));
}

void CourseHazards::rockTick() {
    const DisplayObject player = playerObject();
    if (!player) return;
    const double playerY = player.y();
    spawnRock(350, playerY - (700 - randomWhole(m_rt.random(), 1, 50)));
    spawnRock(750, playerY - (500 - randomWhole(m_rt.random(), 1, 50)));
    shake();
    for (std::size_t row = 0; row < FALLING_GEM_BASE_X.size(); ++row) spawnFallingGem(row, playerY);
}

// ---- operations --------------------------------------------------------------------------------

void CourseHazards::startBirdAttack() {
    const double d = GameData::active().scoreDistance;
    double periodMs = 1000;
    double speed = 0;
    int wave = 0;
    if (d >= 1500) {
        periodMs = 600;
        speed = randomWhole(m_rt.random(), 4, 6);
        wave = 2;
    } else if (d >= 800) {
        periodMs = 800;
        speed = randomWhole(m_rt.random(), 3, 5);
        wave = 1;
    } else {
        speed = randomWhole(m_rt.random(), 2, 3);
    }
    m_birdTimer.cancel();  // one crow spawner at a time
    m_birdTimer = m_timers.set(
        periodMs, [this, speed, wave](const engine::TimerEvent&) { spawnCrow(speed, wave); }, 0);
}

void CourseHazards::stopBirdAttack() {
    m_birdTimer.cancel();
    m_birdTimer = TimerHandle{};
}

void CourseHazards::startFishAttack() {
    const int tier = static_cast<int>(m_rt.random().integer(1, 4));
    const FishTier& row = FISH_TIERS[static_cast<std::size_t>(tier - 1)];
    const double speed = randomWhole(m_rt.random(), row.speedLo, row.speedHi) / 10;
    m_fishTimer.cancel();
    m_fishTimer = m_timers.set(
        row.periodMs,
        [this, tier, speed, n = 0](const engine::TimerEvent&) mutable {
            ++n;
            spawnFish(drawFishKind(m_rt.random(), tier, n), speed);
        },
        0);
}

void CourseHazards::stopFishAttack() {
    m_fishTimer.cancel();
    m_fishTimer = TimerHandle{};
}

void CourseHazards::startSeaAir() {
    const double rise = randomWhole(m_rt.random(), 3, 7);
    m_seaAirTimer.cancel();
    m_seaAirTimer =
        m_timers.set(1000, [this, rise](const engine::TimerEvent&) { spawnBubble(rise); }, 0);
}

void CourseHazards::stopSeaAir() {
    m_seaAirTimer.cancel();
    m_seaAirTimer = TimerHandle{};
}

void CourseHazards::startRockAttack() {
    m_rockTimer.cancel();
    m_rockTimer = m_timers.set(1000, [this](const engine::TimerEvent&) { rockTick(); }, 0);
}

void CourseHazards::stopRockAttack() {
    m_rockTimer.cancel();
    m_rockTimer = TimerHandle{};
}

void CourseHazards::blackoutOn() {
    if (!m_topLayer) return;  // a course without a top layer (title mode) has nothing to darken
    const engine::Screen& screen = m_rt.screen();
    // A second blackout (a crash in the cave after the first fell) replaces the one shown, so
    // the item's end removes the only rectangle there is; it starts from the alpha reached.
    double fromAlpha = 0;
    if (m_blackout) {
        fromAlpha = m_blackout.alpha();
        m_blackout.removeSelf();
    }
    // The whole content height and 10 px more above and below, as on the 960-high screen.
    const DisplayObject rect = engine::display::newRect(m_topLayer, screen.contentWidth / 2,
                                                        screen.contentHeight / 2, screen.contentWidth,
                                                        screen.contentHeight + 20);
    rect.setFillColor(0, 0, 0);
    rect.setAlpha(fromAlpha);

    const bool light = GameData::active().tolviSkillName && *GameData::active().tolviSkillName == "LIGHT";
    const bool bigger = CourseLook::isArmed(Skill::BIGGER_LIGHTS);
    const double target = bigger ? (light ? BLACKOUT_ALPHA_BIGGER_LIGHT : BLACKOUT_ALPHA_BIGGER)
                                 : (light ? BLACKOUT_ALPHA_LIGHT : BLACKOUT_ALPHA);
    engine::TweenParams params;
    params.timeMs = 1000;
    params.easing = engine::easing::outExpo;
    params.to = {{Prop::Alpha, target}};
    m_transitions.to(rect, std::move(params));
    m_blackout = rect;
}

void CourseHazards::blackoutOff() {
    if (!m_blackout) return;
    const DisplayObject shown = m_blackout;
    engine::TweenParams params;
    params.timeMs = 500;
    params.easing = engine::easing::outExpo;
    params.to = {{Prop::Alpha, 0}};
    params.onComplete = [this, shown](engine::NodeId) {
        shown.removeSelf();
        if (m_blackout == shown) m_blackout = DisplayObject{};
    };
    m_transitions.to(shown, std::move(params));
}
