#pragma once
// The value types of the course generator: chunk records (CoursePiece), ground pieces, swept
// objects, stretch records, and the requests of the builders, the gem arcs and the gimmicks.
//
// Units: world coordinates are the local coordinates of the world group's `courseLayer` (x to
// the right, y downward), in px; 1 m = 20 px of world x.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Script/Model/ContactKinds.hpp"
#include "Script/Util/LoopManager.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/PhysicsIds.hpp"

// The type of one record of a chunk list (text forms "slope", "step", "hole", "score", "item",
// "jumpramp", "cannon", "corn", "corn90", "bridge", "scorebridgeleft", "scorebridgeright").
enum class PieceType {
    Slope, Step, Hole, Score, Item, JumpRamp, Cannon, Corn, Corn90, Bridge, ScoreBridgeLeft, ScoreBridgeRight,
};
[[nodiscard]] const char* toString(PieceType type);

// One record of a chunk list that the chooser writes and realizePieces builds at the cursor.
// xValue, yValue in px (meaning by type); a record with both 0 is skipped by the realiser.
struct CoursePiece {
    PieceType type = PieceType::Slope;
    double xValue = 0;
    double yValue = 0;
    std::string kind;     // the deciding label ("slope", "db", "big1", …); empty = absent
    bool isBig = false;   // "score" records: a big gem
    bool isLast = false;  // set by the realiser on the chunk's last ordinary gem
};

// Which builder made a ground piece.
enum class PieceList { Road, Ceiling, Sea };

// A road, cave-ceiling or sea-surface piece: a transparent segment rectangle (length × 5 px,
// centred on the (shifted) midpoint, rotated along the segment) carrying a static body, inside
// its own group `wholeLayer` with its grass and fill. Removing `wholeLayer` removes all of it.
// The body's ContactAttributes carry attr, attr2 and id; the other contact fields the riders
// read (continueGround) are here, found through CourseManager::findPiece.
struct GroundPiece {
    PieceList list = PieceList::Road;
    int id = 0;
    Attr attr = Attr::Ground;
    Attr2 attr2 = Attr2::Normal;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // `pos`: the unshifted end points
    double x = 0, y = 0;                    // centre of the segment rectangle (shifted)
    double length = 0;
    double rotation = 0;                    // degrees: a − 180
    bool continueGround = false;            // the next piece of the same list is ground too
    engine::DisplayObject object;           // the segment rectangle (carries the body)
    engine::physics::BodyId body;
    engine::DisplayObject wholeLayer;
    engine::DisplayObject grasses;          // ground pieces only
    engine::DisplayObject groundColor;      // ground pieces only: the fill
    engine::DisplayObject groundColor0;     // sea-surface ground pieces: the second fill
};

// `type` / `ktType` of a swept object: "kiGrow" on grow items, "fish" on fish.
enum class CourseObjectType { None, KiGrow, Fish };

// An entry of `courseObjects`, the list the per-frame sweep watches: gems, big gems, grow items,
// item signs, jump ramps, cannons, spikes, crows, fish, rocks, falling big gems. The body's
// ContactAttributes carry attr, attr2, item and dropColor; the rest is here (findObject).
struct CourseObject {
    engine::DisplayObject object;  // the picture (carries the body, when it has one)
    engine::physics::BodyId body;
    Attr attr = Attr::None;
    Attr2 attr2 = Attr2::None;
    CourseObjectType type = CourseObjectType::None;
    bool isTrap = false;                         // ceiling spikes until they are let fall
    std::optional<engine::display::Color> color; // the tint row of gems and big gems
    int dropColor = 0;                           // 1 blue, 2 orange, 3 gold
    std::vector<engine::DisplayObject> scoreObjs;  // last gem of a line: the line's other gems
    std::string item;                            // item signs: the item name
    engine::DisplayObject itemGroup;             // item signs: the sign and its label
    LoopHandle loop;                             // crows and moving fish: their motion
};

// The current item stretch, as the chooser chose it.
struct ItemCourse {
    std::string item;     // "propeller", "motor", "cave", "rockfall", "sea", "db", "db2"
    double distance = 0;  // scoreDistance when chosen (m)
    double length = 0;    // stretch length (m)
};

// A mountain or steep-slope stretch (written by addGimmick, read by the chooser).
struct StretchRecord {
    bool is = false;
    int d = 0;         // direction factor of the slopes' dy (positive: down)
    int holeRate = 0;  // 1 in holeRate chunks gets a hole
    int isDown = 0;    // steep slope only: 1 downhill, −1 uphill
};

// The chooser's step and hole cooldowns.
struct Cooldown {
    int step = 0;
    int hole = 0;
};

// Options of decideCourseType: absent in a race; {limit 20} on a title course.
struct ChooserOptions {
    std::optional<double> limit;  // px
};

// Options of createGem.
struct GemOptions {
    bool isBig = false;
    bool isLast = false;
    std::vector<engine::DisplayObject> objs;  // becomes `scoreObjs` of a last gem
    std::string kind;                         // the CoursePiece kind; only "db" matters
};

// Options of createCeiling and createSeaSurface.
struct ShadowOptions {
    std::optional<double> x;  // start point; default from the cursor
    std::optional<double> y;
    bool isNest = false;      // a piece bridging a narrow hole
};

// Request of addGemParabola: start offset, launch angle (degrees, negative = upward), speed,
// horizontal extent, margins without gems, and the gem pieces' kind.
struct ParabolaRequest {
    double x = 0, y = 0;
    double angle = 0;
    double v = 0;
    double length = 0;
    double sdiff = 0, ediff = 0;
    std::string kind;
};

// The request of a gem arc from its start point, launch angle and speed, length, gem kind and
// the offset of its first gem (the form every caller writes).
inline ParabolaRequest parabolaRequest(double x, double y, double angle, double v, double length, std::string kind,
                                       double sdiff = 0) {
    return ParabolaRequest{x, y, angle, v, length, sdiff, 0, std::move(kind)};
}

// Request of addGemEllipse: centre offset, radii, first and last angle, step, rotation.
struct EllipseRequest {
    double x = 0, y = 0;
    double xr = 0, yr = 0;
    double sdeg = 0, edeg = 0;
    double diff = 1;
    std::optional<double> theta;
    std::string kind;
};

// Gimmick segments (text forms "updown", "step", "steps", "mountain", "steepSlope",
// "propeller", "rockfall").
enum class GimmickType { UpDown, Step, Steps, Mountain, SteepSlope, Propeller, Rockfall };
[[nodiscard]] const char* toString(GimmickType type);

struct GimmickRequest {
    GimmickType type = GimmickType::UpDown;
    std::optional<double> term;  // metres: added only once scoreDistance has reached it
};
