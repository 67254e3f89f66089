// The course object's timed hazards and the cave blackout: crows during the propeller stretch,
// fish and rising bubbles during the sea stretch, falling rocks with falling big gems during the
// rockfall stretch, each a spawner on a repeating timer of the course's own timer registry; and
// the black rectangle that darkens the screen in a cave.
//
// Every timer, motion and tween here runs on the course's registries, so pause, resume and
// dispose of the course freeze, continue and end all of them. Motions are per frame as they
// stand (a speed of 3 is 3 world px each frame). A "screen x" of a spawn is the world x that
// lies at that screen x when the object is made.
#include "Script/Manager/CourseManager.hpp"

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
#include "Script/Model/Skill.hpp"
#include "engine/core/Runtime.hpp"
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

// The big-gem tint rows 1 blue, 2 orange, 3 gold (index = row − 1).
constexpr std::array<std::array<double, 3>, 3> BIG_GEM_COLORS{{
    {0, 0.52, 0.78},
    {1, 0.4, 0},
    {0.9, 0.7, 0.1},
}};

// Blackout target alphas: plain, with the rider skill "LIGHT", and the same two under the
// stage item BIGGER_LIGHTS.
constexpr double BLACKOUT_ALPHA = 0.97;
constexpr double BLACKOUT_ALPHA_LIGHT = 0.85;
constexpr double BLACKOUT_ALPHA_BIGGER = 0.8;
constexpr double BLACKOUT_ALPHA_BIGGER_LIGHT = 0.65;

std::string imagePath(const char* name) { return std::string(GameConst::IMAGE_DIR) + name; }

double sinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double cosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

engine::Random& rng() { return engine::Runtime::active().random(); }

// A whole number in [lo, hi] at even chance, as a double.
double randomWhole(int lo, int hi) { return static_cast<double>(rng().integer(lo, hi)); }

}  // namespace

struct CourseManager::HazardsImpl {
    // The world x that lies at screen x `screenX` now.
    static double worldXAtScreen(const CourseManager& c, double screenX) {
        return c.m_s.worldGroup->courseLayer.contentToLocal(screenX, 0).x;
    }

    // The player rider's picture, or nothing when the race has none (any more).
    static DisplayObject playerObject(const CourseManager& c) {
        const std::shared_ptr<CoursePlayer> player = c.m_s.player.lock();
        return player ? player->object() : DisplayObject{};
    }

    // A body on `object`: one box the size of the picture (or one circle of `radius`).
    static engine::physics::BodyId addBody(DisplayObject object, BodyType type, FixtureDef fixture,
                                           double density, double friction, double bounce,
                                           const PhysicsConst::CollisionFilter& filter, Attr attr, Attr2 attr2,
                                           int dropColor = 0) {
        BodyDef def;
        def.type = type;
        def.fixtures.push_back(fixture.with(density, friction, bounce, filter));
        ContactAttributes attributes;
        attributes.attr = attr;
        attributes.attr2 = attr2;
        attributes.dropColor = dropColor;
        def.payload = contactPayload(std::move(attributes));
        return engine::Runtime::active().physics().addBody(object.id(), def);
    }

    static FixtureDef pictureBox(DisplayObject object) { return FixtureDef::box(object.width(), object.height()); }

    // Registers a per-frame motion that unregisters itself once its object has been removed
    // (swept, or taken away with its layer), so no idle motion is left behind. `step` returns
    // false when the motion is over for good (it then unregisters too).
    template <class Step>
    static LoopHandle addMotion(CourseManager& c, DisplayObject object, Step step) {
        auto self = std::make_shared<LoopHandle>();
        *self = c.m_loops.add([&c, object, self, step = std::move(step)](const engine::FrameEvent&) mutable {
            if (!object.isValid() || !step()) c.m_loops.remove(*self);
        });
        return *self;
    }

    // ---- crows ------------------------------------------------------------------------------

    static void spawnCrow(CourseManager& c, double speed, int wave) {
        const DisplayObject player = playerObject(c);
        if (!player) return;
        const char* name =
            static_cast<int>(SaveData::getSkillNo()) == Skill::UGLIER_BIRDS ? "crow2.png" : "crow.png";
        const DisplayObject crow = engine::display::newImage(c.m_s.worldGroup->courseLayer, imagePath(name));
        const double startY = player.y() - 100;
        crow.setPosition(worldXAtScreen(c, randomWhole(700, 740)), startY);

        CourseObject o;
        o.object = crow;
        o.attr = Attr::Ground;
        o.attr2 = Attr2::Bird;
        o.body = addBody(crow, BodyType::Static, pictureBox(crow), 0.5, 1, 0, PhysicsConst::NORMAL_FILTER,
                         o.attr, o.attr2);
        double phase = 0;
        double amplitude = 100;
        o.loop = addMotion(c, crow, [crow, speed, wave, startY, phase, amplitude]() mutable {
            crow.setX(crow.x() - speed);
            if (wave >= 1) {
                phase = std::fmod(phase + 10, 360);
                if (wave == 2) amplitude += 1;
                crow.setY(startY + sinDeg(phase) * amplitude);
            }
            return true;
        });
        c.addCourseObject(std::move(o));
    }

