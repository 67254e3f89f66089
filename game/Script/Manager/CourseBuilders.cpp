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
#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/CourseManager.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics.hpp"

using engine::DisplayObject;
using engine::physics::BodyDef;
using engine::physics::BodyType;
using engine::physics::FixtureDef;

namespace {

constexpr double HOLE_SIDE_LENGTH = 10000;
constexpr double FILL_HEIGHT = 1920;

// Gem tint rows 1..3 (blue, orange, brown) and big-gem rows 1..3 (blue, orange, gold).
constexpr double GEM_COLORS[3][3] = {{0, 0.52, 0.78}, {1, 0.4, 0}, {0.5, 0.3, 0}};
constexpr double BIG_GEM_COLORS[3][3] = {{0, 0.52, 0.78}, {1, 0.4, 0}, {0.9, 0.7, 0.1}};
constexpr int GROW_ITEM_CHANCE = 25;


bool skillArmed(int id) { return static_cast<int>(SaveData::getSkillNo()) == id; }

DisplayObject newPicture(DisplayObject parent, const std::string& name, double x, double y, double scale) {
    DisplayObject picture = engine::display::newImage(parent, std::string(GameConst::IMAGE_DIR) + name);
    picture.setPosition(x, y);
    picture.setScale(scale, scale);
    return picture;
}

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

}  // namespace

