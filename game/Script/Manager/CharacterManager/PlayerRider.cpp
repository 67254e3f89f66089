// The player rider: making, the per-frame step (speed rule, spin, direction of travel, fall), the
// contact queue, the crash and dispose.
#include "Script/Manager/CharacterManager/PlayerRider.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <numbers>

#include "Script/Data/PhysicsConst.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

namespace Riders {

namespace {

constexpr double START_Y = -10;
constexpr double CRASH_SPIN = -1500;
// Both pushes are negative, so the crash throws the rider left, against its rolling direction, and
// up.
constexpr double CRASH_PUSH_X = -40;
constexpr double CRASH_PUSH_Y = -80;

// The angle is in degrees with y growing downward: vx 100 and vy 100 give 45, vx 100 and vy -100
// give -45, and a rider at rest gives 0.
double directionOfTravel(double vx, double vy) { return std::atan2(vy, vx) * 180.0 / std::numbers::pi; }

}  // namespace

std::shared_ptr<PlayerRider> PlayerRider::make(engine::Runtime& runtime, CourseRunState& run,
                                               std::weak_ptr<RiderShared> shared, std::shared_ptr<WorldGroup> world,
                                               std::weak_ptr<CourseManager> course, RiderListener onEvent) {
    // create() has to wait until make_shared has returned, because it calls weak_from_this() and
    // shared_from_this(), which give no owner inside the constructor.
    auto p = std::make_shared<PlayerRider>(Key{}, runtime, run, std::move(shared), std::move(world), std::move(course),
                                           std::move(onEvent));
    p->create();
    return p;
}

// The members are built in their declaration order: m_links first, since the parts are made from
// it, then m_speed before m_models and m_models before m_jumps and m_growth, which are handed
// them. The lambdas hold a bare this, so no copy of the links may outlive the rider. `shared` is
// copied for the base and moved only afterwards, into m_speed.
PlayerRider::PlayerRider(Key, engine::Runtime& runtime, CourseRunState& run, std::weak_ptr<RiderShared> shared,
                         std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course, RiderListener onEvent)
    : Rider(runtime, run, RiderKind::Player, "rider", shared, std::move(world), std::move(course), std::move(onEvent)),
      m_links{*this,
              runtime,
              m_timers,
              m_frameTimers,
              m_transitions,
              *m_world,
              m_course,
              run,
              [this] { return forceScale(); },
              [this](const RiderEvent& e) { emit(e); },
              [this](double radius, double density) { replaceBody(radius, density); }},
      m_speed(m_links, std::move(shared)),
      m_models(m_links, m_speed),
      m_jumps(m_links, m_models),
      m_growth(m_links, m_models),
      m_contacts(m_links) {}

void PlayerRider::create() {
    m_run.riders.inSea = false;
    // A race left while a clay pot was held (the scene destroyed before its crash) must not
    // carry the pot into the next race's growth rules.
    m_run.riders.inPot = false;
    makeBody(0, START_Y, PhysicsConst::PLAYER_FILTER);
    engine::DisplayObject picture = RiderLinks::createCurrentRider(m_world->charaLayer);
    makeSpriteGroup(picture);

    installQueueHandlers();
    std::weak_ptr<Rider> weak = weak_from_this();
    // The listener holds a weak pointer, so physics does not keep the rider alive and an event
    // after its end does nothing. Gems are applied here at once, not through the contact queues.
    physics().setPreCollisionListener(m_bodyId, [weak](engine::physics::PreCollisionEvent& e) {
        auto self = std::static_pointer_cast<PlayerRider>(weak.lock());
        if (!self) return;
        if (std::optional<GemOutcome> gem = self->m_contacts.preCollision(e)) self->apply(*gem);
    });
    m_loops.add([this](const engine::FrameEvent&) { step(); });
    if (std::shared_ptr<RiderShared> s = shared()) s->riders.push_back(shared_from_this());
}

// A crashed rider skips the timers, the speed rule, the spin and the fall check, but followBody
// and handleQueues still run, so its picture goes on following the falling body.
void PlayerRider::step() {
    // A crash or a contact calls out to the rider's owner, which may drop its last reference; this
    // one keeps the object alive until the step ends.
    std::shared_ptr<Rider> keep = shared_from_this();
    if (!m_isGameover) {
        m_frameTimers.update();
        // Frame timers run callbacks that may dispose the rider. The same test follows each
        // possible crash below, so that a disposed rider's body is not touched.
        if (m_disposed) return;
        const engine::display::Vec2 v = velocity();
        double vx = v.x;
        const double vy = v.y;
        const bool pot = m_models.holdsPot();
        // The rule takes vx by reference and may correct it, so the direction below uses the
        // corrected speed. While a pot is held the rule is left out and the body rolls freely.
        if (!pot && m_speed.rule(vx, vy)) gameover();
        if (m_disposed) return;
        if (m_jumps.state().onGround) {
            const double floor = m_speed.spinFloor();
            // The floor only raises the spin: with a floor of 500, a spin of 300 becomes 500 and
            // one of 700 stays.
            if (physics().angularVelocity(m_bodyId) < floor) physics().setAngularVelocity(m_bodyId, floor);
            if (!pot && !m_spinHold) setRotate(directionOfTravel(vx, vy));
        } else if (m_models.holds("propeller")) {
            // In the air only the propeller turns the picture along the flight; otherwise this
            // branch leaves its angle alone.
            setRotate(directionOfTravel(vx, vy));
        }
        if (pot) {
            const double rotation = m_body.rotation();
            m_models.turnPots(rotation);
            m_sprite.setRotation(rotation);
        }
        // Larger y is lower, so the rider crashes once it is more than FALL_MARGIN below the
        // camera's limit. Without a limit there is no fall crash.
        if (const std::optional<double> limit = cameraLimitY(); limit && !m_isGameover && y() > *limit + FALL_MARGIN)
            gameover();
        if (m_disposed) return;
    }
    followBody();
    handleQueues();
}

void PlayerRider::handleQueues() {
    // Handling may append records (a removed body reports its contacts' end at once): they are
    // handled in the same pass, after the ones before them.
    for (std::size_t i = 0; i < m_queues.contacts.size(); ++i) {
        // The record is copied because an append during apply can reallocate the queue and leave a
        // reference dangling.
        const ContactRecord record = m_queues.contacts[i];
        apply(m_contacts.collision(record, m_models.state().isModel));
        if (m_disposed) return;
    }
    // Clearing waits until the loop is over, as the loop rereads size() to reach the appended
    // records.
    m_queues.contacts.clear();
    for (std::size_t i = 0; i < m_queues.afterContacts.size(); ++i) {
        const ContactRecord record = m_queues.afterContacts[i];
        apply(m_contacts.postCollision(record, riderOf(record.otherBody)));
        if (m_disposed) return;
    }
    m_queues.afterContacts.clear();
}

void PlayerRider::replaceBody(double radius, double density) {
    engine::physics::BodyDef def = bodyDef(radius, density, PhysicsConst::PLAYER_FILTER);
    // A crashed rider falls through everything, whatever body it wears.
    if (m_isGameover) def.fixtures.front().isSensor = true;
    const engine::physics::BodyId replaced = physics().replaceBody(m_bodyId, def);
    // A null id means there was no replacement, and the rider keeps its old id.
    if (!replaced.isNull()) m_bodyId = replaced;
}

void PlayerRider::gameover() {
    if (m_isGameover || m_disposed) return;
    std::shared_ptr<Rider> keep = shared_from_this();
    // The flag goes up before anything else: a nested call returns at the top, and a body swapped
    // in while the models are dropped is made a sensor by replaceBody.
    m_isGameover = true;
    m_jumps.liftOff();
    physics().setSensor(m_bodyId, true);
    // The cave must be looked up before deleteModelAll, after which it is no longer held.
    if (m_models.state().isModel && m_models.holds("cave"))
        if (std::shared_ptr<CourseManager> c = course()) c->hazards().blackoutOn();
    deleteModelAll();
    Session::active().audio().playSE("hit");
    RiderEvent event;
    event.action = RiderAction::Gameover;
    event.charaType = toString(RiderKind::Player);
    emit(event);
    // The listener of the Gameover event may have disposed the rider, and the lines below need its
    // body.
    if (m_disposed) return;
    setAngularVelocity(CRASH_SPIN);
    // The old speed is wiped first, so the throw is the same however fast the rider was going.
    // Only the upward part takes the force scale.
    setVelocity(0, 0);
    push(CRASH_PUSH_X * PlayerLinks::fpsC(), CRASH_PUSH_Y * PlayerLinks::fpsC() * forceScale());
}

void PlayerRider::deleteModelAll() {
    if (m_disposed) return;
    std::shared_ptr<Rider> keep = shared_from_this();
    m_models.deleteModelAll();
}

// Gives nothing when no cave is worn. A part missing from the model comes back as an empty object,
// and find, unlike operator[], adds no entry to the map.
std::optional<CaveLightParts> PlayerRider::caveLight() const {
    auto it = m_models.state().models.find("cave");
    if (it == m_models.state().models.end()) return std::nullopt;
    const auto& parts = it->second.parts;
    auto part = [&parts](const char* name) {
        auto p = parts.find(name);
        return p == parts.end() ? engine::DisplayObject{} : p->second;
    };
    return CaveLightParts{part("eff_cave"), part("eff_cave_up"), part("eff_cave_down"), part("eff_cave_left")};
}

void PlayerRider::dispose() {
    if (m_disposed) return;
    std::shared_ptr<Rider> keep = shared_from_this();
    disposeBodies();
    // Models still flying off would never finish their fade once the tweens are cancelled.
    m_models.removeDropped();
}

}  // namespace Riders
