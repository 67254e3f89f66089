// The realiser of chunk lists: turns the records the chooser wrote into world objects at the
// build cursor — road pieces, gaps and gems through the ground builders, and here the item
// sign, jump ramps, cannons, corn spikes and the jointed bridges — and the two picture choices
// it uses (the pot sign and the bridge planks).
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "Script/Data/GameConst.hpp"
#include "Script/Session.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Course/CourseBodies.hpp"
#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Manager/Course/CourseRealiser.hpp"
#include "Script/Manager/Course/CoursePiece.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Images.hpp"
#include "engine/physics/Physics.hpp"

using engine::DisplayObject;
using engine::physics::BodyDef;
using engine::physics::BodyType;
using engine::physics::FixtureDef;

namespace {

// The plank pictures' size (assets/sizes.json); a plank's body is this box.
constexpr double PLANK_WIDTH = 140;
constexpr double PLANK_HEIGHT = 24;

DisplayObject picture(DisplayObject parent, const std::string& name, double x, double y, double scale) {
    return DrawUtility::newImage(parent, name, x, y, scale, scale);
}

// A static box body on `object` with the given material and contact attributes.
engine::physics::BodyId staticBox(engine::physics::Physics& physics, DisplayObject object, double w, double h,
                                  double density, double friction, double bounce, const ContactAttributes& attributes,
                                  bool isSensor = false) {
    return CourseBodies::staticBox(physics, object, w, h, density, friction, bounce, contactPayload(attributes),
                                   isSensor);
}

// One plank of a bridge layout. Positions and anchors are offsets from the left road piece's
// midpoint; rotation in degrees. `slot` names the contact fields that keep the plank's two
// joints: 1 for joint1 and joint2, 3 for joint3 and joint4, 0 for none.
enum class PlankKind { Fixed, Breakable, OneInTwo };
struct Plank {
    PlankKind kind;
    double x, y;
    double rotation;
    double leftX, leftY;    // joint to the left road piece
    double rightX, rightY;  // joint to the right road piece
    int slot;
};

constexpr PlankKind F = PlankKind::Fixed;
constexpr PlankKind B = PlankKind::Breakable;

constexpr Plank LAYOUT1[] = {{PlankKind::OneInTwo, 125, 12, 0, 40, 15, 190, 15, 1}};
constexpr Plank LAYOUT2[] = {{B, 125, 40, 20, 40, 15, 190, 150, 1}, {F, 277, 40, -20, 40, 150, 190, 15, 0}};
constexpr Plank LAYOUT3[] = {{F, 125, 40, 20, 40, 15, 190, 150, 0}, {B, 277, 40, -20, 40, 150, 290, 15, 1}};
constexpr Plank LAYOUT4[] = {{F, 125, 40, 20, 40, 15, 290, 150, 0},
                             {B, 277, 65, 0, 40, -100, 190, -100, 1},
                             {F, 429, 40, -20, 40, 150, 290, 15, 0}};
constexpr Plank LAYOUT5[] = {{F, 125, 40, 20, 40, 15, 290, 150, 0},
                             {B, 277, 65, 0, 40, -100, 190, -100, 1},
                             {B, 429, 40, -20, 429, -100, 500, 15, 3}};
constexpr Plank LAYOUT6[] = {{B, 125, 40, 20, 40, 15, 290, 150, 1},
                             {B, 277, 65, 0, 40, -100, 190, -100, 1},
                             {F, 429, 40, -20, 277, -100, 350, 15, 0}};
constexpr Plank SCORE_BRIDGE_LEFT[] = {{F, 125, 40, 20, 40, 15, 290, 150, 0},
                                       {B, 277, 65, 0, 40, -100, 190, -100, 1},
                                       {B, 429, 65, 0, 429, -100, 500, -100, 3}};
constexpr Plank SCORE_BRIDGE_RIGHT[] = {{B, 105, 15, 0, 40, -100, 190, -100, 1},
                                        {B, 257, 15, 0, 429, -100, 500, -100, 3},
                                        {F, 409, -15, -20, 290, 150, 40, 15, 0}};

std::span<const Plank> layout(int k) {
    switch (k) {
    case 1: return LAYOUT1;
    case 2: return LAYOUT2;
    case 3: return LAYOUT3;
    case 4: return LAYOUT4;
    case 5: return LAYOUT5;
    default: return LAYOUT6;
    }
}

// The planks of a bridge between the left and the right road piece, in table order.
void buildPlanks(engine::physics::Physics& physics, const GroundPiece& left, const GroundPiece& right, std::span<const Plank> table,
                 const std::pair<std::string, std::string>& images, const CourseRandom& random, CourseObjects& objects) {
    const auto& [fixedName, breakableName] = images;
    const double lx = left.x;
    const double ly = left.y;
    for (const Plank& plank : table) {
        const bool breakable =
            plank.kind == PlankKind::Breakable || (plank.kind == PlankKind::OneInTwo && random.draw(1, 2) == 1);
        const DisplayObject object =
            picture(left.wholeLayer, breakable ? breakableName : fixedName, lx + plank.x, ly + plank.y, 1);
        object.setRotation(plank.rotation);
        BodyDef def;
        def.type = BodyType::Dynamic;
        def.fixtures.push_back(FixtureDef::box(PLANK_WIDTH, PLANK_HEIGHT).with(1, 1, 0.2, PhysicsConst::NORMAL_FILTER));
        ContactAttributes attributes;
        attributes.attr = Attr::Ground;
        attributes.attr2 = breakable ? Attr2::BridgeBom : Attr2::Bridge;
        def.payload = contactPayload(attributes);
        const engine::physics::BodyId body = physics.addBody(object.id(), def);
        const engine::physics::JointId toLeft =
            physics.addPivotJoint(left.body, body, lx + plank.leftX, ly + plank.leftY);
        const engine::physics::JointId toRight =
            physics.addPivotJoint(body, right.body, lx + plank.rightX, ly + plank.rightY);
        if (plank.slot != 0) {
            if (ContactAttributes* a = contactAttributes(physics, body)) {
                a->joints[static_cast<std::size_t>(plank.slot - 1)] = toLeft;
                a->joints[static_cast<std::size_t>(plank.slot)] = toRight;
            }
        }
        const std::int64_t values[] = {200,  // tells planks from pieces and objects
                                       static_cast<std::int64_t>(attributes.attr2),
                                       std::llround((lx + plank.x) * 1000), std::llround((ly + plank.y) * 1000),
                                       std::llround(plank.rotation * 1000)};
        objects.hashBytes(values, sizeof values);
    }
}

}  // namespace

