// The course generator's test-bed scenes: a title course as the title screen runs it, and a race
// course built from a repeating hand-made sequence with a scripted camera target flying over it.
#include "Testbed/CourseScenarios.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "Testbed/ScenarioSetup.hpp"
#include "engine/app/Testbed.hpp"
#include "engine/app/Runtime.hpp"

using engine::DisplayObject;

namespace {

constexpr const char* TITLE_SCENARIO = "course-title";
constexpr const char* FLIGHT_SCENARIO = "course-flight";

// The flight: a steady speed (world px per second, whatever the frame rate), a height above the
// ground under the target, and the share of the remaining height difference closed per frame.
constexpr double FLIGHT_SPEED = 480;
constexpr double FLIGHT_HEIGHT = 80;
constexpr double FLIGHT_EASE = 0.08;
constexpr double FLIGHT_START_X = 100;

// The hand-made sequence's measures (world px).
constexpr double FLAT_LENGTH = 400;
constexpr double HOLE_WIDTH = 200;
constexpr double STEP_UP = 30;
constexpr double STEP_DOWN = 60;
constexpr double STRETCH_LENGTH = 1000;  // cave and sea stretches
constexpr double STRETCH_PIECE = 100;
constexpr double PX_PER_METRE = 20;

// Makes a fresh in-memory save document and race record, so a scenario never depends on (or
// writes) the user's save.
void freshGameState(engine::Runtime& rt) {
    ScenarioSetup::sessionOf(rt).saveData().init();
    GameData::active().init();
}

// The background group and the world group (courseLayer, then charaLayer) in `view`, the
// background below the world.
std::shared_ptr<WorldGroup> makeWorld(DisplayObject view, DisplayObject& background) {
    background = engine::display::newGroup(view);
    background.setName("background");
    return WorldGroup::make(WorldGroup::Mode::Title, view);
}

// ---- course-title --------------------------------------------------------------------------

class CourseTitleScene final : public CourseScenarioScene {
public:
    void create(const nlohmann::json&) override {
        freshGameState(ScenarioSetup::runtimeOf(*this));
        ScenarioSetup::startPhysics(ScenarioSetup::runtimeOf(*this), ScenarioSetup::TITLE_GRAVITY_Y);
        DisplayObject background;
        m_world = ScenarioSetup::makeTitleWorld(DisplayObject(view()), background, m_transitions);
        m_course = std::make_unique<CourseManager>(ScenarioSetup::runtimeOf(*this), m_run, "title", m_world);
        ScenarioSetup::startCourse(ScenarioSetup::runtimeOf(*this), *m_course, background);
    }

    void destroy() override {
        m_transitions.cancelAll();
        if (m_course) m_course->dispose();
        m_course.reset();
    }

private:
    TransitionManager m_transitions;
};

// ---- course-flight -------------------------------------------------------------------------

// The camera target and player as the course sees them: a display object (drawn as a marker)
// that never crashes and never holds an item model.
class FlightTarget final : public CoursePlayer {
public:
    explicit FlightTarget(DisplayObject object) : m_object(object) {}
    [[nodiscard]] DisplayObject object() const override { return m_object; }
    [[nodiscard]] bool isGameover() const override { return false; }
    [[nodiscard]] bool isModel() const override { return false; }
    [[nodiscard]] bool hasModel(std::string_view) const override { return false; }
    [[nodiscard]] std::optional<CaveLightParts> caveLight() const override { return std::nullopt; }
    void deleteModelAll() override {}

private:
    DisplayObject m_object;
};

// The hand-made sequence, one stage per chooser call, repeated for ever.
enum class FlightStage { Flat, Hills, Hole, StepUp, StepDown, Cave, Sea };

struct FlightPlan {
    FlightStage stage = FlightStage::Flat;
    bool stretchOpen = false;  // a cave or sea stretch has been switched on and not yet ended
};

// A cave or sea stretch: switched on with its end metre (as the item sign would set it), then
// one level piece per call until the builder reaches the end metre and switches it off.
void buildStretch(CourseManager& course, CourseStretch& s, FlightPlan& plan, bool cave, FlightStage next) {
    bool& mode = cave ? s.isCave : s.isSea;
    if (!plan.stretchOpen) {
        plan.stretchOpen = true;
        mode = true;
        s.itemEndMetre = std::floor((course.builders().cursor().x + STRETCH_LENGTH) / PX_PER_METRE);
    }
    course.builders().createRoad(STRETCH_PIECE, 0);
    if (!mode) {
        plan.stretchOpen = false;
        s.itemEndMetre.reset();  // no player distance will ever reach it in this scenario
        plan.stage = next;
    }
}

void buildNextStage(CourseManager& course, CourseStretch& schedule, FlightPlan& plan) {
    switch (plan.stage) {
    case FlightStage::Flat:
        course.builders().createRoad(FLAT_LENGTH, 0);
        plan.stage = FlightStage::Hills;
        break;
    case FlightStage::Hills:
        course.builders().createRoad(150, -40);
        course.builders().createRoad(100, 0);
        course.builders().createRoad(150, 40);
        plan.stage = FlightStage::Hole;
        break;
    case FlightStage::Hole:
        course.builders().createRoad(100, 0);
        course.builders().createHole(HOLE_WIDTH, 0);
        course.builders().createRoad(200, 0);
        plan.stage = FlightStage::StepUp;
        break;
    case FlightStage::StepUp:
        course.builders().createRoad(0, -STEP_UP);  // a wall facing the rider
        course.builders().createRoad(250, 0);
        plan.stage = FlightStage::StepDown;
        break;
    case FlightStage::StepDown:
        course.builders().createRoad(0, STEP_DOWN);  // a drop
        course.builders().createRoad(250, 0);
        plan.stage = FlightStage::Cave;
        break;
    case FlightStage::Cave: buildStretch(course, schedule, plan, true, FlightStage::Sea); break;
    case FlightStage::Sea: buildStretch(course, schedule, plan, false, FlightStage::Flat); break;
    }
}

// The world y of the ground under world x, from the live level-or-sloped road pieces; nothing
// over a hole or beyond the built course.
std::optional<double> groundYAt(const CourseBuilders& builders, double x) {
    for (const GroundPiece& p : builders.roadPieces()) {
        if (p.attr != Attr::Ground || p.x2 <= p.x1) continue;
        if (x >= p.x1 && x <= p.x2) return p.y1 + (p.y2 - p.y1) * (x - p.x1) / (p.x2 - p.x1);
    }
    return std::nullopt;
}

class CourseFlightScene final : public CourseScenarioScene {
public:
    [[nodiscard]] DisplayObject cameraTarget() const override { return m_target ? m_target->object() : DisplayObject{}; }

