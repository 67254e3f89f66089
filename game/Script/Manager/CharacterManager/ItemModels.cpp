// The item models the player wears (motor, sea, propeller, rockfall, cave, clay pot, big clay
// pot): their groups, start and drop effects, deleteModelAll, the propeller's wing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Script/Data/GameConst.hpp"
#include "Script/Session.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/CharacterManager/ItemModels.hpp"
#include "Script/Manager/CharacterManager/PlayerSpeed.hpp"
#include "Script/Manager/CharacterManager/Rider.hpp"
#include "Script/Manager/CharacterManager/RiderEffects.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

namespace Riders {

namespace {

using engine::DisplayObject;
using engine::display::Prop;

// Puts items on the player and takes them off again. startModel drops what is worn, builds the new
// pictures under the body's sprite group, changes the body or gravity where the item needs it,
// stores the model in m_s.models and hands over to startEffects. dropModel goes the other way: it
// lets the pictures fly off, restores the body after a pot, erases the entry and calls endEffects.
// The two effect methods mirror each other by item name, so a sound, hazard or flag started in one
// has to be ended in the other. The pot events can lead to the body being disposed, which is why
// isDisposed is tested after them.
constexpr int HIGHEST_RIDER_8_LEVEL = 10;

int currentRider() { return RiderLinks::currentRider(); }

DisplayObject part(DisplayObject parent, const std::string& name) {
    return engine::display::newImage(parent, std::string(GameConst::IMAGE_DIR) + name);
}

// The size the group reaches at the end of its pop. It multiplies with the scale of the parts: a
// grown player's motor has parts at 2 in a group at 0.3, so it shows at 0.6.
double finalScale(const std::string& item) {
    if (item == "rockfall") return 0.4;
    if (item == "db") return 0.6;
    if (item == "db2") return 1.2;
    return 0.3;
}

}  // namespace

// ---- start ------------------------------------------------------------------------------------

void ItemModels::startModel(const std::string& item) {
    // Whatever is worn must end first, so that its sounds, flags and body changes are undone
    // before the new item makes its own.
    deleteModelAll();
    const bool grown = m_l.run.riders.grown;
    ItemModel model;
    // As a child of the sprite group the model moves and turns with the player without further
    // work.
    model.group = engine::display::newGroup(m_l.body.spriteGroup());
    model.group.setName("model_" + item);
    auto& parts = model.parts;
    if (item == "motor") {
        std::string name = "model_motor.png";
        if (currentRider() == 8) {
            const double level = SaveData::active().getTolviHaveNo(8);
            // A level that is not finite becomes 1 before the cast, since casting it to int would
            // be undefined. The clamp keeps the random range valid.
            const int top = std::clamp(std::isfinite(level) ? static_cast<int>(level) : 1, 1, HIGHEST_RIDER_8_LEVEL);
            // The second picture needs a roll of 9 or 10: at level 10 that is 2 in 10, at level 9
            // it is 1 in 9, and up to level 8 it cannot happen. The number is drawn even for a
            // player that is not grown.
            if (m_l.runtime.random().integer(1, top) > 8 && grown) name = "model_motor2.png";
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
        // For these riders the part is shrunk to a hundredth, which hides it while the model keeps
        // the same structure.
        if (rider == 5 || rider == 6 || rider == 8 || rider == 9) parts["met"].setScale(0.01, 0.01);
    } else if (item == "cave") {
        parts["cave"] = part(model.group, "model_cave.png");
        std::shared_ptr<CourseManager> course = m_l.lockCourse();
        DisplayObject top = course ? course->getTopLayer() : DisplayObject{};
        // The darkness lies in the course's top layer and not in the model group, so it neither
        // pops in with the model nor flies off with it. endEffects has to remove it separately.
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
        // Both pots store their picture under the key "db", which turnPots relies on.
        parts["db"] = part(model.group, GameData::active().dbImage);
    }

    // These changes come before startEffects, which for a pot sets the spin on the current body;
    // done the other way round, the spin would go to the body that is about to be replaced.
    if (item == "sea") {
        m_l.run.riders.inSea = true;
        m_speed.set(m_speed.cap());
        m_l.physics().setGravity(0, SEA_GRAVITY);
    } else if (item == "db") {
        m_l.replaceBody(POT_RADIUS, POT_DENSITY);
    } else if (item == "db2") {
        m_l.replaceBody(BIG_POT_RADIUS, BIG_POT_DENSITY);
    }

    const DisplayObject picture = m_l.body.picture();
    model.group.setPosition(picture.x() + (item == "rockfall" ? -7 : 0), picture.y() + (item == "rockfall" ? -11 : 0));
    // The model starts at a tenth of its size and springs up to its final scale within a second.
    model.group.setScale(0.1, 0.1);
    engine::TweenParams pop;
    pop.timeMs = 1000;
    pop.easing = engine::easing::outElastic;
    pop.to = {{Prop::XScale, finalScale(item)}, {Prop::YScale, finalScale(item)}};
    m_l.transitions.to(model.group, std::move(pop));

    // The local model is moved into the map here, so from now on the stored one must be used; held
    // refers to it.
    ItemModel& held = m_s.models[item] = std::move(model);
    m_s.isModel = true;
    m_s.playerModel = item;
    startEffects(item, held);
}

void ItemModels::startEffects(const std::string& item, ItemModel& model) {
    std::shared_ptr<CourseManager> course = m_l.lockCourse();
    if (item == "motor") {
        m_l.run.terms.addTermsCount(TermCounter::Motor);
        m_l.run.updateTolviExp(1);
        // The sounds started with -1 in this method are the ones that endEffects stops by name.
        Session::active().audio().playSE("motor", -1);
        m_speed.startMotor();
    } else if (item == "db" || item == "db2") {
        m_l.run.riders.inPot = true;
        m_l.run.updateTolviExp(3);
        // The running music is paused and not stopped, so that endEffects can resume it once the
        // fever music has ended.
        Session::active().audio().pauseBGM(1);
        Session::active().audio().playBGM("fever", 2);
        Session::active().audio().playSE("donabe", -1);
        m_speed.setSpinFloor(POT_SPIN_FLOOR);
        // The floor alone does not turn the new body at once, so the spin is also set directly.
        m_l.physics().setAngularVelocity(m_l.body.bodyId(), POT_SPIN_FLOOR);
        RiderEvent e;
        e.action = RiderAction::StartDonabe;
        if (course) {
            course->meters().setDonabeAttackPoint();
            e.type = course->meters().dbGoldContinue() > 0 ? "goldContinue" : "nomalStart";
        } else {
            e.type = "nomalStart";
        }
        m_l.emit(e);
        // A listener of the start event may have disposed of the body; the counters and the zoom
        // are then skipped.
        if (m_l.body.isDisposed()) return;
        m_l.run.terms.addTermsCount(TermCounter::DBNum);
        const auto& c = m_s.bigGemColours;
        // The colour counters need three equal gems: 3, 3, 3 counts as gold, while 3, 3, 2 counts
        // for none of them.
        const bool same = c[0] == c[1] && c[1] == c[2];
        if (same && c[0] == 3) m_l.run.terms.addTermsCount(TermCounter::DBGold);
        if (same && c[0] == 2) m_l.run.terms.addTermsCount(TermCounter::DBOrange);
        if (same && c[0] == 1) m_l.run.terms.addTermsCount(TermCounter::DBGreen);
        // With a default scale of 1, three gems of colour 2 zoom to 1.6 and any other mix to 1.2.
        // Without a default scale there is no zoom.
        if (m_l.world.defaultScale) m_l.zoomTo(*m_l.world.defaultScale + (same && c[0] == 2 ? 0.6 : 0.2));
    } else if (item == "cave") {
        m_l.run.terms.addTermsCount(TermCounter::Cave);
        m_l.run.updateTolviExp(1);
        const bool light = GameData::active().tolviSkillName == "LIGHT";
        // The lower the alpha, the more of the course shows through: 1.0 with neither help, 0.85
        // with LIGHT, 0.8 with the bigger-lights skill and 0.65 with both.
        double alpha = light ? 0.85 : 1.0;
        if (static_cast<int>(SaveData::active().getSkillNo()) == Skill::BIGGER_LIGHTS) alpha = light ? 0.65 : 0.8;
        const DisplayObject darkness = model.darkness;
        m_l.timers.set(
            500,
            [this, darkness, alpha](const engine::TimerEvent&) {
                engine::TweenParams p;
                p.timeMs = 1000;
                p.easing = engine::easing::outExpo;
                p.to = {{Prop::Alpha, alpha}};
                m_l.transitions.to(darkness, std::move(p));
            },
            1);
    } else if (item == "sea") {
        m_l.run.updateTolviExp(1);
        if (course) {
            course->hazards().startFishAttack();
            course->hazards().startSeaAir();
        }
        m_speed.startSea();
    } else if (item == "propeller") {
        m_l.run.terms.addTermsCount(TermCounter::Propeller);
        m_l.run.updateTolviExp(1);
        if (course) course->hazards().startBirdAttack();
        Session::active().audio().playSE("propeller", -1);
        Session::active().audio().playSE("crow", -1);
    } else if (item == "rockfall") {
        if (course) course->hazards().startRockAttack();
        Session::active().audio().playSE("rock", -1);
    }
}

// ---- drop -------------------------------------------------------------------------------------

void ItemModels::deleteModelAll() {
    // The names are copied first because dropModel erases from the map, which would invalidate an
    // iterator that is walking over it.
    std::vector<std::string> held;
    for (const auto& [name, model] : m_s.models) held.push_back(name);
    for (const std::string& name : held) {
        dropModel(name);
        // Ending a pot sends events that can dispose of the body; the remaining items and flags
        // are then left alone.
        if (m_l.body.isDisposed()) return;
    }
    m_s.isModel = false;
    m_s.playerModel = "normal";
}

void ItemModels::dropModel(const std::string& item) {
    auto it = m_s.models.find(item);
    if (it == m_s.models.end()) return;
    // A copy is needed because the map entry is erased before endEffects reads the model.
    const ItemModel model = it->second;
    m_speed.stopSteps();

    // The group flies off from where it is on the screen.
    const DisplayObject group = model.group;
    // The position is converted through screen coordinates before the group changes parent, since
    // its x and y mean something else in the new layer. The rotations are added up because the
    // group loses the turn it had from the sprite group.
    const engine::display::Vec2 at = m_l.body.spriteGroup().localToContent(group.x(), group.y());
    const engine::display::Vec2 local = m_l.world.charaLayer.contentToLocal(at.x, at.y);
    const double rotation = m_l.body.spriteGroup().rotation() + group.rotation();
    m_l.world.charaLayer.insert(group);
    group.setPosition(local.x, local.y);
    group.setRotation(rotation);
    engine::physics::BodyDef def;
    def.type = engine::physics::BodyType::Dynamic;
    // As a sensor the piece flies off without pushing anything it passes.
    engine::physics::FixtureDef f = engine::physics::FixtureDef::circle(5).with(0.5, 0.2, 0.15, PhysicsConst::NONE_FILTER);
    f.isSensor = true;
    def.fixtures.push_back(f);
    const engine::physics::BodyId flying = m_l.physics().addBody(group.id(), def);
    m_l.physics().setLinearVelocity(flying, 0, 0);
    const double fpsC = PlayerLinks::fpsC();
    // The force points left and up by a random amount: 1 to 10 across and 1 to 20 upwards, times
    // fpsC.
    m_l.physics().applyForce(flying, -static_cast<double>(m_l.runtime.random().integer(1, 10)) * fpsC,
                         -static_cast<double>(m_l.runtime.random().integer(1, 20)) * fpsC);
    // The spin is between 101 and 400 in size, and an even or odd draw decides its direction.
    double spin = 100 + static_cast<double>(m_l.runtime.random().integer(1, 300));
    if (m_l.runtime.random().integer(1, 1000) % 2 == 0) spin = -spin;
    m_l.physics().setAngularVelocity(flying, spin);

    // The wing is looked up in the map to make it opaque again, so this has to happen before the
    // entry is erased.
    if (item == "propeller") stopWing();
    // The pot had replaced the player's body; the one that returns depends on whether the player
    // is grown now, which may have changed since the pot began.
    if (item == "db" || item == "db2") {
        if (m_l.run.riders.grown) {
            m_l.replaceBody(BIG_RADIUS, BIG_DENSITY);
            RiderEffects::scaleTo(m_l.transitions, m_l.body.picture(), 100, 0.8);
        } else {
            m_l.replaceBody(NORMAL_RADIUS, NORMAL_DENSITY);
        }
    }
    engine::TweenParams fade;
    fade.timeMs = 3000;
    fade.easing = engine::easing::outExpo;
    fade.to = {{Prop::Alpha, 0}};
    fade.onComplete = [group](engine::NodeId) { group.removeSelf(); };
    m_l.transitions.to(group, std::move(fade));
    // Handles whose object is already gone are cleared out on each drop, so the list does not grow
    // over a long run.
    m_s.droppedModels.erase(std::remove_if(m_s.droppedModels.begin(), m_s.droppedModels.end(),
                                         [](const DisplayObject& o) { return !o.isValid(); }),
                          m_s.droppedModels.end());
    m_s.droppedModels.push_back(group);

    // The entry goes before endEffects sends its events, so a listener that drops or starts a
    // model no longer finds this one.
    m_s.models.erase(item);
    endEffects(item, model);
}

void ItemModels::endEffects(const std::string& item, const ItemModel& model) {
    std::shared_ptr<CourseManager> course = m_l.lockCourse();
    if (item == "motor") {
        Session::active().audio().stopSE("motor");
        m_speed.endMotor();
    } else if (item == "db" || item == "db2") {
        m_l.run.riders.inPot = false;
        m_speed.setSpinFloor(PLAYER_SPIN_FLOOR);
        m_l.physics().setAngularVelocity(m_l.body.bodyId(), PLAYER_SPIN_FLOOR);
        if (m_l.world.defaultScale) m_l.zoomTo(*m_l.world.defaultScale);
        Session::active().audio().stopBGM(2);
        Session::active().audio().stopSE("donabe");
        Session::active().audio().resumeBGM(1);
        GameData::active().superDropNum = 0;
        RiderEvent end;
        end.action = RiderAction::EndDonabe;
        // Without a course the value is 0, so the branches for 1 and above can count on a course.
        // Above 1 the gold run ends and the counter is reset, 1 reports that it goes on, and 0 is
        // a plain end.
        const int gold = course ? course->meters().dbGoldContinue() : 0;
        if (gold > 1) {
            course->meters().setDBgoldContinue(0);
            end.type = "goldEnd";
        } else if (gold == 1) {
            end.type = "goldContinue";
        } else {
            end.type = "nomalEnd";
        }
        m_l.emit(end);
        // The second event is skipped if a listener of the first one disposed of the body.
        if (m_l.body.isDisposed()) return;
        RiderEvent refresh;
        refresh.action = RiderAction::GetDrop;
        refresh.type = "big";
        m_l.emit(refresh);
    } else if (item == "cave") {
        // The fade runs while the player is still riding; after a crash the darkness stays as it
        // is.
        if (!m_l.body.isGameover()) {
            const DisplayObject darkness = model.darkness;
            engine::TweenParams p;
            p.timeMs = 1000;
            p.easing = engine::easing::outExpo;
            p.to = {{Prop::Alpha, 0}};
            p.onComplete = [darkness](engine::NodeId) { darkness.removeSelf(); };
            m_l.transitions.to(darkness, std::move(p));
        }
    } else if (item == "propeller") {
        if (course) course->hazards().stopBirdAttack();
        Session::active().audio().stopSE("propeller");
        Session::active().audio().stopSE("crow");
    } else if (item == "sea") {
        // The cap that endSea returns is held back and set last, after inSea is cleared and the
        // backdrop has left the sea.
        const double cap = m_speed.endSea();
        if (course) {
            course->hazards().stopFishAttack();
            course->hazards().stopSeaAir();
        }
        m_l.run.riders.inSea = false;
        CourseBackdrop::outSea(m_l.run, m_l.runtime);
        m_speed.set(cap);
    } else if (item == "rockfall") {
        if (course) course->hazards().stopRockAttack();
        Session::active().audio().stopSE("rock");
    }
}

// ---- the propeller's wing ------------------------------------------------------------------------

void ItemModels::startWing(double periodMs, double puffMs) {
    // Cancels an earlier effect first, so a change of tempo does not leave two puff timers
    // running.
    stopWing();
    m_s.wingEffect = m_l.timers.set(
        periodMs,
        [this, puffMs](const engine::TimerEvent&) {
            // The model is looked up at each tick and not captured, because it may have been
            // dropped in the meantime.
            auto it = m_s.models.find("propeller");
            if (it != m_s.models.end()) {
                auto wing = it->second.parts.find("wing");
                // The wing is made almost transparent while the puffs are drawn in its place;
                // stopWing brings it back.
                if (wing != it->second.parts.end()) wing->second.setAlpha(0.1);
            }
            const DisplayObject picture = m_l.body.picture();
            // A grown player carries the propeller higher, so the puffs start 125 above the
            // picture instead of 25.
            const double lift = m_l.run.riders.grown ? -125 : -25;
            RiderEffects::wingPuffs(m_l.body.spriteGroup(), m_l.transitions, picture.x(), picture.y() + lift, puffMs);
        },
        0);
}

// Also called when no effect is running, by startWing and by each propeller drop. The handle is
// reset after the cancel, and the wing is made opaque if the model is still worn.
void ItemModels::stopWing() {
    m_s.wingEffect.cancel();
    m_s.wingEffect = TimerHandle{};
    auto it = m_s.models.find("propeller");
    if (it == m_s.models.end()) return;
    auto wing = it->second.parts.find("wing");
    if (wing != it->second.parts.end()) wing->second.setAlpha(1);
}


// ---- following the body, growth, dispose ------------------------------------------------------------

void ItemModels::turnPots(double degrees) {
    // Turns the pot picture inside the group, so the position and scale of the group stay as they
    // are. An item that is not worn is skipped.
    for (const char* item : {"db", "db2"}) {
        auto it = m_s.models.find(item);
        if (it == m_s.models.end()) continue;
        auto part = it->second.parts.find("db");
        if (part != it->second.parts.end()) part->second.setRotation(degrees);
    }
}

// Multiplies the current scale, so growth can be undone with the inverse factor: 0.3 times 2 gives
// 0.6, and times 0.5 gives 0.3 again. Pots, the sea model and the rockfall model are left out.
void ItemModels::scaleGrownGroups(double factor) {
    for (const char* item : {"propeller", "motor", "cave"}) {
        auto it = m_s.models.find(item);
        if (it == m_s.models.end()) continue;
        const DisplayObject g = it->second.group;
        g.setScale(g.xScale() * factor, g.yScale() * factor);
    }
}

// Removes dropped pieces at once instead of waiting for their three-second fade. The list can
// still hold pieces that have finished fading, as it is pruned in dropModel.
void ItemModels::removeDropped() {
    for (const DisplayObject& o : m_s.droppedModels) o.removeSelf();
    m_s.droppedModels.clear();
}

}  // namespace Riders
