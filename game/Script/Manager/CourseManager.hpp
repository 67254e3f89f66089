#pragma once
// CourseManager: the course generator. One course object is an endless course for one race
// (race mode, the race passes the mode "run") or for one title screen (mode "title"). It builds
// the ground and everything on it ahead of the camera, sweeps what the camera has left behind,
// moves and zooms the world group (the camera), fires the distance milestones that make items
// appear and end, and keeps the excitement meter, the clay-pot counters, the timed hazards and
// the background overlays.
//
// Index of this header
//   1. Value types: course pieces, ground pieces, swept objects, stretch records, requests
//   2. CourseState: every field of the course object
//   3. class CourseManager: module functions, construction, operations by concern
//
// Sources, by concern (all implement members of the one class below):
//   CourseManager.cpp   object, module state, start, per-frame step, pause/resume/dispose,
//                       camera, zoom, milestones, the piece hash
//   CourseBuilders.cpp  ground, ceiling, sea surface, holes, gems
//   CourseHazards.cpp   timed hazards (crows, fish, bubbles, rocks), cave blackout
//   CourseMeters.cpp    excitement, clay-pot attack points, backgrounds, fever overlays
//   CoursePieces.cpp    course pieces and their realisation (item sign, ramps, cannons, bridges)
//   CourseChooser.cpp   the chooser decideCourseType
//   CoursePatterns.cpp  fixed patterns, gimmick segments, gem arcs
//
// Units: world coordinates are the local coordinates of the world group (x to the right, y
// downward); everything the course builds lies in the world group's `courseLayer`, which sits at
// the group's origin, so a course object's x and y are world coordinates. Screen coordinates are
// content units of the 640-wide logical screen. 1 m = 20 px of world x; distances are metres of
// GameData::scoreDistance. Per-frame amounts apply once per frame as they stand; only those that
// name SystemUtility::FPS_C are scaled by the frame rate.
//
// Lifecycle: construct, createBG, createRoad(content width, 0) for the start platform, start();
// in a race then setCameraTarget and setPlayer before the first frame. The per-frame step runs
// every frame except between pause() and resume(), until dispose() or destruction. The object
// owns its timer, per-frame and tween registries; their destructors cancel what is left, so no
// callback of the object runs after it is gone. Everything it draws goes into groups the caller
// owns (courseLayer, the background group, the top layer) and is removed with them; the object
// removes what it sweeps. Requires an active engine::Runtime with a started physics world for
// every building call. Not copyable.
//
// Threading: everything runs on the engine's one thread. No building call may run inside a
// physics event (bodies are created and destroyed); the per-frame step and timers are outside.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Script/Manager/CourseInterfaces.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TimerManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/BodyDef.hpp"
#include "Script/Model/ContactKinds.hpp"
#include "engine/physics/ContactEvents.hpp"

// ---- 1. Value types --------------------------------------------------------------------------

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

// The course's creation options (the race passes both; the title scenes pass none).
struct CourseOptions {
    engine::DisplayObject topLayer;         // above the race's HUD
    std::weak_ptr<BroadcastPort> broadcast; // the race commentary
};

// ---- 2. CourseState ----------------------------------------------------------------------------

// Every field of one course object, with the initial values construction gives. Private to the
// object (CourseManager::state() is a read-only view for tests and diagnostics).
struct CourseState {
    // ---- object, camera, per-frame loop -----------------------------------------------------
    std::string mode;                          // "title" = title mode, anything else race
    bool isTitle = false;
    std::shared_ptr<WorldGroup> worldGroup;
    engine::DisplayObject topLayer;
    std::weak_ptr<BroadcastPort> broadcast;
    std::weak_ptr<const CameraTarget> cameraTarget;
    std::weak_ptr<CoursePlayer> player;
    double cameraLimitY = 500;                 // camera floor (world y)
    bool cameraFix = false;                    // zoom frozen
    bool isScaling = false;                    // a zoom is running
    double scaleStep = 0;                      // per-frame scale step of the running zoom
    bool milestoneGate = true;                 // milestones fire only while true
    bool passed100 = false;                    // the 100 m milestone has fired (once per course)
    bool passed400 = false;                    // the 400 m milestone has fired (once per course)
    engine::DisplayObject blackout;            // the blackout rectangle while shown

