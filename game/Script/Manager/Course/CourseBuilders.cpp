// The lowest builders of the course: road pieces, their two shadows (the cave ceiling and the
// sea surface), holes, the cursor move and the gem spawner.
//
// A piece is an invisible static segment (length × 5 px) with a row of grass pictures and a
// black fill, all inside the piece's own group so that they go together when the piece goes.
// A hole is two vertical 10000-px pieces with a gap between them.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Script/Data/GameConst.hpp"
#include "Script/Session.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Course/CourseBodies.hpp"
#include "Script/Manager/Course/CourseBuilders.hpp"
#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

using engine::DisplayObject;
using engine::physics::FixtureDef;

namespace {

constexpr double HOLE_SIDE_LENGTH = 10000;
constexpr double FILL_HEIGHT = 1920;

constexpr int GROW_ITEM_CHANCE = 25;

using CourseLook::newPicture;

// The segment from (x1, y1) by (dx, dy): its length, angle a (degrees, −180..180) and rotation.
struct Segment {
    double x1, y1, x2, y2;
    double length;
    double angle;
    double rotation;
    [[nodiscard]] bool isVertical() const { return std::abs(angle) == 90; }
    [[nodiscard]] double midX() const { return (x1 + x2) / 2; }
    [[nodiscard]] double midY() const { return (y1 + y2) / 2; }
};

Segment segmentFrom(double x1, double y1, double dx, double dy) {
    Segment s{};
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x1 + dx;
    s.y2 = y1 + dy;
    s.length = std::sqrt(dx * dx + dy * dy);
    s.angle = std::atan2(s.y1 - s.y2, s.x1 - s.x2) * 180.0 / 3.14159265358979323846;
    s.rotation = s.angle - 180;
    return s;
}

// A new piece of `list` along `seg`, its whole group made in `layer`: the segment's ends, length
// and rotation, and x at its middle (y is the caller's).
GroundPiece pieceAlong(PieceList list, DisplayObject layer, const Segment& seg) {
    GroundPiece p;
    p.list = list;
    p.wholeLayer = engine::display::newGroup(layer);
    p.x1 = seg.x1;
    p.y1 = seg.y1;
    p.x2 = seg.x2;
    p.y2 = seg.y2;
    p.length = seg.length;
    p.rotation = seg.rotation;
    p.x = seg.midX();
    return p;
}

// The kind, variant and material of a new piece from its segment; `previous` is the newest
// piece of the same list (or nullptr).
struct Material {
    Attr attr = Attr::Ground;
    Attr2 attr2 = Attr2::Normal;
    double friction = 1;
    double bounce = 0.15;
};
Material materialOf(const Segment& seg, const std::vector<GroundPiece>& list) {
    Material m;
    if (!seg.isVertical()) return m;
    m.friction = 0;
    if (seg.length == HOLE_SIDE_LENGTH) {
        m.attr = Attr::Cliff;
        m.bounce = 0.5;
        // The near side follows ground; the far side follows the near side.
        m.attr2 = (!list.empty() && list.back().attr == Attr::Ground) ? Attr2::Last : Attr2::First;
    } else {
        m.attr = seg.y2 < seg.y1 ? Attr::Wall : Attr::WallDown;
    }
    return m;
}

// The grass row of a ground piece: one picture every 10 px, the group turned like the piece.
DisplayObject grassRow(engine::Random& random, DisplayObject parent, const Segment& seg, double gx, double gy,
                              const char* picture, bool seaweed) {
    DisplayObject group = engine::display::newGroup(parent);
    const int n = static_cast<int>(std::floor(std::floor(seg.length) / 10));
    for (int i = 0; i <= n; ++i) {
        if (seaweed && random.integer(15) == 1) {
            const std::string name = "sea_wakame" + std::to_string(random.integer(1, 3)) + ".png";
            newPicture(group, name, 10.0 * i, -50, 0.4).setAlpha(0.7);
        }
        newPicture(group, picture, 10.0 * i, 0, 0.4);
    }
    group.setPosition(gx, gy);
    group.setRotation(seg.rotation);
    return group;
}

// Marks the newest piece of a list as continued when a ground piece follows it. The rule
// looks only once the list holds more than one piece, so a list's first piece (the start
// platform for roads) never carries the mark.
void markContinued(std::vector<GroundPiece>& list) {
    if (list.size() > 1 && list.back().attr == Attr::Ground) list.back().continueGround = true;
}

// The invisible segment rectangle with its static body.
void addSegment(engine::physics::Physics& physics, GroundPiece& p, const Segment& seg, const Material& m) {
    p.object = engine::display::newRect(p.wholeLayer, p.x, p.y, seg.length, 5);
    p.object.setRotation(seg.rotation);
    p.object.setAlpha(0);
    p.body = CourseBodies::staticBox(physics, p.object, seg.length, 5, 0.5, m.friction, m.bounce,
                                     contactPayload(p.attr, p.attr2, p.id));
}


// The ground fill of a road piece while a steep-slope stretch runs: moved up 10 px, with the
// top corner on the low side lowered so that the top follows the slope. The shape is a
// rectangle plus a strip along the sloped top, clipped to the fill's columns.
DisplayObject steepFill(DisplayObject parent, double mx, double top, double width, double rotation,
                               double dx) {
    top -= 10;
    double lowerLeft = 0, lowerRight = 0;
    if (rotation > -50)
        lowerLeft = dx * (-rotation) / 45;
    else
        lowerRight = dx * (360 + rotation) / 45;
    const double xl = mx - width / 2, xr = mx + width / 2;
    const double bottom = top + FILL_HEIGHT;
    DisplayObject group = engine::display::newGroup(parent);
    group.setClip(engine::display::Bounds{xl, top, xr, bottom});
    const double flatTop = top + std::max(lowerLeft, lowerRight);
    DisplayObject body = engine::display::newRect(group, mx, (flatTop + bottom) / 2, width, bottom - flatTop);
    body.setFillColor(0, 0, 0);
    const double rise = lowerRight - lowerLeft;
    if (rise != 0) {
        const double phi = std::atan2(rise, width);
        const double thickness = std::abs(rise) + 2;
        const double length = std::hypot(width, rise) + 2 * std::abs(rise) + 4;
        const double cx = mx - std::sin(phi) * thickness / 2;
        const double cy = top + (lowerLeft + lowerRight) / 2 + std::cos(phi) * thickness / 2;
        DisplayObject strip = engine::display::newRect(group, cx, cy, length, thickness);
        strip.setRotation(phi * 180.0 / 3.14159265358979323846);
        strip.setFillColor(0, 0, 0);
    }
    return group;
}


// A gem body: a static circle of radius 20 that only the player's body meets.
void addGemBody(engine::physics::Physics& physics, CourseObject& gem) {
    gem.body = CourseBodies::addStatic(physics, gem.object,
                                       FixtureDef::circle(20).with(0, 0, 0, PhysicsConst::SCORE_ITEM_FILTER),
                                       contactPayload(gem.attr, gem.attr2, 0, gem.dropColor));
}

}  // namespace