    // ---- fish -------------------------------------------------------------------------------

    // Period (ms) and the range of the kind-1 speed (tenths of px per frame) of each tier.
    struct FishTier {
        double periodMs;
        int speedLo, speedHi;
    };
    static constexpr std::array<FishTier, 4> FISH_TIERS{{
        {1400, 8, 12},
        {1300, 10, 18},
        {1200, 16, 24},
        {1100, 20, 32},
    }};

    // The kind of the n-th fish (n from 1) of a spawner of this tier.
    static int drawFishKind(int tier, int n) {
        switch (tier) {
        case 1: return 1;
        case 2: return static_cast<int>(rng().integer(1, 2));
        case 3: return static_cast<int>(n < 17 ? rng().integer(1, 3) : rng().integer(1, 2));
        default: return static_cast<int>(n < 19 ? rng().integer(1, 4) : rng().integer(1, 2));
        }
    }

    static void spawnFish(CourseManager& c, int kind, double speed) {
        const DisplayObject layer = c.m_s.worldGroup->courseLayer;
        const double cursorY = c.m_s.cursor.y;
        static constexpr const char* PICTURES[] = {"sea_fish1.png", "sea_fish2.png", "sea_fish3.png",
                                                   "sea_fish4.png"};
        const DisplayObject fish = engine::display::newImage(layer, imagePath(PICTURES[kind - 1]));
        double screenX = 0;
        double y = 0;
        switch (kind) {
        case 1: screenX = randomWhole(680, 700); y = cursorY - randomWhole(150, 400); break;
        case 2: screenX = randomWhole(680, 700); y = cursorY - randomWhole(180, 400); break;
        case 3: screenX = 740; y = cursorY - randomWhole(70, 90); break;
        default: screenX = 660; y = cursorY - 30; break;
        }
        fish.setPosition(worldXAtScreen(c, screenX), y);
        const bool useSine = rng().integer(0, 1) == 0;
        const int wave = static_cast<int>(rng().integer(0, 2));

        CourseObject o;
        o.object = fish;
        o.attr = Attr::Ground;
        o.attr2 = (kind == 1 || kind == 3) ? Attr2::Fish : Attr2::KillFish;
        o.type = CourseObjectType::Fish;
        const auto& filter = PhysicsConst::ENEMY_FILTER;
        const FixtureDef box = pictureBox(fish);
        switch (kind) {
        case 1:
            o.body = wave == 0 ? addBody(fish, BodyType::Static, box, 0.1, 0.01, 0, filter, o.attr, o.attr2)
                               : addBody(fish, BodyType::Dynamic, box, 0.3, 0.01, 0.3, filter, o.attr, o.attr2);
            break;
        case 2:
            o.body = wave == 0 ? addBody(fish, BodyType::Static, box, 0.5, 1, 0, filter, o.attr, o.attr2)
                               : addBody(fish, BodyType::Dynamic, box, 0.5, 1, 0.3, filter, o.attr, o.attr2);
            break;
        case 3: o.body = addBody(fish, BodyType::Dynamic, box, 0.4, 0.01, 0.2, filter, o.attr, o.attr2); break;
        default: o.body = addBody(fish, BodyType::Dynamic, box, 1, 0, 0, filter, o.attr, o.attr2); break;
        }

        const double startY = y;
        double phase = 0;
        const auto curve = [useSine](double degrees) { return useSine ? sinDeg(degrees) : cosDeg(degrees); };
        switch (kind) {
        case 1:
            o.loop = addMotion(c, fish, [fish, speed, wave, startY, phase, amplitude = 30.0, curve]() mutable {
                fish.setX(fish.x() - speed);
                if (wave >= 1) {
                    phase = std::fmod(phase + randomWhole(1, 3), 360);
                    if (wave == 2) amplitude += 1;
                    fish.setY(startY + curve(phase) * amplitude);
                }
                return true;
            });
            break;
        case 2:
            o.loop = addMotion(c, fish, [fish, wave, startY, phase, amplitude = 28.0, curve]() mutable {
                fish.setX(fish.x() - randomWhole(10, 16) / 10);
                if (wave >= 1) {
                    phase = std::fmod(phase + randomWhole(0, 2), 360);
                    if (wave == 2) amplitude += 1;
                    fish.setY(startY + curve(phase) * amplitude);
                }
                return true;
            });
            break;
        case 3:
            o.loop = addMotion(c, fish, [fish, wave, startY, phase, amplitude = 10.0]() mutable {
                fish.setX(fish.x() - randomWhole(10, 16) / 10);
                phase = std::fmod(phase + randomWhole(0, 1), 360);
                if (wave == 2) amplitude += 0.5;
                fish.setY(startY + cosDeg(phase) * amplitude);
                return true;
            });
            break;
        default: break;  // kind 4 has no motion: it drops under gravity
        }
        c.addCourseObject(std::move(o));
    }