    // ---- builders ---------------------------------------------------------------------------
    engine::display::Vec2 cursor{0, 0};        // where the next road piece starts
    int pieceId = 0;                           // next id of a road, ceiling or sea-surface piece
    int gemColor = 0;                          // colour cycle 0..2
    std::vector<GroundPiece> roadPieces;       // build order
    std::vector<GroundPiece> ceilingPieces;
    std::vector<GroundPiece> seaPieces;
    std::vector<CourseObject> courseObjects;   // what the sweep watches
    std::vector<engine::DisplayObject> scenery;  // bodiless pictures the sweep removes (sea sign, sea end)
    bool ceilingBuiltLast = false;             // the ceiling builder's vertical gate memory
    bool seaBuiltLast = false;                 // the sea-surface builder's vertical gate memory
    bool growBlock = false;                    // the next big gem never becomes a grow item
    std::array<int, 2> kindFixColors{0, 1};    // colour indices under DB_KIND_FIX (drawn at new)

    // ---- stretch modes and schedule (chooser, realiser) ---------------------------------------
    CoursePiece lastPiece{PieceType::Slope, 0, 0, {}, false, false};
    Cooldown cooldown;
    bool flatFlg = false;
    bool isCave = false, isSea = false, isMotor = false, isDB = false, isDBGold = false;
    StretchRecord mountain;
    StretchRecord steepSlope;
    bool itemDue = false;
    bool bigPatternOk = false;
    bool cannonOk = true;
    bool dbAppearFlg = false;
    std::optional<ItemCourse> itemCourse;
    std::optional<double> itemStartMetre;
    std::optional<double> itemEndMetre;
    int lastItemIndex = 0;

    // ---- excitement, clay pot, fever ----------------------------------------------------------
    int excite = 90;                           // 0..100
    int superDropNumColor1 = 0, superDropNumColor2 = 0, superDropNumColor3 = 0;
    bool dbGoldStartFlg = false;
    int dbGoldContinue = 0;
    bool isBigDB = false;
    TimerHandle dbTimer;
    int donabeAttackPoint = 0, donabeAttackPointGold = 0, donabeAttackPointBonus = 0;
    engine::DisplayObject feverGroup;
    engine::DisplayObject feverStar1, feverStar2;
    engine::DisplayObject continueBadge;
    LoopHandle feverStarHeadLoop, feverStarFoootLoop;  // "Fooot": the module's name, kept

    // ---- timed hazards -----------------------------------------------------------------------
    TimerHandle birdTimer, fishTimer, seaAirTimer, rockTimer;
};

// ---- 3. CourseManager --------------------------------------------------------------------------

class CourseManager {
public:
    // ---- module functions (state shared by every course object of the run) --------------------

    // Run-experience counter of the current race: reset 1 sets it to 0 first; then adds amount.
    static void updateTolviExp(double amount, int reset = 0);
    [[nodiscard]] static double getTolviExp();
    // The fever flag (set by createFeverBG, cleared by deleteFeverBG and by a new race course).
    [[nodiscard]] static bool getFever();
    // 10 ms later tweens the sea backdrop to y 1500 over 1500 ms, linear; no course object
    // pauses or cancels it.
    static void outSea();
    // The item-course slot: always empty (nothing fills it).
    [[nodiscard]] static std::optional<ItemCourse> getItemCourse();

    // ---- construction (the module function `new`) ---------------------------------------------

    // mode "title" or anything else (race); world: its courseLayer receives everything. Builds
    // nothing on screen. A race course clears the module's fever flag.
    CourseManager(std::string mode, std::shared_ptr<WorldGroup> world, CourseOptions options = {});
    ~CourseManager();
    CourseManager(const CourseManager&) = delete;
    CourseManager& operator=(const CourseManager&) = delete;

    // ---- object, camera and per-frame loop --------------------------------------------------
    // Starts the course: in a race 1500 ms of flat pieces and the excitement decay; in both
    // modes the per-frame step. Call once, after the first createRoad.
    void start();
    void setCameraTarget(std::weak_ptr<const CameraTarget> target);
    void setPlayer(std::weak_ptr<CoursePlayer> player);
    void setCameraFix(bool flag);   // true freezes the zoom
    void changeScale(bool flag);    // false lets a new zoom start at the next frame
    void setFlatFlg(bool flag);
    void setDBAppearFlg(bool flag);
    void setIsDBAppear(bool flag);  // the same as setDBAppearFlg
    [[nodiscard]] engine::DisplayObject getTopLayer() const;
    [[nodiscard]] double getCameraLimitY() const;  // world y
    void pause();    // timers, per-frame functions and tweens of the object
    void resume();
    void dispose();  // cancels them; display objects stay with their groups' owners