CourseBuilders::CourseBuilders(const Parts& parts)
    : m_rt(parts.rt),
      m_run(parts.run),
      m_world(parts.world),
      m_isTitle(parts.isTitle),
      m_stretch(parts.stretch),
      m_objects(parts.objects),
      m_gemColors(parts.gemColors),
      m_player(parts.player) {
    if (CourseLook::isArmed(Skill::DB_KIND_FIX)) {
        engine::Random& random = m_rt.random();
        const int first = static_cast<int>(random.integer(0, 2));
        const int other = static_cast<int>(random.integer(0, 1));
        // The second colour is one of the two indices other than the first.
        const int second = (first + 1 + other) % 3;
        m_kindFixColors = {first, second};
    }
}

const GroundPiece* CourseBuilders::findPiece(int id) const {
    for (const auto* list : {&m_roadPieces, &m_ceilingPieces, &m_seaPieces})
        for (const GroundPiece& piece : *list)
            if (piece.id == id) return &piece;
    return nullptr;
}

// Removes every piece but the newest whose right end lies left of `limitScreenX`, with its
// group and everything in it.
void CourseBuilders::despawn(std::vector<GroundPiece>& list, double limitScreenX) const {
    if (list.size() < 2) return;
    const DisplayObject layer = m_world->courseLayer;
    const std::size_t newest = list.size() - 1;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        GroundPiece& p = list[i];
        bool gone = false;
        if (i != newest) {
            if (!p.object.isValid()) {
                gone = true;  // its group went with the course layer's owner
            } else {
                const double halfWidth = p.object.contentBounds().width() / 2;
                gone = layer.localToContent(p.x + halfWidth, p.y).x < limitScreenX;
            }
        }
        if (gone) {
            p.wholeLayer.removeSelf();
        } else {
            if (kept != i) list[kept] = std::move(p);
            ++kept;
        }
    }
    list.resize(kept);
}