struct CourseManager::BuildersImpl {
    // The kind, variant and material of a new piece from its segment; `previous` is the newest
    // piece of the same list (or nullptr).
    struct Material {
        Attr attr = Attr::Ground;
        Attr2 attr2 = Attr2::Normal;
        double friction = 1;
        double bounce = 0.15;
    };
    static Material materialOf(const Segment& seg, const std::vector<GroundPiece>& list) {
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
    static DisplayObject grassRow(CourseManager& c, DisplayObject parent, const Segment& seg, double gx, double gy,
                                  const char* picture, bool seaweed) {
        engine::Random& random = engine::Runtime::active().random();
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
    static void markContinued(std::vector<GroundPiece>& list) {
        if (list.size() > 1 && list.back().attr == Attr::Ground) list.back().continueGround = true;
    }

    // The invisible segment rectangle with its static body.
    static void addSegment(GroundPiece& p, const Segment& seg, const Material& m) {
        p.object = engine::display::newRect(p.wholeLayer, p.x, p.y, seg.length, 5);
        p.object.setRotation(seg.rotation);
        p.object.setAlpha(0);
        BodyDef def;
        def.type = BodyType::Static;
        def.fixtures.push_back(FixtureDef::box(seg.length, 5).with(0.5, m.friction, m.bounce,
                                                                  PhysicsConst::NORMAL_FILTER));
        def.payload = contactPayload({.attr = p.attr, .attr2 = p.attr2, .id = p.id});
        p.body = engine::Runtime::active().physics().addBody(p.object.id(), def);
    }

    // Removes every piece but the newest whose right end lies left of `limitScreenX`, with its
    // group and everything in it.
    static void despawn(CourseManager& c, std::vector<GroundPiece>& list, double limitScreenX) {
        if (list.size() < 2) return;
        const DisplayObject layer = c.m_s.worldGroup->courseLayer;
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

    // The ground fill of a road piece while a steep-slope stretch runs: moved up 10 px, with the
    // top corner on the low side lowered so that the top follows the slope. The shape is a
    // rectangle plus a strip along the sloped top, clipped to the fill's columns.
    static DisplayObject steepFill(DisplayObject parent, double mx, double top, double width, double rotation,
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

    // The ceiling or the sea surface over a road piece (see createCeiling / createSeaSurface).
    static std::optional<GroundPiece> shadow(CourseManager& c, PieceList kind, double dx, double dy,
                                             const ShadowOptions& options) {
        CourseState& s = c.m_s;
        const bool ceiling = kind == PieceList::Ceiling;
        bool& stretch = ceiling ? s.isCave : s.isSea;
        bool& builtLast = ceiling ? s.ceilingBuiltLast : s.seaBuiltLast;
        std::vector<GroundPiece>& list = ceiling ? s.ceilingPieces : s.seaPieces;
        const DisplayObject layer = s.worldGroup->courseLayer;

        const double x1 = options.x.value_or(s.cursor.x);
        const double x2 = x1 + dx;
        if (s.itemEndMetre && *s.itemEndMetre * 20 <= x2) {
            // This piece reaches the end of the stretch.
            stretch = false;
            if (!ceiling) s.scenery.push_back(newPicture(layer, "item_sea_end.png", (x1 + x2) / 2, s.cursor.y - 49, 1));
        }
        const double y1 = options.y.value_or(s.cursor.y - (ceiling ? 200 : 300));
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

        const bool grown = ceiling && CourseLinks::getGrowStatus();
        GroundPiece p;
        p.list = kind;
        p.wholeLayer = engine::display::newGroup(layer);
        p.x1 = seg.x1;
        p.y1 = seg.y1;
        p.x2 = seg.x2;
        p.y2 = seg.y2;
        p.length = seg.length;
        p.rotation = seg.rotation;
        p.x = seg.midX();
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
                shadow(c, kind, width, 0, nest);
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
            p.grasses = grassRow(c, p.wholeLayer, seg, x1, grassY, "ground_grass2.png", false);
            markContinued(list);
        }

        p.id = s.pieceId++;
        addSegment(p, seg, m);

        if (ceiling && seg.rotation == 0) {
            // A spike under every level ceiling piece, behind everything else of the course.
            const double d = GameData::scoreDistance;
            const int odds = d > 3000 ? 3 : d > 2000 ? 4 : 6;
            const bool drops = engine::Runtime::active().random().integer(odds) == 1;
            CourseObject spike;
            spike.object = newPicture(layer, skillArmed(Skill::WEIRDER_CAVE) ? "eff_trap2.png" : "eff_trap.png", p.x,
                                      p.y + 13, 0.3);
            spike.object.toBack();
            spike.attr = Attr::Ground;
            spike.attr2 = drops ? Attr2::Drop : Attr2::None;
            spike.isTrap = true;
            BodyDef def;
            def.type = BodyType::Static;
            def.fixtures.push_back(FixtureDef::box(20, 30).with(0.5, 1, 0, PhysicsConst::NORMAL_FILTER));
            def.payload = contactPayload({.attr = spike.attr, .attr2 = spike.attr2});
            spike.body = engine::Runtime::active().physics().addBody(spike.object.id(), def);
            c.addCourseObject(std::move(spike));
        }

        despawn(c, list, -200);
        list.push_back(p);
        c.hashPiece(p);
        return p;
    }

    // A gem body: a static circle of radius 20 that only the player's body meets.
    static void addGemBody(CourseObject& gem) {
        BodyDef def;
        def.type = BodyType::Static;
        def.fixtures.push_back(FixtureDef::circle(20).with(0, 0, 0, PhysicsConst::SCORE_ITEM_FILTER));
        def.payload = contactPayload({.attr = gem.attr, .attr2 = gem.attr2, .dropColor = gem.dropColor});
        gem.body = engine::Runtime::active().physics().addBody(gem.object.id(), def);
    }
};

GroundPiece CourseManager::createRoad(double dx, double dy) {
    if (m_s.isSea) createSeaSurface(dx, dy);
    const DisplayObject layer = m_s.worldGroup->courseLayer;
    GroundPiece p;
    p.list = PieceList::Road;
    p.wholeLayer = engine::display::newGroup(layer);
    const Segment seg = segmentFrom(m_s.cursor.x, m_s.cursor.y, dx, dy);
    p.x1 = seg.x1;
    p.y1 = seg.y1;
    p.x2 = seg.x2;
    p.y2 = seg.y2;
    p.length = seg.length;
    p.rotation = seg.rotation;
    p.x = seg.midX();
    p.y = seg.midY();
    const BuildersImpl::Material m = BuildersImpl::materialOf(seg, m_s.roadPieces);
    p.attr = m.attr;
    p.attr2 = m.attr2;

    if (p.attr == Attr::Ground) {
        const double width = std::abs(dx);
        if (m_s.steepSlope.is && seg.rotation != 0) {
            p.groundColor = BuildersImpl::steepFill(p.wholeLayer, p.x, p.y, width, seg.rotation, dx);
        } else {
            p.groundColor = engine::display::newRect(p.wholeLayer, p.x, p.y + FILL_HEIGHT / 2, width, FILL_HEIGHT);
            p.groundColor.setFillColor(0, 0, 0);
        }
        BuildersImpl::markContinued(m_s.roadPieces);
        p.grasses = BuildersImpl::grassRow(*this, p.wholeLayer, seg, seg.x1, seg.y1 + 5, "ground_grass.png", m_s.isSea);
    }

    if (m_s.isCave) createCeiling(dx, dy);

    m_s.cursor = {seg.x2, seg.y2};
    p.id = m_s.pieceId++;
    BuildersImpl::addSegment(p, seg, m);
    BuildersImpl::despawn(*this, m_s.roadPieces, -600);
    m_s.roadPieces.push_back(p);
    hashPiece(p);
    return p;
}

std::optional<GroundPiece> CourseManager::createCeiling(double dx, double dy, const ShadowOptions& options) {
    return BuildersImpl::shadow(*this, PieceList::Ceiling, dx, dy, options);
}

std::optional<GroundPiece> CourseManager::createSeaSurface(double dx, double dy, const ShadowOptions& options) {
    return BuildersImpl::shadow(*this, PieceList::Sea, dx, dy, options);
}

void CourseManager::moveCursor(double dx, double dy) {
    m_s.cursor.x += dx;
    m_s.cursor.y += dy;
}

void CourseManager::createHole(double width, double dy) {
    // The near side runs from 10 px below the ground line 10000 px down; the far side likewise
    // from (x + width, y + dy + 10); the cursor ends at (x + width, y + dy).
    moveCursor(0, 10);
    createRoad(0, HOLE_SIDE_LENGTH);
    moveCursor(width, dy - HOLE_SIDE_LENGTH);
    createRoad(0, HOLE_SIDE_LENGTH);
    moveCursor(0, -(HOLE_SIDE_LENGTH + 10));
}

std::optional<DisplayObject> CourseManager::createGem(double x, double y, const GemOptions& options) {
    if (m_s.isTitle) return std::nullopt;
    if (options.isBig && options.kind != "db" && GameData::superDropNum >= GameConst::MAX_BIG_GEM) return std::nullopt;

    engine::Runtime& rt = engine::Runtime::active();
    rt.random().reseed(static_cast<std::uint64_t>(rt.wallClock().now()));
    engine::Random& random = rt.random();
    const DisplayObject layer = m_s.worldGroup->courseLayer;

    if (options.isBig) {
        int chance = GROW_ITEM_CHANCE;
        const std::shared_ptr<CoursePlayer> player = m_s.player.lock();
        if (CourseLinks::getGrowStatus() || (player && player->isModel())) chance = 0;
        if (m_s.growBlock) {
            m_s.growBlock = false;
            chance = 0;
        }
        if (m_s.isCave) chance = 0;
        if (random.integer(1, 100) <= chance) {
            CourseObject grow;
            grow.object = newPicture(layer, "item_riderGrow.png", x, y - 10, 0.4);
            grow.attr = Attr::ItemScore;
            grow.attr2 = Attr2::None;
            grow.dropColor = 3;
            grow.type = CourseObjectType::KiGrow;
            BuildersImpl::addGemBody(grow);
            const DisplayObject made = grow.object;
            addCourseObject(std::move(grow));
            return made;
        }
    }

    m_s.gemColor = (m_s.gemColor + 1) % 3;
    const double scale = options.isLast ? 0.2 : options.isBig ? 0.4 : 0.1;
    CourseObject gem;
    gem.object = newPicture(layer, "item_score.png", x, y, scale);
    gem.attr = Attr::ItemScore;
    if (options.isBig) {
        if (static_cast<int>(SaveData::getTolviCurrentNo()) == 2) {
            int gold = 33;
            switch (static_cast<int>(SaveData::getTolviHaveNo(2))) {
            case 1: gold = 43; break;
            case 2: gold = 44; break;
            case 3: gold = 46; break;
            case 4: gold = 48; break;
            case 5: gold = 51; break;
            default: break;
            }
            m_s.gemColor = random.integer(1, 100) <= gold ? 2 : static_cast<int>(random.integer(0, 1));
        }
        if (skillArmed(Skill::DB_KIND_FIX)) m_s.gemColor = m_s.kindFixColors[random.integer(0, 1)];
        const double* row = BIG_GEM_COLORS[m_s.gemColor];
        gem.object.setFillColor(row[0], row[1], row[2]);
        gem.color = engine::display::Color::rgb(row[0], row[1], row[2]);
        gem.dropColor = m_s.gemColor + 1;
        gem.attr2 = Attr2::Big;
    } else {
        const double* row = GEM_COLORS[m_s.gemColor];
        gem.object.setFillColor(row[0], row[1], row[2]);
        gem.color = engine::display::Color::rgb(row[0], row[1], row[2]);
        if (options.isLast) {
            gem.attr2 = Attr2::Last;
            gem.scoreObjs = options.objs;
        } else {
            gem.attr2 = Attr2::Normal;
        }
    }
    BuildersImpl::addGemBody(gem);
    const DisplayObject made = gem.object;
    addCourseObject(std::move(gem));
    return made;
}
