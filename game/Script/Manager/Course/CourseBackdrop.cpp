#include "Script/Manager/Course/CourseBackdrop.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Script/Data/GameConst.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/TimerManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {

// Background pictures (folder "background/" of the image folder) of each mode.
constexpr std::array<std::string_view, 10> TITLE_BACKGROUNDS{
    "back_1.png", "back_2.png", "back_3.png", "back_4.png", "back_5.png",
    "back_6.png", "back_13.png", "back_14.png", "back_17.png", "back_22.png",
};
constexpr std::array<std::string_view, 27> RACE_BACKGROUNDS{
    "back_1.png",  "back_2.png",  "back_3.png",  "back_4.png",  "back_5.png",  "back_6.png",  "back_7.png",
    "back_8.png",  "back_9.png",  "back_10.png", "back_18.png", "back_19.png", "back_20.png", "back_21.png",
    "back_22.png", "back_23.png", "back_24.png", "back_25.png", "back_26.png", "back_27.png", "back_28.png",
    "back_29.png", "back_30.png", "back_31.png", "back_32.png", "back_33.png", "back_34.png",
};

constexpr double FEVER_SHADE_ALPHA = 0.65;
constexpr double STAR_DRIFT_PX = 2;  // per frame

std::string imagePath(std::string_view name) { return std::string(GameConst::IMAGE_DIR) + std::string(name); }

engine::TweenParams outExpo(double timeMs, std::vector<std::pair<Prop, double>> to) {
    engine::TweenParams params;
    params.timeMs = timeMs;
    params.easing = engine::easing::outExpo;
    params.to = std::move(to);
    return params;
}

// Tweens the run's sea backdrop (the group of the latest createBG, kept across course objects)
// to y over 1500 ms, linear, on the runtime that drew it. The handle names its own runtime: once
// that runtime is gone it is stale and every call on it does nothing.
void moveSeaTo(const CourseRunState& run, double y) {
    const DisplayObject sea = run.seaBack;
    engine::Runtime* own = engine::Runtime::issuerOf(sea.id());
    if (!own || !sea) return;
    engine::TweenParams params;
    params.timeMs = 1500;
    params.easing = engine::easing::linear;
    params.to = {{Prop::Y, y}};
    own->tweens().to(sea.id(), std::move(params));
}

}  // namespace

CourseBackdrop::CourseBackdrop(engine::Runtime& rt, CourseRunState& run, bool isTitle, DisplayObject topLayer,
                               LoopManager& loops, TransitionManager& transitions)
    : m_rt(rt),
      m_run(run),
      m_isTitle(isTitle), m_topLayer(topLayer), m_loops(loops), m_transitions(transitions) {}

void CourseBackdrop::raiseSea(const CourseRunState& run) { moveSeaTo(run, 0); }

void CourseBackdrop::outSea(CourseRunState& run, engine::Runtime& rt) {
    // The exit's own timer registry, remade when it was made on another runtime.
    if (!run.outSeaTimers || !run.outSeaTimers->isOn(rt)) run.outSeaTimers = std::make_unique<TimerManager>(rt);
    run.outSeaTimers->set(10, [&run](const engine::TimerEvent&) { moveSeaTo(run, 1500); }, 1);
}

// ---- backgrounds -----------------------------------------------------------------------------

void CourseBackdrop::createBG(DisplayObject bgGroup) {
    engine::Runtime& rt = m_rt;
    const double centreX = rt.screen().contentWidth / 2;
    const double centreY = rt.screen().contentHeight / 2;

    const DisplayObject sky = engine::display::newGroup(bgGroup);
    const DisplayObject sea = engine::display::newGroup(bgGroup);
    m_run.seaBack = sea;

    const DisplayObject upper = engine::display::newImage(sky, imagePath("backImageUpper.png"));
    upper.setPosition(centreX, 50);
    upper.setYScale(3);

    // The picture is drawn from a generator reseeded with the wall clock's second (mixed with the
    // run's seed), so a course made in the same second as another shows the same background.
    rt.random().reseed(static_cast<std::uint64_t>(rt.wallClock().now()));
    std::string picture;
    if (m_isTitle)
        picture = TITLE_BACKGROUNDS[static_cast<std::size_t>(rt.random().integer(1, TITLE_BACKGROUNDS.size()) - 1)];
    else
        picture = RACE_BACKGROUNDS[static_cast<std::size_t>(rt.random().integer(1, RACE_BACKGROUNDS.size()) - 1)];
    const DisplayObject back = engine::display::newImage(sky, imagePath("background/" + picture));
    back.setPosition(centreX, centreY);

    const DisplayObject sun = engine::display::newImage(sky, imagePath("gimmick_sun.png"));
    sun.setPosition(610, centreY / 10);
    sun.setScale(0.7, 0.7);
    const double turn = 0.6 / SystemUtility::FPS_C();  // 18 degrees per second at either rate
    auto self = std::make_shared<LoopHandle>();
    *self = m_loops.add([this, sun, turn, self](const engine::FrameEvent&) {
        if (!sun) {
            m_loops.remove(*self);  // the background went with its scene
            return;
        }
        sun.setRotation(std::fmod(sun.rotation() + turn, 360));
    });

    const DisplayObject seaPicture = engine::display::newImage(sea, imagePath("background_sea.png"));
    seaPicture.setPosition(centreX, centreY - 100);
    sea.setY(1600);  // parked below the screen until the sea item raises it
}

