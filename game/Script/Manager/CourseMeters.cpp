// The course object's meters and overlays: the excitement meter that sets the commentary's mood,
// the clay-pot bookkeeping (the colours of the big gems held, the gold chain, the attack points,
// the big-pot timer), the backgrounds behind the world (sky, a random picture, the spinning sun,
// the parked sea backdrop) and the fever overlays of the clay-pot mode with the continue badge.
//
// Every timer, per-frame function and tween here runs on the course's own registries, so they
// pause, resume and end with the course.
#include "Script/Manager/CourseManager.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {

constexpr int EXCITE_MIN = 0;
constexpr int EXCITE_MAX = 100;
// Mood bands of the commentary: at or above GOOD "goodsituation", at or above FAIR "situation",
// below it "badsituation".
constexpr int EXCITE_GOOD = 70;
constexpr int EXCITE_FAIR = 20;

constexpr int GOLD = 3;  // the colour number of a gold big gem

constexpr double BIG_POT_MS = 30000;
constexpr double BIG_POT_LONG_MS = 60000;  // with the stage item LONGER_MAGIC_POT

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

std::string imagePath(std::string_view name) {
    return std::string(GameConst::IMAGE_DIR) + std::string(name);
}

engine::TweenParams outExpo(double timeMs, std::vector<std::pair<Prop, double>> to) {
    engine::TweenParams params;
    params.timeMs = timeMs;
    params.easing = engine::easing::outExpo;
    params.to = std::move(to);
    return params;
}

}  // namespace

struct CourseManager::MetersImpl {
    // The picture named `name` on the top layer, made when `slot` holds none, with its anchor,
    // position and scale; fully transparent.
    static DisplayObject ensureOverlay(CourseManager& c, DisplayObject& slot, const char* name, double anchorX,
                                       double anchorY, double x, double y, double scale) {
        if (slot) return slot;
        if (!c.m_s.topLayer) return {};  // nothing to draw on (a course without a top layer)
        slot = engine::display::newImage(c.m_s.topLayer, imagePath(name));
        slot.setAnchor(anchorX, anchorY);
        slot.setPosition(x, y);
        slot.setScale(scale, scale);
        slot.setAlpha(0);
        return slot;
    }
};

// ---- excitement ------------------------------------------------------------------------------

void CourseManager::exciteUp(int delta) {
    if (m_s.isTitle) return;
    m_s.excite = std::clamp(m_s.excite + delta, EXCITE_MIN, EXCITE_MAX);

    const std::shared_ptr<BroadcastPort> broadcast = m_s.broadcast.lock();
    if (!broadcast) return;
    const BroadcastPort::Status status = broadcast->getStatus();
    if (!status.isRandom) return;  // a scripted category is never interrupted by the mood
    const char* mood = m_s.excite >= EXCITE_GOOD   ? "goodsituation"
                       : m_s.excite >= EXCITE_FAIR ? "situation"
                                                   : "badsituation";
    if (status.category != mood) broadcast->change(mood);
}

int CourseManager::getExcite() const { return m_s.excite; }

// ---- clay-pot bookkeeping --------------------------------------------------------------------

void CourseManager::setDBGoldStartFlg(bool flag) { m_s.dbGoldStartFlg = flag; }
void CourseManager::setSuperDropNumColor1(int colour) { m_s.superDropNumColor1 = colour; }
void CourseManager::setSuperDropNumColor2(int colour) { m_s.superDropNumColor2 = colour; }
void CourseManager::setSuperDropNumColor3(int colour) { m_s.superDropNumColor3 = colour; }
int CourseManager::getDBgoldContinue() const { return m_s.dbGoldContinue; }
void CourseManager::setDBgoldContinue(int number) { m_s.dbGoldContinue = number; }

void CourseManager::setDonabeAttackPoint() {
    const int golds = (m_s.superDropNumColor1 == GOLD) + (m_s.superDropNumColor2 == GOLD) +
                      (m_s.superDropNumColor3 == GOLD);
    // The base values 0, 6, 10 and 11 by gold count, times 1.1 rounded down.
    static constexpr std::array<int, 4> POINTS{0, 6, 11, 12};
    const int points = POINTS[static_cast<std::size_t>(golds)];
    if (golds == 3)
        m_s.donabeAttackPointGold += points;
    else
        m_s.donabeAttackPointBonus += points;
    m_s.donabeAttackPoint += points;
}

int CourseManager::getDonabeAttackPoint() const { return m_s.donabeAttackPoint; }
int CourseManager::getDonabeAttackPointGold() const { return m_s.donabeAttackPointGold; }
int CourseManager::getDonabeAttackPointBonus() const { return m_s.donabeAttackPointBonus; }

