// The course object itself: module state, construction, start, the per-frame steps of race and
// title mode (sweep, camera floor, milestones, build, zoom, camera follow, cave light), pause,
// resume, dispose, the contact-field lookups and the piece hash.
#include "Script/Manager/CourseManager.hpp"

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

// ---- module state ------------------------------------------------------------------------------

namespace {

double g_tolviExp = 0;
bool g_fever = false;
std::optional<ItemCourse> g_itemCourseSlot;  // nothing ever fills it
std::vector<std::string> g_itemNames;
int g_gimmickSide = 1;

// A display handle kept across course objects. It names its own runtime, so once that runtime is
// gone it is refused by itself and every call on it does nothing.
DisplayObject g_seaBack;

// outSea's own timer registry, remade when it was made on another runtime than the active one.
std::unique_ptr<TimerManager> g_outSeaTimers;

constexpr double CAMERA_TARGET_SCREEN_X = 180;
constexpr double CAMERA_TOP_SCREEN_Y = 400;
constexpr double CAMERA_BOTTOM_SCREEN_Y = 580;

}  // namespace

const char* toString(PieceType type) {
    switch (type) {
    case PieceType::Slope: return "slope";
    case PieceType::Step: return "step";
    case PieceType::Hole: return "hole";
    case PieceType::Score: return "score";
    case PieceType::Item: return "item";
    case PieceType::JumpRamp: return "jumpramp";
    case PieceType::Cannon: return "cannon";
    case PieceType::Corn: return "corn";
    case PieceType::Corn90: return "corn90";
    case PieceType::Bridge: return "bridge";
    case PieceType::ScoreBridgeLeft: return "scorebridgeleft";
    case PieceType::ScoreBridgeRight: return "scorebridgeright";
    }
    return "slope";
}

const char* toString(GimmickType type) {
    switch (type) {
    case GimmickType::UpDown: return "updown";
    case GimmickType::Step: return "step";
    case GimmickType::Steps: return "steps";
    case GimmickType::Mountain: return "mountain";
    case GimmickType::SteepSlope: return "steepSlope";
    case GimmickType::Propeller: return "propeller";
    case GimmickType::Rockfall: return "rockfall";
    }
    return "updown";
}

void CourseManager::updateTolviExp(double amount, int reset) {
    if (reset == 1) g_tolviExp = 0;
    g_tolviExp += amount;
}

double CourseManager::getTolviExp() { return g_tolviExp; }

bool CourseManager::getFever() { return g_fever; }

void CourseManager::setFever(bool fever) { g_fever = fever; }

void CourseManager::outSea() {
    engine::Runtime* rt = engine::Runtime::activeOrNull();
    if (!rt) return;
    if (!g_outSeaTimers || !g_outSeaTimers->isOn(*rt)) g_outSeaTimers = std::make_unique<TimerManager>(*rt);
    g_outSeaTimers->set(
        10,
        [](const engine::TimerEvent&) {
            DisplayObject sea = seaBack();
            engine::Runtime* own = engine::Runtime::issuerOf(sea.id());
            if (!own || !sea) return;
            engine::TweenParams params;
            params.timeMs = 1500;
            params.easing = engine::easing::linear;
            params.to = {{Prop::Y, 1500}};
            own->tweens().to(sea.id(), std::move(params));
        },
        1);
}

std::optional<ItemCourse> CourseManager::getItemCourse() { return g_itemCourseSlot; }

std::vector<std::string>& CourseManager::itemNames() { return g_itemNames; }

int CourseManager::itemIndex(std::string_view itemName) {
    if (itemName == "propeller") return 1;
    if (itemName == "motor") return 2;
    if (itemName == "cave") return 3;
    if (itemName == "rockfall") return 4;
    if (itemName == "sea") return 5;
    return 0;
}

int& CourseManager::gimmickSide() { return g_gimmickSide; }

DisplayObject CourseManager::seaBack() {
    return g_seaBack;
}

void CourseManager::setSeaBack(DisplayObject group) {
    g_seaBack = group;
}