// The ceiling or the sea surface over a road piece (see createCeiling / createSeaSurface).
std::optional<GroundPiece> CourseBuilders::shadow(PieceList kind, double dx, double dy, const ShadowOptions& options) {
    CourseStretch& s = m_stretch;
    const bool ceiling = kind == PieceList::Ceiling;
    bool& stretch = ceiling ? s.isCave : s.isSea;
    bool& builtLast = ceiling ? m_ceilingBuiltLast : m_seaBuiltLast;
    std::vector<GroundPiece>& list = ceiling ? m_ceilingPieces : m_seaPieces;
    const DisplayObject layer = m_world->courseLayer;

    const double x1 = options.x.value_or(m_cursor.x);
    const double x2 = x1 + dx;
    if (s.itemEndMetre && *s.itemEndMetre * 20 <= x2) {
        // This piece reaches the end of the stretch.
        stretch = false;
        if (!ceiling) m_objects.addScenery(newPicture(layer, "item_sea_end.png", (x1 + x2) / 2, m_cursor.y - 49, 1));
    }
    const double y1 = options.y.value_or(m_cursor.y - (ceiling ? 200 : 300));
    const Segment seg = segmentFrom(x1, y1, dx, dy);

    // Vertical pieces only continue a chain that is being built: never the first piece of a
    // stretch, never after a refused piece.
    if (seg.isVertical() && !(builtLast && stretch)) {
        builtLast = false;
        return std::nullopt;
    }
    // The piece that ends the stretch leaves the memory clear, so that the next stretch of
    // this kind, however much later, starts like the first one: not with a vertical piece.
    builtLast = stretch;

    const bool grown = ceiling && m_run.getGrowStatus();
    GroundPiece p = pieceAlong(kind, layer, seg);
    p.y = seg.midY() - (ceiling ? (grown ? 120 : 20) : 300);
    const Material m = materialOf(seg, list);
    p.attr = m.attr;
    p.attr2 = m.attr2;
    if (m.attr == Attr::Cliff) p.y = seg.midY() - (ceiling ? (grown ? 10130 : 10030) : 10310);

    // A hole narrower than 500 px gets a level piece across it at the height of the line
    // before the hole; over a wider hole the shadow stays open. A bridge needs a width:
    // where two holes follow each other, the second one's near side counts as a far side
    // (the piece before it is not ground), and a bridge of length 0 would get no body and
    // make the next bridge start from its own end, 10010 px above the line.
    if (!options.isNest && list.size() > 2 && list.back().attr == Attr::Cliff && list.back().attr2 == Attr2::First) {
        const GroundPiece& nearSide = list[list.size() - 2];
        const double width = list.back().x2 - nearSide.x2;
        if (width > 0 && width < 500) {
            ShadowOptions nest;
            nest.x = nearSide.x2;
            nest.y = nearSide.y2 - 10010;
            nest.isNest = true;
            shadow(kind, width, 0, nest);
        }
    }

    if (p.attr == Attr::Ground) {
        const double width = std::abs(dx);
        p.groundColor = engine::display::newRect(p.wholeLayer, p.x, p.y - FILL_HEIGHT / 2, width, FILL_HEIGHT);
        p.groundColor.setFillColor(0, 0, 0);
        if (!ceiling) {
            p.groundColor0 =
                engine::display::newRect(p.wholeLayer, p.x, p.y - FILL_HEIGHT / 2, width, FILL_HEIGHT);
            p.groundColor0.setFillColor(0, 0, 0);
        }
        const double grassY = y1 - (ceiling ? (grown ? 125 : 25) : 305);
        p.grasses = grassRow(m_rt.random(), p.wholeLayer, seg, x1, grassY, "ground_grass2.png", false);
        markContinued(list);
    }

    p.id = m_pieceId++;
    addSegment(m_rt.physics(), p, seg, m);

    if (ceiling && seg.rotation == 0) {
        // A spike under every level ceiling piece, behind everything else of the course.
        const double d = GameData::active().scoreDistance;
        const int odds = d > 3000 ? 3 : d > 2000 ? 4 : 6;
        const bool drops = m_rt.random().integer(odds) == 1;
        CourseObject spike;
        spike.object = newPicture(layer, CourseLook::isArmed(Skill::WEIRDER_CAVE) ? "eff_trap2.png" : "eff_trap.png", p.x,
                                  p.y + 13, 0.3);
        spike.object.toBack();
        spike.attr = Attr::Ground;
        spike.attr2 = drops ? Attr2::Drop : Attr2::None;
        spike.isTrap = true;
        spike.body = CourseBodies::staticBox(m_rt.physics(), spike.object, 20, 30, 0.5, 1, 0,
                                             contactPayload(spike.attr, spike.attr2));
        m_objects.add(std::move(spike));
    }

    despawn(list, -200);
    list.push_back(p);
    m_objects.hashPiece(p);
    return p;
}