void CourseManager::setDBTimer() {
    m_s.dbTimer.cancel();
    m_s.isBigDB = true;
    const double ms =
        static_cast<int>(SaveData::getSkillNo()) == Skill::LONGER_MAGIC_POT ? BIG_POT_LONG_MS : BIG_POT_MS;
    m_s.dbTimer = m_timers.set(ms, [this](const engine::TimerEvent&) { m_s.isBigDB = false; }, 1);
}

// ---- backgrounds -----------------------------------------------------------------------------

void CourseManager::createBG(DisplayObject bgGroup) {
    engine::Runtime& rt = engine::Runtime::active();
    const double centreX = rt.screen().contentWidth / 2;
    const double centreY = rt.screen().contentHeight / 2;

    const DisplayObject sky = engine::display::newGroup(bgGroup);
    const DisplayObject sea = engine::display::newGroup(bgGroup);
    setSeaBack(sea);

    const DisplayObject upper = engine::display::newImage(sky, imagePath("backImageUpper.png"));
    upper.setPosition(centreX, 50);
    upper.setYScale(3);

    // The picture is drawn from a generator reseeded with the wall clock's second (mixed with the
    // run's seed), so a course made in the same second as another shows the same background.
    rt.random().reseed(static_cast<std::uint64_t>(rt.wallClock().now()));
    std::string picture;
    if (m_s.isTitle)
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

void CourseManager::createFeverBG(DisplayObject bgGroup) {
    setFever(true);
    const engine::Screen& screen = engine::Runtime::active().screen();
    if (!m_s.feverGroup) m_s.feverGroup = engine::display::newGroup(bgGroup);
    // One more shade at each call, its top-left corner at the content origin.
    const DisplayObject shade =
        engine::display::newRect(m_s.feverGroup, 0, 0, screen.contentWidth, screen.contentHeight);
    shade.setAnchor(0, 0);
    shade.setFillColor(0, 0, 0);
    shade.setAlpha(FEVER_SHADE_ALPHA);

    const DisplayObject star1 =
        MetersImpl::ensureOverlay(*this, m_s.feverStar1, "star_02.png", 0, 0.5, 50, 100, 1);
    const DisplayObject star2 =
        MetersImpl::ensureOverlay(*this, m_s.feverStar2, "star_02.png", 1, 0.5, screen.contentWidth, 900, 1);
    for (const DisplayObject& star : {star1, star2})
        if (star && star.alpha() == 0) m_transitions.to(star, outExpo(500, {{Prop::Alpha, 1}}));

    // The drift functions are defined anew at each call; the previous pair is taken off first,
    // so deleteFeverBG always stops every drift there is.
    m_loops.remove(m_s.feverStarHeadLoop);
    m_loops.remove(m_s.feverStarFoootLoop);
    m_s.feverStarHeadLoop = m_loops.add([star1](const engine::FrameEvent&) { star1.setX(star1.x() - STAR_DRIFT_PX); });
    m_s.feverStarFoootLoop =
        m_loops.add([star2](const engine::FrameEvent&) { star2.setX(star2.x() + STAR_DRIFT_PX); });
}

void CourseManager::deleteFeverBG(DisplayObject) {
    setFever(false);
    m_s.feverGroup.removeSelf();
    m_s.feverGroup = DisplayObject{};
    m_loops.remove(m_s.feverStarHeadLoop);
    m_loops.remove(m_s.feverStarFoootLoop);
    m_s.feverStarHeadLoop = LoopHandle{};
    m_s.feverStarFoootLoop = LoopHandle{};
    for (const DisplayObject& star : {m_s.feverStar1, m_s.feverStar2})
        if (star) m_transitions.to(star, outExpo(500, {{Prop::X, 50}, {Prop::Alpha, 0}}));
}

void CourseManager::continueFeverBG(DisplayObject bgGroup) {
    const DisplayObject badge =
        MetersImpl::ensureOverlay(*this, m_s.continueBadge, "koukaon02.png", 0.5, 0.5, 200, 600, 0.1);
    if (!badge || badge.alpha() != 0) return;
    engine::TweenParams params = outExpo(
        1300, {{Prop::X, 320}, {Prop::Y, 400}, {Prop::Alpha, 1}, {Prop::XScale, 3}, {Prop::YScale, 3}});
    params.onComplete = [this, bgGroup](engine::NodeId) { continueEndFeverBG(bgGroup); };
    m_transitions.to(badge, std::move(params));
}

void CourseManager::continueEndFeverBG(DisplayObject) {
    if (!m_s.continueBadge) return;
    m_transitions.to(m_s.continueBadge,
                     outExpo(500, {{Prop::XScale, 0.1}, {Prop::YScale, 0.1}, {Prop::Alpha, 0}}));
}