// ---- construction ------------------------------------------------------------------------------

CourseManager::CourseManager(std::string mode, std::shared_ptr<WorldGroup> world, CourseOptions options) {
    ENGINE_ASSERT(world != nullptr, "CourseManager: a course needs a world group");
    m_s.mode = std::move(mode);
    m_s.isTitle = m_s.mode == "title";
    m_s.worldGroup = std::move(world);
    m_s.topLayer = options.topLayer;
    m_s.broadcast = std::move(options.broadcast);

    g_itemCourseSlot.reset();
    g_gimmickSide = 1;
    // A race course starts without fever: a race that ended inside a gold chain must not
    // carry the flag (and the per-metre clay-pot bonus) into the next race.
    if (!m_s.isTitle) g_fever = false;

    // The sea item belongs only to challenge races of certain prefecture groups.
    double n = SaveData::getChallengeNo();
    if (n > 288) n -= 288;
    const double g = std::ceil(n / 6);
    const bool seaGroup = (g >= 15 && g <= 22) || (g >= 63 && g <= 70) || g == 39 || g == 87;
    if (seaGroup && GameData::stageType == "nomal")
        g_itemNames = {"propeller", "motor", "cave", "rockfall", "sea", "db"};
    else
        g_itemNames = {"propeller", "motor", "cave", "rockfall", "db"};

    if (static_cast<int>(SaveData::getSkillNo()) == Skill::DB_KIND_FIX) {
        engine::Random& random = engine::Runtime::active().random();
        const int first = static_cast<int>(random.integer(0, 2));
        const int other = static_cast<int>(random.integer(0, 1));
        // The second colour is one of the two indices other than the first.
        const int second = (first + 1 + other) % 3;
        m_s.kindFixColors = {first, second};
    }
}

CourseManager::~CourseManager() = default;

// ---- start, pause, resume, dispose -------------------------------------------------------------

void CourseManager::start() {
    if (!m_s.isTitle) {
        m_s.flatFlg = true;
        m_timers.set(1500, [this](const engine::TimerEvent&) { m_s.flatFlg = false; }, 1);
        m_timers.set(
            1000,
            [this](const engine::TimerEvent&) {
                if (m_s.excite > 0) exciteUp(-1);
            },
            0);
    }
    m_loops.add([this](const engine::FrameEvent&) {
        if (m_s.isTitle)
            titleLoop();
        else
            courseLoop();
    });
}

void CourseManager::pause() {
    if (m_paused) return;
    m_paused = true;
    m_timers.pauseAll();
    m_loops.pauseAll();
    m_transitions.pauseAll();
}

void CourseManager::resume() {
    if (!m_paused) return;
    m_paused = false;
    m_timers.resumeAll();
    m_loops.resumeAll();
    m_transitions.resumeAll();
}

void CourseManager::dispose() {
    m_timers.cancelAll();
    m_transitions.cancelAll();
    m_loops.clearAll();
    m_paused = false;
}

// ---- simple operations -------------------------------------------------------------------------

void CourseManager::setCameraTarget(std::weak_ptr<const CameraTarget> target) { m_s.cameraTarget = std::move(target); }
void CourseManager::setPlayer(std::weak_ptr<CoursePlayer> player) { m_s.player = std::move(player); }
void CourseManager::setCameraFix(bool flag) { m_s.cameraFix = flag; }
void CourseManager::changeScale(bool flag) { m_s.isScaling = flag; }
void CourseManager::setFlatFlg(bool flag) { m_s.flatFlg = flag; }
void CourseManager::setDBAppearFlg(bool flag) { m_s.dbAppearFlg = flag; }
void CourseManager::setIsDBAppear(bool flag) { m_s.dbAppearFlg = flag; }
DisplayObject CourseManager::getTopLayer() const { return m_s.topLayer; }
double CourseManager::getCameraLimitY() const { return m_s.cameraLimitY; }

void CourseManager::choose(const ChooserOptions& options) {
    if (m_chooserForTesting) {
        ChooserForTesting chooser = m_chooserForTesting;  // it may replace itself
        chooser(*this, options);
    } else {
        decideCourseType(options);
    }
}