GroundPiece CourseBuilders::createRoad(double dx, double dy) {
    if (m_stretch.isSea) createSeaSurface(dx, dy);
    const DisplayObject layer = m_world->courseLayer;
    const Segment seg = segmentFrom(m_cursor.x, m_cursor.y, dx, dy);
    GroundPiece p = pieceAlong(PieceList::Road, layer, seg);
    p.y = seg.midY();
    const Material m = materialOf(seg, m_roadPieces);
    p.attr = m.attr;
    p.attr2 = m.attr2;

    if (p.attr == Attr::Ground) {
        const double width = std::abs(dx);
        if (m_stretch.steepSlope.is && seg.rotation != 0) {
            p.groundColor = steepFill(p.wholeLayer, p.x, p.y, width, seg.rotation, dx);
        } else {
            p.groundColor = engine::display::newRect(p.wholeLayer, p.x, p.y + FILL_HEIGHT / 2, width, FILL_HEIGHT);
            p.groundColor.setFillColor(0, 0, 0);
        }
        markContinued(m_roadPieces);
        p.grasses = grassRow(m_rt.random(), p.wholeLayer, seg, seg.x1, seg.y1 + 5, "ground_grass.png", m_stretch.isSea);
    }

    if (m_stretch.isCave) createCeiling(dx, dy);

    m_cursor = {seg.x2, seg.y2};
    p.id = m_pieceId++;
    addSegment(m_rt.physics(), p, seg, m);
    despawn(m_roadPieces, -600);
    m_roadPieces.push_back(p);
    m_objects.hashPiece(p);
    return p;
}

std::optional<GroundPiece> CourseBuilders::createCeiling(double dx, double dy, const ShadowOptions& options) {
    return shadow(PieceList::Ceiling, dx, dy, options);
}

std::optional<GroundPiece> CourseBuilders::createSeaSurface(double dx, double dy, const ShadowOptions& options) {
    return shadow(PieceList::Sea, dx, dy, options);
}