    void create(const nlohmann::json&) override {
        freshGameState(ScenarioSetup::runtimeOf(*this));
        ScenarioSetup::startPhysics(ScenarioSetup::runtimeOf(*this), ScenarioSetup::RACE_GRAVITY_Y);
        const DisplayObject v(view());
        DisplayObject background;
        m_world = makeWorld(v, background);
        m_world->scale = 1;
        m_world->defaultScale = 1;
        const DisplayObject topLayer = engine::display::newGroup(v);
        topLayer.setName("topLayer");

        // Drawn so the camera's follow can be watched: a translucent magenta square, white-edged,
        // a colour no placeholder uses.
        DisplayObject body = engine::display::newRect(m_world->charaLayer, FLIGHT_START_X, -FLIGHT_HEIGHT, 40, 40);
        body.setFillColor(1, 0.1, 0.75, 0.7);
        body.setStrokeColor(1, 1, 1);
        body.setStrokeWidth(3);
        body.setName("flightTarget");
        m_target = std::make_shared<FlightTarget>(body);

        // The target moves before the course's step of the same frame, so the camera follows
        // the position of this frame.
        m_loops.add([this](const engine::FrameEvent&) { fly(); });

        CourseOptions options;
        options.topLayer = topLayer;
        auto plan = std::make_shared<FlightPlan>();
        options.chooser = [plan](CourseManager& course, CourseStretch& schedule, const ChooserOptions&) {
            buildNextStage(course, schedule, *plan);
        };
        m_course = std::make_unique<CourseManager>(ScenarioSetup::runtimeOf(*this), m_run, "run", m_world,
                                                   std::move(options));
        ScenarioSetup::startCourse(ScenarioSetup::runtimeOf(*this), *m_course, background);
        m_course->camera().setCameraTarget(m_target);
        m_course->setPlayer(m_target);
    }

    void destroy() override {
        m_loops.clearAll();
        if (m_course) m_course->dispose();
        m_course.reset();
        m_target.reset();
    }

private:
    void fly() {
        const DisplayObject body = m_target->object();
        if (!body || !m_course) return;
        const double x = body.x() + FLIGHT_SPEED / engine::Runtime::active().fps();
        double y = body.y();
        if (const std::optional<double> ground = groundYAt(m_course->builders(), x))
            y += (*ground - FLIGHT_HEIGHT - y) * FLIGHT_EASE;
        body.setPosition(x, y);
    }

    std::shared_ptr<FlightTarget> m_target;
    LoopManager m_loops;
};

}  // namespace

void registerCourseScenarios() {
    if (engine::app::hasScenario(TITLE_SCENARIO)) return;
    engine::app::registerSceneFactoryScenario(
        TITLE_SCENARIO, [] { return std::make_unique<CourseTitleScene>(); },
        "the title screen's course scrolling by itself");
    engine::app::registerSceneFactoryScenario(
        FLIGHT_SCENARIO, [] { return std::make_unique<CourseFlightScene>(); },
        "a camera target flying over a hand-made course: hole, steps, cave and sea");
}