// ---- per-frame steps ---------------------------------------------------------------------------

void CourseManager::titleLoop() {
    DisplayObject group = m_s.worldGroup->group;
    if (group.contentBounds().xMax < 1000) choose(ChooserOptions{20});
    group.setX(group.x() - 5 / SystemUtility::FPS_C());
}

namespace {

// The screen x of a ground piece's right end: its centre x plus half its on-screen width,
// converted from the course layer to the screen.
double pieceRightEndScreenX(const GroundPiece& piece, DisplayObject courseLayer) {
    const double halfWidth = piece.object.contentBounds().width() / 2;
    return courseLayer.localToContent(piece.x + halfWidth, piece.y).x;
}

}  // namespace

struct CourseManager::LoopImpl {
    // Bodiless pictures go at screen x −200, like the other passed objects.
    static void sweepScenery(std::vector<DisplayObject>& pictures) {
        std::erase_if(pictures, [](const DisplayObject& p) {
            if (!p.isValid()) return true;  // removed with its layer
            if (p.contentBounds().xMax >= -200) return false;
            p.removeSelf();
            return true;
        });
    }

    // Removes or drops what the camera has passed (gems and signs at screen x 0, the rest at
    // −200) and lets ceiling spikes fall as they come near.
    static void sweep(CourseManager& c) {
        sweepScenery(c.m_s.scenery);
        auto& objects = c.m_s.courseObjects;
        if (objects.empty()) return;
        std::shared_ptr<CoursePlayer> player = c.m_s.player.lock();
        const DisplayObject playerObject = player ? player->object() : DisplayObject{};
        std::size_t kept = 0;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            CourseObject& o = objects[i];
            bool remove = false;
            if (!o.object.isValid()) {
                // Removed elsewhere (with its road piece's group, for instance): it can never be
                // swept, so it leaves the list now.
                remove = true;
                c.m_loops.remove(o.loop);
            } else {
                const double xMax = o.object.contentBounds().xMax;
                if (o.isTrap && o.attr2 == Attr2::Drop) {
                    if (xMax < 550) {
                        o.isTrap = false;
                        engine::physics::BodyDef def;
                        def.type = engine::physics::BodyType::Dynamic;
                        def.fixtures.push_back(engine::physics::FixtureDef::box(20, 30).with(
                            0.5, 1, 0,
                            PhysicsConst::NORMAL_FILTER));
                        o.body = engine::Runtime::active().physics().replaceBody(o.body, def);
                    }
                } else if (o.attr == Attr::ItemScore) {
                    if (playerObject && o.object.x() < playerObject.x() - 20 && o.attr2 != Attr2::Big &&
                        o.object.isVisible() && o.object.alpha() > 0 && GameData::itemConnectGetNum > 0)
                        GameData::itemConnectGetNum = 0;  // a gem left behind breaks the chain
                    if (xMax < 0) {
                        o.object.removeSelf();
                        remove = true;
                    }
                } else if (o.attr == Attr::Item) {
                    if (xMax < 0) {
                        o.itemGroup.removeSelf();
                        remove = true;
                    }
                } else if (xMax < -200) {
                    if (o.attr2 == Attr2::Bird) c.m_loops.remove(o.loop);
                    o.object.removeSelf();
                    remove = true;
                }
            }
            if (!remove) {
                if (kept != i) objects[kept] = std::move(o);
                ++kept;
            }
        }
        objects.resize(kept);
    }

    // The camera floor: 800 px below the last ground piece whose right end has passed screen x 600.
    static void cameraFloor(CourseManager& c) {
        if (!c.m_s.cameraTarget.lock()) return;
        const DisplayObject layer = c.m_s.worldGroup->courseLayer;
        for (const GroundPiece& piece : c.m_s.roadPieces) {
            if (piece.attr != Attr::Ground) continue;
            if (pieceRightEndScreenX(piece, layer) < 600) c.m_s.cameraLimitY = piece.y + 800;
        }
    }

    // Closes the milestone gate for 500 ms.
    static void closeGate(CourseManager& c) {
        c.m_s.milestoneGate = false;
        c.m_timers.set(500, [&c](const engine::TimerEvent&) { c.m_s.milestoneGate = true; }, 1);
    }

    // The distance milestones. 100 m and 400 m fire once each, on the first frame (with the gate
    // open) whose distance has reached them, so a frame that jumps over the exact metre does not
    // cost the race its patterns or its items.
    static void milestones(CourseManager& c) {
        CourseState& s = c.m_s;
        const double d = GameData::scoreDistance;
        if (!s.passed100 && d >= 100 && s.milestoneGate) {
            s.passed100 = true;
            closeGate(c);
            c.m_timers.set(2000, [&c](const engine::TimerEvent&) { c.m_s.bigPatternOk = true; }, 1);
        }
        if (!s.passed400 && d >= 400 && s.milestoneGate) {
            s.passed400 = true;
            closeGate(c);
            c.m_timers.set(
                5000,
                [&c](const engine::TimerEvent&) {
                    c.m_s.itemDue = true;
                    c.setDBTimer();
                },
                1);
        }
        if (s.itemStartMetre && d >= *s.itemStartMetre && s.milestoneGate) {
            closeGate(c);
            s.itemStartMetre.reset();
            if (s.itemCourse && s.itemCourse->item == "cave") {
                c.m_timers.set(
                    2000,
                    [&c](const engine::TimerEvent&) {
                        std::shared_ptr<CoursePlayer> p = c.m_s.player.lock();
                        if (!(p && p->isModel())) c.blackoutOn();
                    },
                    1);
            }
        }
        if (s.itemEndMetre && d >= *s.itemEndMetre) {
            if (s.milestoneGate) {
                closeGate(c);
                s.itemCourse.reset();
                if (std::shared_ptr<CoursePlayer> p = s.player.lock()) p->deleteModelAll();
                s.itemEndMetre.reset();
                if (s.blackout) {
                    const DisplayObject shown = s.blackout;
                    engine::TweenParams params;
                    params.timeMs = 500;
                    params.easing = engine::easing::outExpo;
                    params.to = {{Prop::Alpha, 0}};
                    params.onComplete = [&c, shown](engine::NodeId) {
                        shown.removeSelf();
                        if (c.m_s.blackout == shown) c.m_s.blackout = DisplayObject{};
                    };
                    c.m_transitions.to(shown, std::move(params));
                }
                const double delayMs = s.dbAppearFlg
                                           ? 5000.0
                                           : 1000.0 * static_cast<double>(engine::Runtime::active().random().integer(5, 10));
                c.m_timers.set(delayMs, [&c](const engine::TimerEvent&) { c.m_s.itemDue = true; }, 1);
            }
            g_itemCourseSlot.reset();
        }
    }

    // Moves the world group's scale toward its `scale` in ten equal per-frame steps.
    static void zoom(CourseManager& c) {
        CourseState& s = c.m_s;
        if (s.cameraFix || !s.worldGroup->scale) return;
        const DisplayObject group = s.worldGroup->group;
        const double target = *s.worldGroup->scale;
        double sx = group.xScale();
        double sy = group.yScale();
        if (!s.isScaling && std::abs(sx - target) >= 0.1) {
            s.isScaling = true;
            s.scaleStep = (target - sx) / 10;
        }
        if (!s.isScaling) return;
        sx += s.scaleStep;
        sy += s.scaleStep;
        if ((s.scaleStep > 0 && sx > target) || (s.scaleStep < 0 && sx < target)) {
            sx = target;
            sy = target;
            s.isScaling = false;
        }
        group.setScale(sx, sy);
    }

    // Keeps the target at screen x 180 once it has got there, and between screen y 400 and 580
    // while it is above the camera floor.
    static void follow(CourseManager& c) {
        std::shared_ptr<const CameraTarget> target = c.m_s.cameraTarget.lock();
        if (!target || target->isGameover()) return;
        const DisplayObject t = target->object();
        if (!t) return;
        const DisplayObject group = c.m_s.worldGroup->group;
        const double sx = group.xScale();
        const double sy = group.yScale();
        const double tx = t.x() * sx;
        if (tx > CAMERA_TARGET_SCREEN_X) group.setX(CAMERA_TARGET_SCREEN_X - tx);
        const double ty = t.y();
        if (sy != 0 && ty < (CAMERA_TOP_SCREEN_Y - group.y()) / sy) group.setY(CAMERA_TOP_SCREEN_Y - ty * sy);
        if (sy != 0 && ty > (CAMERA_BOTTOM_SCREEN_Y - group.y()) / sy && ty < c.m_s.cameraLimitY)
            group.setY(CAMERA_BOTTOM_SCREEN_Y - ty * sy);
    }

    // Places the cave model's darkness around the player.
    static void caveLight(CourseManager& c) {
        std::shared_ptr<CoursePlayer> p = c.m_s.player.lock();
        if (!p || !p->hasModel("cave")) return;
        const std::optional<CaveLightParts> parts = p->caveLight();
        const DisplayObject body = p->object();
        if (!parts || !body) return;
        const engine::display::Vec2 at =
            c.m_s.worldGroup->courseLayer.localToContent(body.x() + 250, body.y() - 50);
        parts->effCave.setPosition(at.x, at.y);
        parts->effCaveUp.setPosition(320, at.y - 600);
        parts->effCaveDown.setPosition(320, at.y + 600);
        parts->effCaveLeft.setPosition(at.x - 600, 480);
    }
};