void CourseBuilders::moveCursor(double dx, double dy) {
    m_cursor.x += dx;
    m_cursor.y += dy;
}

void CourseBuilders::createHole(double width, double dy) {
    // The near side runs from 10 px below the ground line 10000 px down; the far side likewise
    // from (x + width, y + dy + 10); the cursor ends at (x + width, y + dy).
    moveCursor(0, 10);
    createRoad(0, HOLE_SIDE_LENGTH);
    moveCursor(width, dy - HOLE_SIDE_LENGTH);
    createRoad(0, HOLE_SIDE_LENGTH);
    moveCursor(0, -(HOLE_SIDE_LENGTH + 10));
}

std::optional<DisplayObject> CourseBuilders::createGem(double x, double y, const GemOptions& options) {
    if (m_isTitle) return std::nullopt;
    if (options.isBig && options.kind != "db" && GameData::active().superDropNum >= GameConst::MAX_BIG_GEM) return std::nullopt;

    engine::Runtime& rt = m_rt;
    rt.random().reseed(static_cast<std::uint64_t>(rt.wallClock().now()));
    engine::Random& random = rt.random();
    const DisplayObject layer = m_world->courseLayer;

    if (options.isBig) {
        int chance = GROW_ITEM_CHANCE;
        const std::shared_ptr<CoursePlayer> player = m_player.lock();
        if (m_run.getGrowStatus() || (player && player->isModel())) chance = 0;
        if (m_growBlock) {
            m_growBlock = false;
            chance = 0;
        }
        if (m_stretch.isCave) chance = 0;
        if (random.integer(1, 100) <= chance) {
            CourseObject grow;
            grow.object = newPicture(layer, "item_riderGrow.png", x, y - 10, 0.4);
            grow.attr = Attr::ItemScore;
            grow.attr2 = Attr2::None;
            grow.dropColor = 3;
            grow.type = CourseObjectType::KiGrow;
            addGemBody(m_rt.physics(), grow);
            const DisplayObject made = grow.object;
            m_objects.add(std::move(grow));
            return made;
        }
    }

    int colour = m_gemColors.next();
    const double scale = options.isLast ? 0.2 : options.isBig ? 0.4 : 0.1;
    CourseObject gem;
    gem.object = newPicture(layer, "item_score.png", x, y, scale);
    gem.attr = Attr::ItemScore;
    if (options.isBig) {
        if (static_cast<int>(SaveData::active().getTolviCurrentNo()) == 2) {
            int gold = 33;
            switch (static_cast<int>(SaveData::active().getTolviHaveNo(2))) {
            case 1: gold = 43; break;
            case 2: gold = 44; break;
            case 3: gold = 46; break;
            case 4: gold = 48; break;
            case 5: gold = 51; break;
            default: break;
            }
            colour = random.integer(1, 100) <= gold ? 2 : static_cast<int>(random.integer(0, 1));
        }
        if (CourseLook::isArmed(Skill::DB_KIND_FIX)) colour = m_kindFixColors[random.integer(0, 1)];
        m_gemColors.set(colour);
        const CourseLook::Rgb& row = CourseLook::BIG_GEM_COLORS[static_cast<std::size_t>(colour)];
        gem.object.setFillColor(row[0], row[1], row[2]);
        gem.color = engine::display::Color::rgb(row[0], row[1], row[2]);
        gem.dropColor = colour + 1;
        gem.attr2 = Attr2::Big;
    } else {
        const CourseLook::Rgb& row = CourseLook::GEM_COLORS[static_cast<std::size_t>(colour)];
        gem.object.setFillColor(row[0], row[1], row[2]);
        gem.color = engine::display::Color::rgb(row[0], row[1], row[2]);
        if (options.isLast) {
            gem.attr2 = Attr2::Last;
            gem.scoreObjs = options.objs;
        } else {
            gem.attr2 = Attr2::Normal;
        }
    }
    addGemBody(m_rt.physics(), gem);
    const DisplayObject made = gem.object;
    m_objects.add(std::move(gem));
    return made;
}