// ---- fever overlays --------------------------------------------------------------------------

DisplayObject CourseBackdrop::ensureOverlay(DisplayObject& slot, const char* name, double anchorX, double anchorY,
                                            double x, double y, double scale) {
    if (slot) return slot;
    if (!m_topLayer) return {};  // nothing to draw on (a course without a top layer)
    slot = engine::display::newImage(m_topLayer, imagePath(name));
    slot.setAnchor(anchorX, anchorY);
    slot.setPosition(x, y);
    slot.setScale(scale, scale);
    slot.setAlpha(0);
    return slot;
}

void CourseBackdrop::createFeverBG(DisplayObject bgGroup) {
    const engine::Screen& screen = m_rt.screen();
    if (!m_feverGroup) m_feverGroup = engine::display::newGroup(bgGroup);
    // One more shade at each call, its top-left corner at the content origin.
    const DisplayObject shade = engine::display::newRect(m_feverGroup, 0, 0, screen.contentWidth, screen.contentHeight);
    shade.setAnchor(0, 0);
    shade.setFillColor(0, 0, 0);
    shade.setAlpha(FEVER_SHADE_ALPHA);

    const DisplayObject star1 = ensureOverlay(m_feverStar1, "star_02.png", 0, 0.5, 50, 100, 1);
    const DisplayObject star2 = ensureOverlay(m_feverStar2, "star_02.png", 1, 0.5, screen.contentWidth, 900, 1);
    for (const DisplayObject& star : {star1, star2})
        if (star && star.alpha() == 0) m_transitions.to(star, outExpo(500, {{Prop::Alpha, 1}}));

    // The drift functions are defined anew at each call; the previous pair is taken off first,
    // so deleteFeverBG always stops every drift there is.
    m_loops.remove(m_feverStarHeadLoop);
    m_loops.remove(m_feverStarFoootLoop);
    m_feverStarHeadLoop = m_loops.add([star1](const engine::FrameEvent&) { star1.setX(star1.x() - STAR_DRIFT_PX); });
    m_feverStarFoootLoop = m_loops.add([star2](const engine::FrameEvent&) { star2.setX(star2.x() + STAR_DRIFT_PX); });
}

void CourseBackdrop::deleteFeverBG() {
    m_feverGroup.removeSelf();
    m_feverGroup = DisplayObject{};
    m_loops.remove(m_feverStarHeadLoop);
    m_loops.remove(m_feverStarFoootLoop);
    m_feverStarHeadLoop = LoopHandle{};
    m_feverStarFoootLoop = LoopHandle{};
    for (const DisplayObject& star : {m_feverStar1, m_feverStar2})
        if (star) m_transitions.to(star, outExpo(500, {{Prop::X, 50}, {Prop::Alpha, 0}}));
}

void CourseBackdrop::continueFeverBG() {
    const DisplayObject badge = ensureOverlay(m_continueBadge, "koukaon02.png", 0.5, 0.5, 200, 600, 0.1);
    if (!badge || badge.alpha() != 0) return;
    engine::TweenParams params =
        outExpo(1300, {{Prop::X, 320}, {Prop::Y, 400}, {Prop::Alpha, 1}, {Prop::XScale, 3}, {Prop::YScale, 3}});
    params.onComplete = [this](engine::NodeId) { continueEndFeverBG(); };
    m_transitions.to(badge, std::move(params));
}

void CourseBackdrop::continueEndFeverBG() {
    if (!m_continueBadge) return;
    m_transitions.to(m_continueBadge, outExpo(500, {{Prop::XScale, 0.1}, {Prop::YScale, 0.1}, {Prop::Alpha, 0}}));
}