void CourseManager::courseLoop() {
    LoopImpl::sweep(*this);
    LoopImpl::cameraFloor(*this);
    LoopImpl::milestones(*this);
    const double cursorScreenX = m_s.worldGroup->courseLayer.localToContent(m_s.cursor.x, m_s.cursor.y).x;
    if (cursorScreenX < engine::Runtime::active().screen().contentWidth + 180) choose(ChooserOptions{});
    LoopImpl::zoom(*this);
    LoopImpl::follow(*this);
    LoopImpl::caveLight(*this);
}

// ---- contact-field lookups ---------------------------------------------------------------------

const GroundPiece* CourseManager::findPiece(int id) const {
    for (const auto* list : {&m_s.roadPieces, &m_s.ceilingPieces, &m_s.seaPieces})
        for (const GroundPiece& piece : *list)
            if (piece.id == id) return &piece;
    return nullptr;
}

const CourseObject* CourseManager::findObject(engine::NodeId object) const {
    for (const CourseObject& o : m_s.courseObjects)
        if (o.object.id() == object) return &o;
    return nullptr;
}

// ---- piece hash --------------------------------------------------------------------------------

void CourseManager::hashBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        m_pieceHash ^= bytes[i];
        m_pieceHash *= 1099511628211ull;  // FNV-1a prime
    }
}

namespace {

// Positions enter the hash to 1/1000 px, so the value does not hang on the last bits of a
// computation while still telling any visible difference apart.
std::int64_t quantised(double v) { return static_cast<std::int64_t>(std::llround(v * 1000.0)); }

}  // namespace

void CourseManager::hashPiece(const GroundPiece& piece) {
    const std::int64_t values[] = {
        static_cast<std::int64_t>(piece.list), piece.id, static_cast<std::int64_t>(piece.attr),
        static_cast<std::int64_t>(piece.attr2), quantised(piece.x1), quantised(piece.y1),
        quantised(piece.x2), quantised(piece.y2), quantised(piece.x), quantised(piece.y)};
    hashBytes(values, sizeof values);
}

void CourseManager::addCourseObject(CourseObject object) {
    const std::int64_t values[] = {
        100,  // tells objects from pieces
        static_cast<std::int64_t>(object.attr), static_cast<std::int64_t>(object.attr2),
        static_cast<std::int64_t>(object.type), object.dropColor, quantised(object.object.x()),
        quantised(object.object.y())};
    hashBytes(values, sizeof values);
    hashBytes(object.item.data(), object.item.size());
    m_s.courseObjects.push_back(std::move(object));
}