    // ---- ground builders and gems ------------------------------------------------------------
    // One road piece from the cursor to cursor + (dx, dy); advances the cursor; returns a copy
    // of the piece record (its handles stay valid while the piece lives).
    GroundPiece createRoad(double dx, double dy);
    // The builders below are the course's own (the realiser calls them; no other unit does).
    // A hole `width` px wide whose far edge lies dy px lower; moves the cursor by (width, dy).
    void createHole(double width, double dy);
    void moveCursor(double dx, double dy);
    // A gem, big gem or grow item at world (x, y), or nothing.
    std::optional<engine::DisplayObject> createGem(double x, double y, const GemOptions& options = {});
    std::optional<GroundPiece> createCeiling(double dx, double dy, const ShadowOptions& options = {});
    std::optional<GroundPiece> createSeaSurface(double dx, double dy, const ShadowOptions& options = {});

    // ---- timed hazards and cave blackout -------------------------------------------------------
    void startBirdAttack();
    void stopBirdAttack();
    void startFishAttack();
    void stopFishAttack();
    void startSeaAir();
    void stopSeaAir();
    void startRockAttack();
    void stopRockAttack();
    void blackoutOn();

    // ---- excitement, clay-pot attack points, backgrounds, fever overlays ---------------------
    void exciteUp(int delta);
    [[nodiscard]] int getExcite() const;
    void setDBGoldStartFlg(bool flag);
    void setSuperDropNumColor1(int colour);  // 1 blue, 2 orange, 3 gold
    void setSuperDropNumColor2(int colour);
    void setSuperDropNumColor3(int colour);
    [[nodiscard]] int getDBgoldContinue() const;
    void setDBgoldContinue(int number);
    void setDonabeAttackPoint();
    [[nodiscard]] int getDonabeAttackPoint() const;
    [[nodiscard]] int getDonabeAttackPointGold() const;
    [[nodiscard]] int getDonabeAttackPointBonus() const;
    void setDBTimer();
    void createBG(engine::DisplayObject bgGroup);
    void createFeverBG(engine::DisplayObject bgGroup);
    void deleteFeverBG(engine::DisplayObject bgGroup);
    void continueFeverBG(engine::DisplayObject bgGroup);
    void continueEndFeverBG(engine::DisplayObject bgGroup);

    // ---- course pieces, chooser, patterns ----------------------------------------------------
    // Chooses and builds the next chunk at the cursor (called by the per-frame step only).
    void decideCourseType(const ChooserOptions& options = {});
    // The chooser's decision without its realisation: decides the next chunk at the cursor,
    // with every state change of the decision, and returns the list that decideCourseType
    // would hand to realizePieces (decideCourseType = realizePieces(decideChunk(options))).
    std::vector<CoursePiece> decideChunk(const ChooserOptions& options = {});
    // Realises a chunk list in order at the cursor.
    void realizePieces(std::vector<CoursePiece> pieces);
    [[nodiscard]] std::string choosePotImage() const;
    // (fixed plank picture, breakable plank picture)
    [[nodiscard]] std::pair<std::string, std::string> chooseBridgeImages() const;
    // Gem arcs and gimmick segments: append records to a chunk list.
    engine::display::Vec2 addGemParabola(std::vector<CoursePiece>& list, const ParabolaRequest& request);
    void addGemEllipse(std::vector<CoursePiece>& list, const EllipseRequest& request);
    void addGimmick(std::vector<CoursePiece>& list, const GimmickRequest& request);
    // Fixed patterns: append big pattern `number` (1..28 without 9 and 19) or small pattern
    // `number` (1..4); return the pattern's label.
    std::string addBigPattern(std::vector<CoursePiece>& list, int number);
    std::string addSmallPattern(std::vector<CoursePiece>& list, int number);
    // The race's big-pattern list (by stage type and challenge number).
    [[nodiscard]] std::vector<int> bigPatternList() const;

