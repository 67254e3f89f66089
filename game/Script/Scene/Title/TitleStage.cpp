/*
 * Runs a self-playing course: the constructor starts physics, slides the world into place and
 * builds the course, startRiders arms the timers, and addRider makes each rider. A crash arms a
 * one-shot timer that calls addRider again, which keeps riders coming until dispose. Once
 * m_disposed is set, late calls to these methods do nothing.
 */
#include "Script/Scene/Title/TitleStage.hpp"

#include <utility>

#include "Script/Util/SystemUtility.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;

TitleStage::TitleStage(engine::Runtime& rt, DisplayObject view, Schedule schedule)
    : m_rt(rt), m_schedule(schedule), m_timers(rt), m_transitions(rt) {
    engine::physics::Physics& physics = rt.physics();
    physics.setGravity(0, GRAVITY_Y);
    physics.start();

    m_background = engine::display::newGroup(view);
    m_background.setName("background");
    m_world = WorldGroup::make(WorldGroup::Mode::Title, view);
    m_world->group.setY(WORLD_START_Y);
    engine::TweenParams entry;
    entry.timeMs = WORLD_ENTRY_MS;
    entry.easing = engine::easing::outExpo;
    entry.to = {{engine::display::Prop::Y, WORLD_Y}};
    m_transitions.to(m_world->group, std::move(entry));

    m_course = std::make_shared<CourseManager>(rt, m_run, "title", m_world);
    m_course->backdrop().createBG(m_background);
    m_course->builders().createRoad(rt.screen().contentWidth, 0);
    m_course->start();
    m_riders = std::make_unique<CharacterManager>(rt, m_run);
}

TitleStage::~TitleStage() { dispose(); }

void TitleStage::startRiders() {
    if (m_disposed) return;
    // Both timers count from this call, not from the first rider. TITLE thus asks for 1 + 5 = 6
    // riders, replacements aside.
    m_timers.set(m_schedule.firstMs, [this](const engine::TimerEvent&) { addRider(); }, 1);
    m_timers.set(m_schedule.everyMs, [this](const engine::TimerEvent&) { addRider(); }, m_schedule.times);
}

void TitleStage::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    // Timers go first, since their callbacks use m_riders and m_course.
    m_timers.cancelAll();
    if (m_riders) m_riders->dispose();
    if (m_course) m_course->dispose();
    m_transitions.cancelAll();
}

void TitleStage::addRider() {
    if (m_disposed) return;
    const double spin = 1000 + static_cast<double>(m_rt.random().integer(1, 500));
    auto rider = m_riders->addEnemy(Riders::RiderKind::Cpu, m_world, m_course, 0, 0, spin, {},
                                    [this](const Riders::RiderEvent& e) {
                                        if (e.action != Riders::RiderAction::Gameover) return;
                                        ++m_crashes;
                                        m_timers.set(m_schedule.replaceMs,
                                                     [this](const engine::TimerEvent&) { addRider(); }, 1);
                                    });
    // Without a rider nothing is counted, and no crash will call for a replacement.
    if (!rider) return;
    // The body is placed in the world group's coordinates. With the group settled at y 750,
    // content y 650 becomes local -100; converting at this moment also holds while the entry tween
    // is still moving the group.
    const engine::display::Vec2 at = m_world->group.contentToLocal(RIDER_X, RIDER_Y);
    rider->body().setPosition(at.x, at.y);
    rider->setVelocity(0, 0);
    const double f = SystemUtility::FPS_C();
    rider->push(RIDER_PUSH * f, -RIDER_PUSH * f);
    rider->setRotate(RIDER_ROTATION);
    rider->setMaxSpeed(RIDER_MAX_SPEED);
    ++m_made;
}
