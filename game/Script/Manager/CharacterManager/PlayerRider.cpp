// The player rider: making, the per-frame step (speed rules, spin, direction of travel, fall),
// setMaxSpeed, the contact queue, the crash and dispose.
#include "Script/Manager/CharacterManager/PlayerRider.hpp"

#include <cmath>
#include <numbers>

#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

namespace Riders {

namespace {

constexpr double START_Y = -10;
// The speed rule lets the rider fall this far below its cap before pushing it back up.
constexpr double SPEED_SLACK = 30;
constexpr double CRASH_SPIN = -1500;
constexpr double CRASH_PUSH_X = -40;
constexpr double CRASH_PUSH_Y = -80;

double directionOfTravel(double vx, double vy) { return std::atan2(vy, vx) * 180.0 / std::numbers::pi; }

}  // namespace

std::shared_ptr<PlayerRider> PlayerRider::make(engine::Runtime& runtime, std::weak_ptr<RiderShared> shared,
                                               std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course,
                                               RiderListener onEvent) {
    auto p = std::make_shared<PlayerRider>(Key{}, runtime, std::move(shared), std::move(world), std::move(course),
                                           std::move(onEvent));
    p->create();
    return p;
}

PlayerRider::PlayerRider(Key, engine::Runtime& runtime, std::weak_ptr<RiderShared> shared,
                         std::shared_ptr<WorldGroup> world, std::weak_ptr<CourseManager> course, RiderListener onEvent)
    : Rider(runtime, RiderKind::Player, "rider", std::move(shared), std::move(world), std::move(course),
            std::move(onEvent)) {}

void PlayerRider::create() {
    flags().inSea = false;
    // A race left while a clay pot was held (the scene destroyed before its crash) must not
    // carry the pot into the next race's growth rules.
    flags().inPot = false;
    makeBody(0, START_Y, PhysicsConst::PLAYER_FILTER);
    engine::DisplayObject picture = RiderLinks::createCurrentRider(m_world->charaLayer);
    makeSpriteGroup(picture);

    installQueueHandlers();
    std::weak_ptr<Rider> weak = weak_from_this();
    physics().setPreCollisionListener(m_bodyId, [weak](engine::physics::PreCollisionEvent& e) {
        if (auto self = std::static_pointer_cast<PlayerRider>(weak.lock())) self->m_contacts.preCollision(e);
    });
    m_loops.add([this](const engine::FrameEvent&) { step(); });
    if (std::shared_ptr<RiderShared> s = shared()) s->riders.push_back(shared_from_this());
}

double PlayerRider::fpsC() const { return SystemUtility::FPS_C(); }

void PlayerRider::setMaxSpeed(double speed) {
    if (flags().inSea) {
        m_s.maxSpeed = SEA_MAX_SPEED;
        return;
    }
    m_s.maxSpeed = speed;
    if (GameData::tolviSkillName == "TROVANEL_SPEED_UP") m_s.maxSpeed += m_s.maxSpeed * GameData::tolviSkillValue / 100;
    const double r = m_s.maxSpeed / BASIC_SPEED;
    if (std::shared_ptr<RiderShared> s = shared()) s->forceScale = std::sqrt(r + 0.02);
    physics().setGravity(0, BASE_GRAVITY * r);
}

void PlayerRider::step() {
    std::shared_ptr<Rider> keep = shared_from_this();
    if (!m_isGameover) {
        m_frameTimers.update();
        if (m_disposed) return;
        const engine::display::Vec2 v = velocity();
        double vx = v.x;
        const double vy = v.y;
        const bool pot = holdsPot();
        if (!pot) speedRules(vx, vy);
        if (m_disposed) return;
        if (m_s.onGround) {
            if (physics().angularVelocity(m_bodyId) < m_s.spinFloor) physics().setAngularVelocity(m_bodyId, m_s.spinFloor);
            if (!pot && !m_spinHold) setRotate(directionOfTravel(vx, vy));
        } else if (holds("propeller")) {
            setRotate(directionOfTravel(vx, vy));
        }
        if (pot) {
            const double rotation = m_body.rotation();
            for (const char* item : {"db", "db2"}) {
                auto it = m_s.models.find(item);
                if (it == m_s.models.end()) continue;
                auto part = it->second.parts.find("db");
                if (part != it->second.parts.end()) part->second.setRotation(rotation);
            }
            m_sprite.setRotation(rotation);
        }
        if (const std::optional<double> limit = cameraLimitY(); limit && !m_isGameover && y() > *limit + FALL_MARGIN)
            gameover();
        if (m_disposed) return;
    }
    followBody();
    handleQueues();
}

void PlayerRider::speedRules(double& vx, double vy) {
    const double cap = m_s.maxSpeed;
    if (m_s.speedClamp && vx > cap) {
        vx = cap;
        setVelocity(vx, vy);
    } else if (vx < cap - SPEED_SLACK) {
        if (!throwsBack(m_s.lastType, m_s.lastType2)) {
            vx = cap - SPEED_SLACK;
            setVelocity(vx, vy);
        } else if (vx < 0) {
            if (m_s.speedClamp) {
                gameover();
            } else {
                m_s.speedClamp = true;
                vx = cap;
                setVelocity(vx, vy);
                push(0, 0);
            }
        }
    }
}

void PlayerRider::handleQueues() {
    // Handling may append records (a removed body reports its contacts' end at once): they are
    // handled in the same pass, after the ones before them.
    for (std::size_t i = 0; i < m_queues.contacts.size(); ++i) {
        const ContactRecord record = m_queues.contacts[i];
        m_contacts.collision(record);
        if (m_disposed) return;
    }
    m_queues.contacts.clear();
    for (std::size_t i = 0; i < m_queues.afterContacts.size(); ++i) {
        const ContactRecord record = m_queues.afterContacts[i];
        m_contacts.postCollision(record);
        if (m_disposed) return;
    }
    m_queues.afterContacts.clear();
}

void PlayerRider::replaceBody(double radius, double density) {
    engine::physics::BodyDef def = bodyDef(radius, density, PhysicsConst::PLAYER_FILTER);
    // A crashed rider falls through everything, whatever body it wears.
    if (m_isGameover) def.fixtures.front().isSensor = true;
    const engine::physics::BodyId replaced = physics().replaceBody(m_bodyId, def);
    if (!replaced.isNull()) m_bodyId = replaced;
}

void PlayerRider::zoomTo(double scale) {
    m_world->scale = scale;
    if (std::shared_ptr<CourseManager> c = course()) c->changeScale(false);
}

void PlayerRider::gameover() {
    if (m_isGameover || m_disposed) return;
    std::shared_ptr<Rider> keep = shared_from_this();
    m_isGameover = true;
    m_s.onGround = false;
    physics().setSensor(m_bodyId, true);
    if (m_s.isModel && holds("cave"))
        if (std::shared_ptr<CourseManager> c = course()) c->blackoutOn();
    deleteModelAll();
    AudioManager::playSE("hit");
    RiderEvent event;
    event.action = RiderAction::Gameover;
    event.charaType = toString(RiderKind::Player);
    emit(event);
    if (m_disposed) return;
    setAngularVelocity(CRASH_SPIN);
    setVelocity(0, 0);
    push(CRASH_PUSH_X * fpsC(), CRASH_PUSH_Y * fpsC() * forceScale());
}

void PlayerRider::deleteModelAll() {
    if (m_disposed) return;
    std::shared_ptr<Rider> keep = shared_from_this();
    m_models.deleteModelAll();
}

bool PlayerRider::hasModel(std::string_view item) const { return m_s.models.count(std::string(item)) > 0; }

std::optional<CaveLightParts> PlayerRider::caveLight() const {
    auto it = m_s.models.find("cave");
    if (it == m_s.models.end()) return std::nullopt;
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
    for (const engine::DisplayObject& o : m_s.droppedModels) o.removeSelf();
    m_s.droppedModels.clear();
}

}  // namespace Riders