    // ---- contact fields for riders -------------------------------------------------------------
    // The live ground piece with this id (any list), or nullptr. Valid until the next build.
    [[nodiscard]] const GroundPiece* findPiece(int id) const;
    // The live swept object whose picture is `object`, or nullptr. Valid until the next
    // build or sweep.
    [[nodiscard]] const CourseObject* findObject(engine::NodeId object) const;

    // ---- determinism, tests and diagnostics ----------------------------------------------------
    // A 64-bit hash of every piece and object this course has built, in build order: list or
    // kind, id, end points and position (to 1/1000 px), attr, attr2, dropColor, item. Two runs
    // with the same seed, wall clock and inputs give the same value (the golden-hash point).
    [[nodiscard]] std::uint64_t pieceHash() const { return m_pieceHash; }
    // TEST HOOK: sets the module's fever flag as createFeverBG / deleteFeverBG would.
    static void setFeverForTesting(bool fever) { setFever(fever); }
    // Read-only view of the object's state.
    [[nodiscard]] const CourseState& state() const { return m_s; }
    // TEST HOOK: writable state, for tests that set up a stretch directly.
    [[nodiscard]] CourseState& stateForTesting() { return m_s; }
    // TEST HOOK: when set, the per-frame step calls this in place of decideCourseType (with
    // the options it would have passed). An empty function restores decideCourseType.
    using ChooserForTesting = std::function<void(CourseManager&, const ChooserOptions&)>;
    void setChooserForTesting(ChooserForTesting chooser) { m_chooserForTesting = std::move(chooser); }
    // TEST HOOK: when set, every draw of the chooser, the realiser, the patterns and the gimmick
    // segments (a whole number from lo to hi) comes from this function in place of the shared
    // random generator. The ground builders and the gem spawner keep drawing from the shared
    // generator. An empty function restores it.
    using RandomForTesting = std::function<std::int64_t(std::int64_t lo, std::int64_t hi)>;
    void setRandomForTesting(RandomForTesting random) { m_randomForTesting = std::move(random); }

private:
    // Per-concern helpers with access to the object's state. Each is defined in the one source
    // file of its concern (see the index above) and nowhere else.
    struct LoopImpl;      // CourseManager.cpp
    struct BuildersImpl;  // CourseBuilders.cpp
    struct HazardsImpl;   // CourseHazards.cpp
    struct MetersImpl;    // CourseMeters.cpp
    struct PiecesImpl;    // CoursePieces.cpp
    struct ChooserImpl;   // CourseChooser.cpp
    struct PatternsImpl;  // CoursePatterns.cpp

    // Module state shared by every course object (defined in CourseManager.cpp).
    // The list the chooser draws items from (set by every new course; last entry "db").
    static std::vector<std::string>& itemNames();
    // itemIndex: "propeller" 1, "motor" 2, "cave" 3, "rockfall" 4, "sea" 5; 0 otherwise.
    static int itemIndex(std::string_view itemName);
    // Alternation flag of the sea gimmick segments (1 or 0; every new course sets 1).
    static int& gimmickSide();
    // The sea backdrop group of the latest createBG. The handle names its own runtime: once that
    // runtime is gone it is stale and every call on it does nothing.
    static engine::DisplayObject seaBack();
    static void setSeaBack(engine::DisplayObject group);
    static void setFever(bool fever);

    // The per-frame steps and the chooser call of the per-frame step (honours the test hook).
    void courseLoop();
    void titleLoop();
    void choose(const ChooserOptions& options);
    // Appends to courseObjects and adds the object to the piece hash. Every builder that puts
    // an object into courseObjects goes through here.
    void addCourseObject(CourseObject object);
    // Adds a ground piece to the piece hash (the ground builders call it).
    void hashPiece(const GroundPiece& piece);
    // Mixes raw bytes into the piece hash (for objects built outside courseObjects: planks).
    void hashBytes(const void* data, std::size_t size);
    // A uniform whole number from lo to hi for the chooser, the realiser and the patterns: the
    // shared random generator's, or the test hook's (defined in CourseChooser.cpp).
    std::int64_t draw(std::int64_t lo, std::int64_t hi);

    TimerManager m_timers;
    LoopManager m_loops;
    TransitionManager m_transitions;
    CourseState m_s;
    bool m_paused = false;
    std::uint64_t m_pieceHash = 14695981039346656037ull;  // FNV-1a offset basis
    ChooserForTesting m_chooserForTesting;
    RandomForTesting m_randomForTesting;
};