CourseRealiser::CourseRealiser(const Parts& parts)
    : m_rt(parts.rt),
      m_run(parts.run),
      m_world(parts.world),
      m_stretch(parts.stretch),
      m_meters(parts.meters),
      m_builders(parts.builders),
      m_objects(parts.objects),
      m_random(parts.random) {}

// The item sign of the current item stretch, its label and the road under it.
void CourseRealiser::itemSign(const CoursePiece& piece) {
    CourseStretch& s = m_stretch;
    if (!s.itemCourse) {
        // Item records come only from the chooser, which sets the stretch first.
        engine::log::print("CourseManager: an item piece without an item stretch; building its road only");
        m_builders.createRoad(piece.xValue, 0);
        return;
    }
    const std::string item = s.itemCourse->item;
    const DisplayObject layer = m_world->courseLayer;
    const DisplayObject group = engine::display::newGroup(layer);
    const bool pot = item == "db" || item == "db2";
    std::string name;
    if (pot) {
        name = choosePotImage();
        GameData::active().dbImage = name;  // the player's bike shows it after pickup
    } else {
        name = "item_" + item + ".png";
    }

    const double cx = m_builders.cursor().x;
    const double cy = m_builders.cursor().y;
    const double signX = cx + 100;
    double signY = cy - 25, scale = 0.5, labelY = signY - 70, halfHeight = 25;
    if (item == "db") {
        signY = cy - 40;
        labelY = signY - 90;
        halfHeight = 40;
    } else if (item == "db2" && m_meters.allColours(2)) {
        signY = cy - 130;
        scale = 1.6;
        labelY = signY - 220;
        halfHeight = 170;
    } else if (item == "db2") {
        signY = cy - 80;
        scale = 1;
        labelY = signY - 180;
        halfHeight = 70;
    } else if (item == "sea") {
        // The sensor reaches from 925 px above the road to 25 px below it.
        signY = cy - 450;
        scale = 1;
        labelY = cy - 46;
        halfHeight = 475;
    }

    CourseObject sign;
    sign.object = picture(group, name, signX, signY, scale);
    sign.attr = Attr::Item;
    sign.item = item;
    sign.itemGroup = group;
    ContactAttributes attributes;
    attributes.attr = Attr::Item;
    attributes.item = item;
    // A sensor: riders pass through; the player picks the item up on contact.
    sign.body = staticBox(m_rt.physics(), sign.object, 40, 2 * halfHeight, 0.5, 0.1, 0.15, attributes, true);
    m_objects.add(std::move(sign));

    s.itemStartMetre = std::floor(signX / 20);
    s.itemEndMetre = *s.itemStartMetre + s.itemCourse->length;

    if (item == "sea") {
        // In the course layer itself, so it does not go with the sign: the sweep removes it.
        m_objects.addScenery(picture(layer, "item_sea_sign.png", signX, labelY, 1));
    } else {
        const std::string text = MultiLanguage::get("item_" + item).value_or(std::string());
        DrawUtility::newTextWithShadow(group, text, signX, labelY, 30).setFillColor(0, 0, 0);
    }

    const GroundPiece road = m_builders.createRoad(piece.xValue, 0);
    road.wholeLayer.insert(group);
}

