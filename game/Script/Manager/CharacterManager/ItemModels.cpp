// The item models the player wears (motor, sea, propeller, rockfall, cave, clay pot, big clay
// pot): their groups, start and drop effects, deleteModelAll, the propeller's wing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/PlayerRider.hpp"
#include "Script/Manager/CharacterManager/RiderEffects.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

namespace Riders {

namespace {

using engine::DisplayObject;
using engine::display::Prop;

constexpr double MOTOR_SPEED = 600;
constexpr int HIGHEST_RIDER_8_LEVEL = 10;

int currentRider() { return RiderLinks::currentRider(); }

DisplayObject part(DisplayObject parent, const std::string& name) {
    return engine::display::newImage(parent, std::string(GameConst::IMAGE_DIR) + name);
}

double finalScale(const std::string& item) {
    if (item == "rockfall") return 0.4;
    if (item == "db") return 0.6;
    if (item == "db2") return 1.2;
    return 0.3;
}

}  // namespace

engine::physics::Physics& ItemModels::physics() const { return m_p.physics(); }
engine::Random& ItemModels::random() const { return m_p.runtime().random(); }

// ---- start ------------------------------------------------------------------------------------

void ItemModels::startModel(const std::string& item) {
    PlayerState& s = m_p.m_s;
    deleteModelAll();
    const bool grown = flags().grown;
    ItemModel model;
    model.group = engine::display::newGroup(m_p.m_sprite);
    model.group.setName("model_" + item);
    auto& parts = model.parts;
    if (item == "motor") {
        std::string name = "model_motor.png";
        if (currentRider() == 8) {
            const double level = SaveData::getTolviHaveNo(8);
            const int top = std::clamp(std::isfinite(level) ? static_cast<int>(level) : 1, 1, HIGHEST_RIDER_8_LEVEL);
            if (random().integer(1, top) > 8 && grown) name = "model_motor2.png";
        }
        parts["motor"] = part(model.group, name);
        if (grown) parts["motor"].setScale(2, 2);
    } else if (item == "propeller") {
        parts["rod"] = part(model.group, "model_propeller_rod.png");
        parts["wing"] = part(model.group, "model_propeller_wing.png");
        if (grown)
            for (const char* n : {"rod", "wing"}) {
                parts[n].setY(-110);
                parts[n].setScale(2, 2);
            }
    } else if (item == "rockfall") {
        parts["met"] = part(model.group, "model_met.png");
        const int rider = currentRider();
        if (rider == 5 || rider == 6 || rider == 8 || rider == 9) parts["met"].setScale(0.01, 0.01);
    } else if (item == "cave") {
        parts["cave"] = part(model.group, "model_cave.png");
        std::shared_ptr<CourseManager> course = m_p.course();
        DisplayObject top = course ? course->getTopLayer() : DisplayObject{};
        model.darkness = engine::display::newGroup(top);
        model.darkness.setName("effCaveGroup");
        model.darkness.setAlpha(0);
        parts["eff_cave"] = part(model.darkness, "eff_cave.png");
        parts["eff_cave_up"] = engine::display::newRect(model.darkness, 0, 0, 640, 500);
        parts["eff_cave_down"] = engine::display::newRect(model.darkness, 0, 0, 640, 500);
        parts["eff_cave_left"] = engine::display::newRect(model.darkness, 0, 0, 400, 960);
        for (const char* n : {"eff_cave_up", "eff_cave_down", "eff_cave_left"}) parts[n].setFillColor(0, 0, 0);
        if (grown) {
            parts["cave"].setY(-100);
            parts["cave"].setScale(2, 2);
            parts["eff_cave"].setScale(2, 2);
        }
    } else if (item == "db" || item == "db2") {
        parts["db"] = part(model.group, GameData::dbImage);
    }

    if (item == "sea") {
        flags().inSea = true;
        m_p.setMaxSpeed(s.maxSpeed);
        physics().setGravity(0, SEA_GRAVITY);
    } else if (item == "db") {
        m_p.replaceBody(POT_RADIUS, POT_DENSITY);
    } else if (item == "db2") {
        m_p.replaceBody(BIG_POT_RADIUS, BIG_POT_DENSITY);
    }

    const DisplayObject picture = m_p.m_picture;
    model.group.setPosition(picture.x() + (item == "rockfall" ? -7 : 0), picture.y() + (item == "rockfall" ? -11 : 0));
    model.group.setScale(0.1, 0.1);
    engine::TweenParams pop;
    pop.timeMs = 1000;
    pop.easing = engine::easing::outElastic;
    pop.to = {{Prop::XScale, finalScale(item)}, {Prop::YScale, finalScale(item)}};
    m_p.m_transitions.to(model.group, std::move(pop));

    ItemModel& held = s.models[item] = std::move(model);
    s.isModel = true;
    s.playerModel = item;
    startEffects(item, held);
}

void ItemModels::startEffects(const std::string& item, ItemModel& model) {
    PlayerState& s = m_p.m_s;
    std::shared_ptr<CourseManager> course = m_p.course();
    if (item == "motor") {
        RiderLinks::addTermsCount(TermCounter::Motor);
        CourseManager::updateTolviExp(1);
        AudioManager::playSE("motor", -1);
        s.savedMaxSpeed = s.maxSpeed;
        auto raise = [this](double by) { return [this, by](const engine::TimerEvent&) { m_p.m_s.maxSpeed += by; }; };
        model.capTimers.push_back(m_p.m_timers.set(100, raise(50), 1));
        model.capTimers.push_back(m_p.m_timers.set(500, raise(50), 1));
        model.capTimers.push_back(
            m_p.m_timers.set(1000, [this](const engine::TimerEvent&) { m_p.m_s.maxSpeed = MOTOR_SPEED; }, 1));
        s.savedSpinFloor = s.spinFloor;
        s.spinFloor = MOTOR_SPIN_FLOOR;
    } else if (item == "db" || item == "db2") {
        flags().inPot = true;
        CourseManager::updateTolviExp(3);
        AudioManager::pauseBGM(1);
        AudioManager::playBGM("fever", 2);
        AudioManager::playSE("donabe", -1);
        s.spinFloor = POT_SPIN_FLOOR;
        physics().setAngularVelocity(m_p.m_bodyId, POT_SPIN_FLOOR);
        RiderEvent e;
        e.action = RiderAction::StartDonabe;
        if (course) {
            course->setDonabeAttackPoint();
            e.type = course->getDBgoldContinue() > 0 ? "goldContinue" : "nomalStart";
        } else {
            e.type = "nomalStart";
        }
        m_p.emit(e);
        if (m_p.m_disposed) return;
        RiderLinks::addTermsCount(TermCounter::DBNum);
        const auto& c = s.bigGemColours;
        const bool same = c[0] == c[1] && c[1] == c[2];
        if (same && c[0] == 3) RiderLinks::addTermsCount(TermCounter::DBGold);
        if (same && c[0] == 2) RiderLinks::addTermsCount(TermCounter::DBOrange);
        if (same && c[0] == 1) RiderLinks::addTermsCount(TermCounter::DBGreen);
        if (m_p.m_world->defaultScale) m_p.zoomTo(*m_p.m_world->defaultScale + (same && c[0] == 2 ? 0.6 : 0.2));
    } else if (item == "cave") {
        RiderLinks::addTermsCount(TermCounter::Cave);
        CourseManager::updateTolviExp(1);
        const bool light = GameData::tolviSkillName == "LIGHT";
        double alpha = light ? 0.85 : 1.0;
        if (static_cast<int>(SaveData::getSkillNo()) == Skill::BIGGER_LIGHTS) alpha = light ? 0.65 : 0.8;
        const DisplayObject darkness = model.darkness;
        m_p.m_timers.set(
            500,
            [this, darkness, alpha](const engine::TimerEvent&) {
                engine::TweenParams p;
                p.timeMs = 1000;
                p.easing = engine::easing::outExpo;
                p.to = {{Prop::Alpha, alpha}};
                m_p.m_transitions.to(darkness, std::move(p));
            },
            1);
    } else if (item == "sea") {
        CourseManager::updateTolviExp(1);
        if (course) {
            course->startFishAttack();
            course->startSeaAir();
        }
        s.savedMaxSpeed = s.maxSpeed;
        auto lower = [this](const engine::TimerEvent&) { m_p.m_s.maxSpeed -= 50; };
        model.capTimers.push_back(m_p.m_timers.set(100, lower, 1));
        model.capTimers.push_back(m_p.m_timers.set(500, lower, 1));
        model.capTimers.push_back(
            m_p.m_timers.set(1000, [this](const engine::TimerEvent&) { m_p.m_s.maxSpeed = SEA_MAX_SPEED; }, 1));
        s.savedSpinFloor = s.spinFloor;
        s.spinFloor = SEA_SPIN_FLOOR;
    } else if (item == "propeller") {
        RiderLinks::addTermsCount(TermCounter::Propeller);
        CourseManager::updateTolviExp(1);
        if (course) course->startBirdAttack();
        AudioManager::playSE("propeller", -1);
        AudioManager::playSE("crow", -1);
    } else if (item == "rockfall") {
        if (course) course->startRockAttack();
        AudioManager::playSE("rock", -1);
    }
}

// ---- drop -------------------------------------------------------------------------------------

void ItemModels::deleteModelAll() {
    PlayerState& s = m_p.m_s;
    std::vector<std::string> held;
    for (const auto& [name, model] : s.models) held.push_back(name);
    for (const std::string& name : held) {
        dropModel(name);
        if (m_p.m_disposed) return;
    }
    s.isModel = false;
    s.playerModel = "normal";
}

void ItemModels::dropModel(const std::string& item) {
    PlayerState& s = m_p.m_s;
    auto it = s.models.find(item);
    if (it == s.models.end()) return;
    const ItemModel model = it->second;
    for (const TimerHandle& t : model.capTimers) t.cancel();

    // The group flies off from where it is on the screen.
    const DisplayObject group = model.group;
    const engine::display::Vec2 at = m_p.m_sprite.localToContent(group.x(), group.y());
    const engine::display::Vec2 local = m_p.m_world->charaLayer.contentToLocal(at.x, at.y);
    const double rotation = m_p.m_sprite.rotation() + group.rotation();
    m_p.m_world->charaLayer.insert(group);
    group.setPosition(local.x, local.y);
    group.setRotation(rotation);
    engine::physics::BodyDef def;
    def.type = engine::physics::BodyType::Dynamic;
    engine::physics::FixtureDef f = engine::physics::FixtureDef::circle(5).with(0.5, 0.2, 0.15, PhysicsConst::NONE_FILTER);
    f.isSensor = true;
    def.fixtures.push_back(f);
    const engine::physics::BodyId flying = physics().addBody(group.id(), def);
    physics().setLinearVelocity(flying, 0, 0);
    const double fpsC = m_p.fpsC();
    physics().applyForce(flying, -static_cast<double>(random().integer(1, 10)) * fpsC,
                         -static_cast<double>(random().integer(1, 20)) * fpsC);
    double spin = 100 + static_cast<double>(random().integer(1, 300));
    if (random().integer(1, 1000) % 2 == 0) spin = -spin;
    physics().setAngularVelocity(flying, spin);

    if (item == "propeller") stopWing();
    if (item == "db" || item == "db2") {
        if (flags().grown) {
            m_p.replaceBody(BIG_RADIUS, BIG_DENSITY);
            RiderEffects::scaleTo(m_p.m_transitions, m_p.m_picture, 100, 0.8);
        } else {
            m_p.replaceBody(NORMAL_RADIUS, NORMAL_DENSITY);
        }
    }
    engine::TweenParams fade;
    fade.timeMs = 3000;
    fade.easing = engine::easing::outExpo;
    fade.to = {{Prop::Alpha, 0}};
    fade.onComplete = [group](engine::NodeId) { group.removeSelf(); };
    m_p.m_transitions.to(group, std::move(fade));
    s.droppedModels.erase(std::remove_if(s.droppedModels.begin(), s.droppedModels.end(),
                                         [](const DisplayObject& o) { return !o.isValid(); }),
                          s.droppedModels.end());
    s.droppedModels.push_back(group);

    s.models.erase(item);
    endEffects(item, model);
}

void ItemModels::endEffects(const std::string& item, const ItemModel& model) {
    PlayerState& s = m_p.m_s;
    std::shared_ptr<CourseManager> course = m_p.course();
    if (item == "motor") {
        AudioManager::stopSE("motor");
        s.maxSpeed = s.savedMaxSpeed;
        s.spinFloor = s.savedSpinFloor;
    } else if (item == "db" || item == "db2") {
        flags().inPot = false;
        s.spinFloor = PLAYER_SPIN_FLOOR;
        physics().setAngularVelocity(m_p.m_bodyId, PLAYER_SPIN_FLOOR);
        if (m_p.m_world->defaultScale) m_p.zoomTo(*m_p.m_world->defaultScale);
        AudioManager::stopBGM(2);
        AudioManager::stopSE("donabe");
        AudioManager::resumeBGM(1);
        GameData::superDropNum = 0;
        RiderEvent end;
        end.action = RiderAction::EndDonabe;
        const int gold = course ? course->getDBgoldContinue() : 0;
        if (gold > 1) {
            course->setDBgoldContinue(0);
            end.type = "goldEnd";
        } else if (gold == 1) {
            end.type = "goldContinue";
        } else {
            end.type = "nomalEnd";
        }
        m_p.emit(end);
        if (m_p.m_disposed) return;
        RiderEvent refresh;
        refresh.action = RiderAction::GetDrop;
        refresh.type = "big";
        m_p.emit(refresh);
    } else if (item == "cave") {
        if (!m_p.m_isGameover) {
            const DisplayObject darkness = model.darkness;
            engine::TweenParams p;
            p.timeMs = 1000;
            p.easing = engine::easing::outExpo;
            p.to = {{Prop::Alpha, 0}};
            p.onComplete = [darkness](engine::NodeId) { darkness.removeSelf(); };
            m_p.m_transitions.to(darkness, std::move(p));
        }
    } else if (item == "propeller") {
        if (course) course->stopBirdAttack();
        AudioManager::stopSE("propeller");
        AudioManager::stopSE("crow");
    } else if (item == "sea") {
        const double cap = std::max(s.savedMaxSpeed, BASIC_SPEED);
        s.maxSpeed = cap;
        s.spinFloor = s.savedSpinFloor;
        if (course) {
            course->stopFishAttack();
            course->stopSeaAir();
        }
        flags().inSea = false;
        CourseManager::outSea();
        m_p.setMaxSpeed(cap);
    } else if (item == "rockfall") {
        if (course) course->stopRockAttack();
        AudioManager::stopSE("rock");
    }
}

// ---- the propeller's wing ------------------------------------------------------------------------

void ItemModels::startWing(double periodMs, double puffMs) {
    stopWing();
    m_p.m_s.wingEffect = m_p.m_timers.set(
        periodMs,
        [this, puffMs](const engine::TimerEvent&) {
            auto it = m_p.m_s.models.find("propeller");
            if (it != m_p.m_s.models.end()) {
                auto wing = it->second.parts.find("wing");
                if (wing != it->second.parts.end()) wing->second.setAlpha(0.1);
            }
            const DisplayObject picture = m_p.m_picture;
            const double lift = flags().grown ? -125 : -25;
            RiderEffects::wingPuffs(m_p.m_sprite, m_p.m_transitions, picture.x(), picture.y() + lift, puffMs);
        },
        0);
}

void ItemModels::stopWing() {
    m_p.m_s.wingEffect.cancel();
    m_p.m_s.wingEffect = TimerHandle{};
    auto it = m_p.m_s.models.find("propeller");
    if (it == m_p.m_s.models.end()) return;
    auto wing = it->second.parts.find("wing");
    if (wing != it->second.parts.end()) wing->second.setAlpha(1);
}

}  // namespace Riders