    // ---- bubbles ----------------------------------------------------------------------------

    static void spawnBubble(CourseManager& c, double rise) {
        const DisplayObject player = playerObject(c);
        if (!player) return;
        const DisplayObject bubble =
            engine::display::newImage(c.m_s.worldGroup->courseLayer, imagePath("sea_air.png"));
        const double x = worldXAtScreen(c, randomWhole(50, 680));
        bubble.setPosition(x, player.y() + randomWhole(480, 600));
        const double size = randomWhole(1, 4) * 0.1;
        bubble.setScale(size, size);
        bubble.setAlpha(size * 1.8);
        // Bubbles are not swept: one that has risen above the visible screen is removed with its
        // motion here, which changes nothing visible.
        addMotion(c, bubble, [bubble, rise]() {
            bubble.setY(bubble.y() - rise);
            if (bubble.contentBounds().yMax < engine::Runtime::active().screen().screenOriginY) {
                bubble.removeSelf();
                return false;
            }
            return true;
        });
    }

    // ---- rocks ------------------------------------------------------------------------------

    static void spawnRock(CourseManager& c, double screenX, double y) {
        const DisplayObject rock = engine::display::newImage(c.m_s.worldGroup->courseLayer, imagePath("rockfall.png"));
        rock.setPosition(worldXAtScreen(c, screenX), y);
        CourseObject o;
        o.object = rock;
        o.attr = Attr::Ground;
        o.attr2 = Attr2::Rockfall;
        o.body = addBody(rock, BodyType::Dynamic, pictureBox(rock), 0.2, 0.07, 0, PhysicsConst::NORMAL_FILTER,
                         o.attr, o.attr2);
        c.addCourseObject(std::move(o));
    }

    // Moves the world group by dy now and by the given offsets 100, 200 and 300 ms later.
    static void shake(CourseManager& c) {
        const DisplayObject group = c.m_s.worldGroup->group;
        group.setY(group.y() + 5);
        const std::array<std::pair<double, double>, 3> steps{{{100, -5}, {200, 5}, {300, -5}}};
        for (const auto& [delayMs, dy] : steps) {
            c.m_timers.set(delayMs, [group, dy = dy](const engine::TimerEvent&) { group.setY(group.y() + dy); }, 1);
        }
    }

    static void spawnFallingGem(CourseManager& c, std::size_t row, double playerY) {
        c.m_s.gemColor = (c.m_s.gemColor + 1) % 3;
        const auto& rgb = BIG_GEM_COLORS[static_cast<std::size_t>(c.m_s.gemColor)];
        const DisplayObject gem = engine::display::newImage(c.m_s.worldGroup->courseLayer, imagePath("item_score.png"));
        const double x = worldXAtScreen(c, FALLING_GEM_BASE_X[row] + randomWhole(1, 500)) + 60;
        const double y = playerY - (FALLING_GEM_BASE_HEIGHT[row] + randomWhole(1, 50));
        gem.setPosition(x, y);
        gem.setScale(0.4, 0.4);
        gem.setFillColor(rgb[0], rgb[1], rgb[2]);

        CourseObject o;
        o.object = gem;
        o.attr = Attr::ItemScore;
        o.attr2 = Attr2::Big;
        o.color = engine::display::Color::rgb(rgb[0], rgb[1], rgb[2]);
        o.dropColor = c.m_s.gemColor + 1;
        o.body = addBody(gem, BodyType::Dynamic, FixtureDef::circle(20), 0.2, 0.05, 0.3,
                         PhysicsConst::FALL_SCORE_FILTER, o.attr, o.attr2, o.dropColor);
        c.addCourseObject(std::move(o));
    }

