// The player applies what its contacts ask of it, in the order the contact table gave: the
// footing, the last contact's kinds, a model put on, growth, the landing, a ramp or a cannon;
// after a contact, the smoke, a ghost's crash or a stomp; a gem's big-gem slot and its record.
#include <memory>

#include "Script/Manager/CharacterManager/PlayerRider.hpp"
#include "Script/Manager/CharacterManager/RiderEffects.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

namespace Riders {

void PlayerRider::apply(const ContactOutcome& outcome) {
    if (outcome.groundEnded) m_jumps.groundEnded(*outcome.groundEnded);
    if (outcome.touched) m_speed.noteContact(outcome.touched->first, outcome.touched->second);
    if (!outcome.wear.empty()) {
        std::shared_ptr<CourseManager> c = course();
        m_models.startModel(outcome.wear);
        if (outcome.bigPotTimer && c) c->meters().setDBTimer();
        if (m_disposed) return;
    }
    if (outcome.grow) m_growth.grow();
    if (outcome.count) m_run.terms.addTermsCount(*outcome.count);

    switch (outcome.move) {
    case ContactOutcome::Move::Landing:
        if (!m_jumps.groundLocked() && !m_isGameover) land(outcome.record);
        break;
    case ContactOutcome::Move::Ramp:
        if (m_jumps.rampLaunch(outcome.record.other)) m_speed.releaseClamp();
        break;
    case ContactOutcome::Move::Cannon:
        if (!m_isGameover) {
            m_jumps.cannonLaunch(outcome.record.other);
            m_speed.releaseClamp();
        }
        break;
    case ContactOutcome::Move::None: break;
    }
}

void PlayerRider::land(const ContactRecord& record) {
    const ContactAttributes& a = record.attributes();
    if (a.attr2 == Attr2::Bird && m_models.holds("propeller")) deleteModelAll();
    if (a.attr2 == Attr2::KillFish) gameover();  // the landing's other steps still run
    if (m_disposed) return;
    m_jumps.touchDown(a.id);
    if (m_models.holds("propeller")) m_models.stopWing();
    if (a.attr2 == Attr2::BridgeBom) {
        for (engine::physics::JointId joint : a.joints) physics().removeJoint(joint);
        if (ContactAttributes* live = contactAttributes(physics(), record.otherBody)) live->joints = {};
    }
    if (m_jumps.endCannonFlight()) {
        m_speed.restoreClamp();
        if (!m_models.holdsPot() && m_world->defaultScale) m_links.zoomTo(*m_world->defaultScale);
    }
}

void PlayerRider::apply(const AfterContactOutcome& outcome) {
    if (outcome.smoke) smoke();
    if (outcome.crashGhost && !outcome.crashGhost->isGameover()) outcome.crashGhost->gameover();
    if (outcome.stomped) m_jumps.stomp(*outcome.stomped);
}

void PlayerRider::smoke() {
    double y = this->y() + 15;
    if (m_models.holds("db")) y += 30;
    if (m_models.holds("db2")) y += 80;
    RiderEffects::smoke(m_world->charaLayer, m_transitions, x(), y);
}

void PlayerRider::apply(const GemOutcome& outcome) {
    if (outcome.bigGemSlot > 0) m_models.setBigGemColour(outcome.bigGemSlot, outcome.bigGemColour);
    emit(outcome.event);
}

}  // namespace Riders