void CourseRealiser::jumpRamp() {
    CourseObject ramp;
    ramp.object = picture(m_world->courseLayer, "gimmick_jumpramp.png", m_builders.cursor().x + 30, m_builders.cursor().y - 15, 0.5);
    ramp.attr = Attr::JumpRamp;
    ContactAttributes attributes;
    attributes.attr = Attr::JumpRamp;
    ramp.body = staticBox(m_rt.physics(), ramp.object, 50, 24, 1, 1, 0.15, attributes);
    const DisplayObject made = ramp.object;
    m_objects.add(std::move(ramp));
    const GroundPiece road = m_builders.createRoad(60, 0);
    road.wholeLayer.insert(made);
}

void CourseRealiser::cannon(const CoursePiece& piece) {
    const std::string name = CourseLook::isArmed(Skill::UGLIER_CANNONS) ? "gimmick_cannon2.png" : "gimmick_cannon.png";
    const bool grown = m_run.getGrowStatus();
    const double y = m_builders.cursor().y - (grown ? 56 : 30);
    const double scale = grown ? 0.8 : 0.5;
    const double box = grown ? 112 : 70;
    CourseObject shot;
    shot.object = picture(m_world->courseLayer, name, m_builders.cursor().x + 100, y, scale);
    shot.attr = Attr::Cannon;
    ContactAttributes attributes;
    attributes.attr = Attr::Cannon;
    shot.body = staticBox(m_rt.physics(), shot.object, box, box, 1, 1, 0, attributes);
    const DisplayObject made = shot.object;
    m_objects.add(std::move(shot));
    const GroundPiece road = m_builders.createRoad(piece.xValue, piece.yValue);
    road.wholeLayer.insert(made);
}

// A spike standing on the piece just built ("corn", turned 180°) or on the face of the edge
// that follows ("corn90", turned 90°), then the road after it (which may run backwards).
void CourseRealiser::corn(const CoursePiece& piece, bool ninety) {
    const std::string name = CourseLook::isArmed(Skill::WEIRDER_CAVE) ? "eff_trap2.png" : "eff_trap.png";
    CourseObject spike;
    if (ninety) {
        spike.object = picture(m_world->courseLayer, name, m_builders.cursor().x - 10, m_builders.cursor().y, 0.3);
        spike.object.setRotation(90);
    } else {
        spike.object = picture(m_world->courseLayer, name, m_builders.cursor().x - 55, m_builders.cursor().y - 20, 0.3);
        spike.object.setRotation(180);
    }
    spike.attr = Attr::None;
    spike.attr2 = Attr2::Drop;
    ContactAttributes attributes;
    attributes.attr2 = Attr2::Drop;
    // The body starts turned like its picture.
    spike.body = staticBox(m_rt.physics(), spike.object, 20, 30, 1, 1, 0, attributes);
    const DisplayObject made = spike.object;
    m_objects.add(std::move(spike));
    const GroundPiece road = m_builders.createRoad(piece.xValue, piece.yValue);
    road.wholeLayer.insert(made);
}


void CourseRealiser::bridge(const CoursePiece& piece) {
    const CourseStretch& s = m_stretch;
    const GroundPiece left = m_builders.createRoad(100, 0);
    int k = 1;
    const double distance = GameData::active().scoreDistance;
    if (s.isCave) {
        k = static_cast<int>(draw(1, 6));
    } else if (distance < 1500) {
        k = 1;
    } else if (distance < 1800) {
        k = static_cast<int>(draw(1, 2));
    } else if (distance < 2000) {
        k = 1 + static_cast<int>(draw(1, 2));
    } else if (distance < 2500) {
        k = 1 + static_cast<int>(draw(1, 3));
    } else {
        k = 3 + static_cast<int>(draw(1, 3));
    }
    const double width = k == 1 ? 150 : k <= 3 ? 306 : 460;
    m_builders.createHole(width, piece.yValue);
    const GroundPiece right = m_builders.createRoad(70, 0);
    buildPlanks(m_rt.physics(), left, right, layout(k), chooseBridgeImages(), m_random, m_objects);
}