    static void rockTick(CourseManager& c) {
        const DisplayObject player = playerObject(c);
        if (!player) return;
        const double playerY = player.y();
        spawnRock(c, 350, playerY - (700 - randomWhole(1, 50)));
        spawnRock(c, 750, playerY - (500 - randomWhole(1, 50)));
        shake(c);
        for (std::size_t row = 0; row < FALLING_GEM_BASE_X.size(); ++row) spawnFallingGem(c, row, playerY);
    }
};

// ---- operations --------------------------------------------------------------------------------

void CourseManager::startBirdAttack() {
    const double d = GameData::scoreDistance;
    double periodMs = 1000;
    double speed = 0;
    int wave = 0;
    if (d >= 1500) {
        periodMs = 600;
        speed = randomWhole(4, 6);
        wave = 2;
    } else if (d >= 800) {
        periodMs = 800;
        speed = randomWhole(3, 5);
        wave = 1;
    } else {
        speed = randomWhole(2, 3);
    }
    m_s.birdTimer.cancel();  // one crow spawner at a time
    m_s.birdTimer = m_timers.set(
        periodMs, [this, speed, wave](const engine::TimerEvent&) { HazardsImpl::spawnCrow(*this, speed, wave); }, 0);
}

void CourseManager::stopBirdAttack() {
    m_s.birdTimer.cancel();
    m_s.birdTimer = TimerHandle{};
}

void CourseManager::startFishAttack() {
    const int tier = static_cast<int>(engine::Runtime::active().random().integer(1, 4));
    const HazardsImpl::FishTier& row = HazardsImpl::FISH_TIERS[static_cast<std::size_t>(tier - 1)];
    const double speed = randomWhole(row.speedLo, row.speedHi) / 10;
    m_s.fishTimer.cancel();
    m_s.fishTimer = m_timers.set(
        row.periodMs,
        [this, tier, speed, n = 0](const engine::TimerEvent&) mutable {
            ++n;
            HazardsImpl::spawnFish(*this, HazardsImpl::drawFishKind(tier, n), speed);
        },
        0);
}

void CourseManager::stopFishAttack() {
    m_s.fishTimer.cancel();
    m_s.fishTimer = TimerHandle{};
}

void CourseManager::startSeaAir() {
    const double rise = randomWhole(3, 7);
    m_s.seaAirTimer.cancel();
    m_s.seaAirTimer =
        m_timers.set(1000, [this, rise](const engine::TimerEvent&) { HazardsImpl::spawnBubble(*this, rise); }, 0);
}

void CourseManager::stopSeaAir() {
    m_s.seaAirTimer.cancel();
    m_s.seaAirTimer = TimerHandle{};
}

void CourseManager::startRockAttack() {
    m_s.rockTimer.cancel();
    m_s.rockTimer = m_timers.set(1000, [this](const engine::TimerEvent&) { HazardsImpl::rockTick(*this); }, 0);
}

void CourseManager::stopRockAttack() {
    m_s.rockTimer.cancel();
    m_s.rockTimer = TimerHandle{};
}

void CourseManager::blackoutOn() {
    if (!m_s.topLayer) return;  // a course without a top layer (title mode) has nothing to darken
    const engine::Screen& screen = engine::Runtime::active().screen();
    // A second blackout (a crash in the cave after the first fell) replaces the one shown, so
    // the item's end removes the only rectangle there is; it starts from the alpha reached.
    double fromAlpha = 0;
    if (m_s.blackout) {
        fromAlpha = m_s.blackout.alpha();
        m_s.blackout.removeSelf();
    }
    // The whole content height and 10 px more above and below, as on the 960-high screen.
    const DisplayObject rect = engine::display::newRect(m_s.topLayer, screen.contentWidth / 2,
                                                        screen.contentHeight / 2, screen.contentWidth,
                                                        screen.contentHeight + 20);
    rect.setFillColor(0, 0, 0);
    rect.setAlpha(fromAlpha);

    const bool light = GameData::tolviSkillName && *GameData::tolviSkillName == "LIGHT";
    const bool bigger = static_cast<int>(SaveData::getSkillNo()) == Skill::BIGGER_LIGHTS;
    const double target = bigger ? (light ? BLACKOUT_ALPHA_BIGGER_LIGHT : BLACKOUT_ALPHA_BIGGER)
                                 : (light ? BLACKOUT_ALPHA_LIGHT : BLACKOUT_ALPHA);
    engine::TweenParams params;
    params.timeMs = 1000;
    params.easing = engine::easing::outExpo;
    params.to = {{Prop::Alpha, target}};
    m_transitions.to(rect, std::move(params));
    m_s.blackout = rect;
}