// Three planks over a 460-px gap whose far side is 55 px lower (left) or higher (right).
void CourseRealiser::scoreBridge(bool isLeft) {
    const GroundPiece left = m_builders.createRoad(isLeft ? 100 : 50, 0);
    m_builders.createHole(460, isLeft ? 55 : -55);
    const GroundPiece right = m_builders.createRoad(isLeft ? 20 : 70, 0);
    if (isLeft)
        buildPlanks(m_rt.physics(), left, right, SCORE_BRIDGE_LEFT, chooseBridgeImages(), m_random, m_objects);
    else
        buildPlanks(m_rt.physics(), left, right, SCORE_BRIDGE_RIGHT, chooseBridgeImages(), m_random, m_objects);
}

void CourseRealiser::realizePieces(std::vector<CoursePiece> pieces) {
    // The chunk's last ordinary gem closes its line.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (it->type == PieceType::Score && !it->isBig) {
            it->isLast = true;
            break;
        }
    }
    std::vector<DisplayObject> line;  // the ordinary gems placed so far in this chunk
    for (const CoursePiece& piece : pieces) {
        if (piece.xValue == 0 && piece.yValue == 0) continue;
        switch (piece.type) {
        case PieceType::Score: {
            const double x = m_builders.cursor().x + piece.xValue;
            double y = m_builders.cursor().y + piece.yValue;
            if (m_stretch.steepSlope.is && m_stretch.steepSlope.isDown == 1) y -= 40;  // a downhill steep stretch
            GemOptions options;
            options.isBig = piece.isBig;
            options.isLast = piece.isLast;
            if (piece.isLast) options.objs = line;
            options.kind = piece.kind;
            const std::optional<DisplayObject> made = m_builders.createGem(x, y, options);
            if (!piece.isBig && !piece.isLast && made) line.push_back(*made);
            break;
        }
        case PieceType::Item: itemSign(piece); break;
        case PieceType::JumpRamp: jumpRamp(); break;
        case PieceType::Cannon: cannon(piece); break;
        case PieceType::Corn: corn(piece, false); break;
        case PieceType::Corn90: corn(piece, true); break;
        case PieceType::Bridge: bridge(piece); break;
        case PieceType::ScoreBridgeLeft: scoreBridge(true); break;
        case PieceType::ScoreBridgeRight: scoreBridge(false); break;
        case PieceType::Hole: m_builders.createHole(piece.xValue, piece.yValue); break;
        case PieceType::Step:
        case PieceType::Slope: m_builders.createRoad(piece.xValue, piece.yValue); break;
        }
        m_stretch.lastPiece = CoursePieces::make(piece.type, piece.xValue, piece.yValue);
    }
}

std::string CourseRealiser::choosePotImage() const {
    const int gold = m_meters.goldCount();
    if (gold == 3) {
        // The golden pot's picture shows its progress toward this picture's own target. The
        // picture number comes from the save, which a restore can replace: it is taken as a
        // whole number of at least 1.
        double g = SaveData::active().getGoldNumber();
        g = std::isfinite(g) ? std::max(1.0, std::floor(g)) : 1.0;
        const double target = 100 * std::ceil(g / 2);
        const double points = SaveData::active().getGoldPoint();
        const double progress = points > 0 ? std::floor(points / target * 100) : 0;
        const long long digit = static_cast<long long>(std::fmod(g, 10));
        const int stage = progress < 5    ? 1
                          : progress < 14 ? 2
                          : progress < 34 ? 3
                          : progress < 54 ? 4
                          : progress < 74 ? 5
                                          : 6;
        const std::string name = "item_db_gold" + std::to_string(digit) + "_" + std::to_string(stage) + ".png";
        // A picture that does not exist falls back to the plain pot.
        if (!engine::display::hasImage(m_rt, std::string(GameConst::IMAGE_DIR) + name)) return "item_db.png";
        return name;
    }
    if (m_meters.allColours(2)) return "item_db_222.png";
    if (m_meters.allColours(1)) return "item_db_111.png";
    if (gold == 2) return std::string(GameConst::SEASON_EVENT_IMAGE_TABLE[1]);
    if (gold == 1) return std::string(GameConst::SEASON_EVENT_IMAGE_TABLE[0]);
    return "item_db.png";
}

std::pair<std::string, std::string> CourseRealiser::chooseBridgeImages() const {
    int set = 5;
    const double distance = GameData::active().scoreDistance;
    if (m_stretch.isCave)
        set = 6;
    else if (distance < 1000)
        set = 1;
    else if (distance < 1800)
        set = 2;
    else if (distance < 2000)
        set = 3;
    else if (distance < 2500)
        set = 4;
    const std::string n = std::to_string(set);
    return {"gimmick_bridge_" + n + ".png", "gimmick_bridgebom_" + n + ".png"};
}
